/*
 * Breaks a text into lines in one pass, setting each letter after the one before it with kerning.
 * Letters of all lines share one array and a line is a range of it, so a new line starts where the
 * last recorded one ends. A letter is added first and tested for width afterwards; `EndLine` then
 * moves the tail of the array to the next line.
 */
#include "engine/canvas/TextLayout.h"

#include "core/Text.h"

namespace lumora::engine {

void TextLayout::Make(Font& font, std::u32string_view text, float maxWidth) {
    letters_.clear();
    lines_.clear();
    std::size_t wordStart = 0;

    for (const char32_t character : text) {
        if (character == '\n') EndLine(letters_.size(), false);
        if (IsControl(character) && character != '\t') continue;

        const bool blank = character == ' ' || character == '\t';
        Letter letter{font.Find(blank ? ' ' : character), 0, blank};
        if (letters_.size() > LineStart()) {
            const Letter& last = letters_.back();
            letter.x = last.x + last.glyph.advance + Font::Kerning(last.glyph, letter.glyph);
            if (last.blank && !blank) wordStart = letters_.size();
        }
        letters_.push_back(letter);

        const std::size_t newest = letters_.size() - 1;
        // Blanks never wrap; they may hang over the edge. In "ab cd" with `d` too wide, the line
        // ends at index 3 and `c` moves to x = 0. If the carried word is still too wide,
        // `wordStart` equals the line's start and the second pass breaks before the newest letter.
        // A lone letter stays, whatever its width.
        while (!blank && newest > LineStart() && letters_.back().x + letter.glyph.advance > maxWidth) {
            EndLine(wordStart > LineStart() ? wordStart : newest, true);
        }
    }
    // Runs for an empty text too, which gives one line of no letters.
    EndLine(letters_.size(), false);
}

/// Letters from `end` on move to the start of the next line.
void TextLayout::EndLine(std::size_t end, bool wrapped) {
    const std::size_t first = LineStart();
    std::size_t inkEnd = end;
    while (wrapped && inkEnd > first && letters_[inkEnd - 1].blank) --inkEnd;
    const float width = inkEnd > first ? letters_[inkEnd - 1].x + letters_[inkEnd - 1].glyph.advance : 0;
    lines_.push_back({first, end - first, width});

    const float carried = end < letters_.size() ? letters_[end].x : 0;
    for (Letter& letter : std::span(letters_).subspan(end)) letter.x -= carried;
}

float TextLayout::Width() const {
    float width = 0;
    for (const Line& line : lines_) width = std::max(width, line.width);
    return width;
}

}  // namespace lumora::engine
