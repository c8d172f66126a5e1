/*
 * Wraps stb_textedit around a UTF-32 string: text_ holds the characters, the library's state holds
 * caret, selection and undo. Edits hand both to the library, so that they change together. The
 * macros have to be defined before the second include, which compiles the library's code from
 * them.
 */
#include "engine/canvas/LineEditor.h"

#include <cstring>

#include "core/Text.h"

// Needed before the first include already, since the state's undo buffer stores characters of this
// type.
#define STB_TEXTEDIT_CHARTYPE char32_t
#include <stb_textedit.h>

namespace {

/// The caret is placed from outside, so the editor may take every character to be one unit wide.
void LayOutRow(StbTexteditRow* row, const std::u32string* text, int start) {
    // Everything from start on forms one row with a unit per character, so an x equals a place in
    // the text.
    const int count = static_cast<int>(text->size()) - start;
    *row = {.x1 = static_cast<float>(count), .baseline_y_delta = 1, .ymax = 1, .num_chars = count};
}

}  // namespace

// The library is a template in C: these say what a string and a key are.
#define STB_TEXTEDIT_STRING std::u32string
#define STB_TEXTEDIT_STRINGLEN(text) static_cast<int>((text)->size())
#define STB_TEXTEDIT_LAYOUTROW LayOutRow
#define STB_TEXTEDIT_GETWIDTH(text, start, index) 1.f
#define STB_TEXTEDIT_KEYTOTEXT(key) (-1)
#define STB_TEXTEDIT_GETCHAR(text, index) (*(text))[index]
#define STB_TEXTEDIT_NEWLINE U'\n'
#define STB_TEXTEDIT_DELETECHARS(text, index, count) (text)->erase(index, count)
// The trailing 1 tells the library that the insertion succeeded.
#define STB_TEXTEDIT_INSERTCHARS(text, index, characters, count) ((text)->insert(index, characters, count), 1)
// The library uses these as case labels, so they have to differ, also when joined with the shift
// bit. That bit lies above the highest command: left with shift is 1 + 16 = 17.
#define STB_TEXTEDIT_K_LEFT 1
#define STB_TEXTEDIT_K_RIGHT 2
#define STB_TEXTEDIT_K_UP 3
#define STB_TEXTEDIT_K_DOWN 4
#define STB_TEXTEDIT_K_PGUP 5
#define STB_TEXTEDIT_K_PGDOWN 6
#define STB_TEXTEDIT_K_LINESTART 7
#define STB_TEXTEDIT_K_LINEEND 8
#define STB_TEXTEDIT_K_TEXTSTART 9
#define STB_TEXTEDIT_K_TEXTEND 10
#define STB_TEXTEDIT_K_DELETE 11
#define STB_TEXTEDIT_K_BACKSPACE 12
#define STB_TEXTEDIT_K_UNDO 13
#define STB_TEXTEDIT_K_REDO 14
#define STB_TEXTEDIT_K_SHIFT 16
#define STB_TEXTEDIT_IMPLEMENTATION
#include <stb_textedit.h>

namespace lumora::engine {
namespace {

int Utf16Units(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

/// 0 for a key that edits nothing.
int CommandOf(Key key, bool control) {
    switch (key) {
        case Key::LeftArrow: return STB_TEXTEDIT_K_LEFT;
        case Key::RightArrow: return STB_TEXTEDIT_K_RIGHT;
        case Key::Home: return STB_TEXTEDIT_K_TEXTSTART;
        case Key::End: return STB_TEXTEDIT_K_TEXTEND;
        case Key::Delete: return STB_TEXTEDIT_K_DELETE;
        case Key::Backspace: return STB_TEXTEDIT_K_BACKSPACE;
        case Key::Z: return control ? STB_TEXTEDIT_K_UNDO : 0;
        default: return 0;
    }
}

}  // namespace

struct LineEditor::State : STB_TexteditState {};

LineEditor::LineEditor() : state_(std::make_unique<State>()) {
    SetText({});
}

LineEditor::~LineEditor() = default;

void LineEditor::SetText(std::u32string text) {
    text_ = std::move(text);
    // Resets caret, selection and undo, so the caret can only be placed afterwards.
    stb_textedit_initialize_state(state_.get(), true);
    MoveCaret(static_cast<int>(text_.size()), false);
}

int LineEditor::Caret() const {
    return state_->cursor;
}

int LineEditor::SelectionAnchor() const {
    if (!STB_TEXT_HAS_SELECTION(state_)) return Caret();
    // The caret may stand at either end of the selection; the anchor is the other one.
    return state_->select_start == Caret() ? state_->select_end : state_->select_start;
}

void LineEditor::MoveCaret(int place, bool selecting) {
    // A click drops the selection; a drag keeps its anchor, or starts one at the caret.
    const auto move = selecting ? stb_textedit_drag : stb_textedit_click;
    move(&text_, state_.get(), static_cast<float>(place), 0);
}

void LineEditor::Type(std::u32string_view typed, int limit) {
    // The selection goes first, so its characters do not count against the limit. With a limit of
    // 5, typing xyz after abcd accepts x alone; had bc been selected, all three would fit.
    stb_textedit_cut(&text_, state_.get());
    int units = 0;
    for (const char32_t character : text_) units += Utf16Units(character);

    std::u32string accepted;
    for (const char32_t character : typed) {
        if (IsControl(character)) continue;
        units += Utf16Units(character);
        if (limit > 0 && units > limit) break;
        accepted += character;
    }
    if (!accepted.empty()) stb_textedit_paste(&text_, state_.get(), accepted.data(), static_cast<int>(accepted.size()));
}

void LineEditor::Press(Key key, bool shift, bool control) {
    if (control && key == Key::A) {
        // The click sets the anchor at 0 for the drag that follows, which leaves the caret at the
        // end.
        MoveCaret(0, false);
        MoveCaret(static_cast<int>(text_.size()), true);
    } else if (const int command = CommandOf(key, control)) {
        stb_textedit_key(&text_, state_.get(), command | (shift ? STB_TEXTEDIT_K_SHIFT : 0));
        stb_textedit_clamp(&text_, state_.get());
    }
}

}  // namespace lumora::engine
