/*
 * Joins a line editor, which owns the text and the caret, to the widgets that show them. Typing
 * and keys pass through Edit, which refreshes the label and raises onChanged only if the text
 * differs. ShowText lays out the shown characters, and OffsetOf reads that layout to turn places
 * into units for pointer hits, caret and scrolling.
 */
#include "engine/canvas/InputField.h"

#include "core/Text.h"
#include "engine/canvas/CanvasSystem.h"

namespace lumora::engine {
namespace {

constexpr float CaretWidth = 2;
constexpr float BlinkPeriod = 1.1f;  // seconds
constexpr Color SelectionColor = Color::Rgb(0xA8CEFF, 0.75f);

}  // namespace

void InputField::OnCreate() {
    area_ = Add("Text area");
    area_->Stretch();
    area_->clips = true;
    area_->blocksPointer = false;

    selection_ = area_->Add<Image>("Selection");
    selection_->color = SelectionColor;
    placeholder_ = area_->Add<Label>("Placeholder");
    label_ = area_->Add<Label>("Text");
    caret_ = area_->Add<Image>("Caret");
    for (Label* label : {placeholder_.Get(), label_.Get()}) {
        label->Stretch();
        label->align = Align::Left;
        label->wraps = false;
    }
    ShowText();
}

std::string InputField::Text() const {
    return EncodeUtf8(editor_.Text());
}

void InputField::SetText(std::string_view text) {
    // Clearing first lets Type count the limit from zero. Setting the result again starts a fresh
    // undo history, so undo cannot bring back the steps taken here.
    editor_.SetText({});
    editor_.Type(DecodeUtf8(text), characterLimit);
    editor_.SetText(editor_.Text());
    ShowText();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (Accepts(event)) MoveCaretTo(event.position, false);
}

void InputField::OnDrag(const PointerEvent& event) {
    if (Accepts(event)) MoveCaretTo(event.position, true);
}

void InputField::OnSubmit() {
    System().Navigation().Select(nullptr);
}

void InputField::OnText(std::string_view typed) {
    Edit([&] { editor_.Type(DecodeUtf8(typed), characterLimit); });
}

void InputField::OnKey(Key key, bool shift, bool control) {
    Edit([&] { editor_.Press(key, shift, control); });
}

void InputField::Edit(const std::function<void()>& change) {
    const std::u32string before = editor_.Text();
    change();
    blinkAge_ = 0;
    if (editor_.Text() == before) return;
    ShowText();
    // Runs from a copy, so a handler may replace onChanged while it is being called.
    if (const auto changed = onChanged) changed(Text());
}

void InputField::ShowText() {
    // One star per character keeps places in the layout equal to places in the editor.
    const std::u32string shown = masked ? std::u32string(editor_.Text().size(), '*') : editor_.Text();
    label_->SetText(EncodeUtf8(shown));
    layout_.Make(*label_->font, shown);
    placeholder_->SetActive(shown.empty());
}

float InputField::OffsetOf(int place) const {
    const TextLayout::Line& line = layout_.Lines().front();
    return (place < static_cast<int>(line.count) ? layout_.Letters(line)[place].x : line.width) * label_->fontSize;
}

void InputField::MoveCaretTo(Vec2 pixel, bool selecting) {
    const WidgetFrame frame = label_->Frame();
    const float offset = frame.ToLocal(pixel).x - frame.rect.x;
    const int length = static_cast<int>(editor_.Text().size());
    // Moves on while the middle of the next character lies left of the pointer. With edges at 0,
    // 10 and 18, an offset of 6 passes 5 but not 14 and lands at place 1.
    int place = 0;
    while (place < length && (OffsetOf(place) + OffsetOf(place + 1)) / 2 < offset) ++place;
    editor_.MoveCaret(place, selecting);
    blinkAge_ = 0;
}

void InputField::Update(float seconds) {
    Control::Update(seconds);
    blinkAge_ = Repeat(blinkAge_ + seconds, BlinkPeriod);

    const bool typing = Selected() && interactable;
    const float caret = OffsetOf(editor_.Caret());
    const float anchor = OffsetOf(editor_.SelectionAnchor());
    const float room = area_->Extent().x - CaretWidth;
    const float overflow = OffsetOf(static_cast<int>(editor_.Text().size())) - room;
    // Scrolls just far enough to keep the caret in view. With 98 units of room and 150 of text, a
    // caret at 120 raises scrolled_ from 0 to 22, and one at the end raises it to 52, the
    // overflow.
    scrolled_ = typing ? Clamp(Clamp(scrolled_, caret - room, caret), 0, overflow) : 0;
    // Half the scroll to the left and the whole of it wider moves only the left edge: at 20, that
    // edge goes to -20 and the right one stays.
    label_->position.x = -scrolled_ / 2;
    label_->size.x = scrolled_;

    const auto mark = [&](Image& bar, float from, float width, bool shown) {
        bar.Pin(Anchor::Left, {from - scrolled_, 0});
        bar.size = {width, label_->font->LinePitch() * label_->fontSize};
        bar.SetActive(shown);
    };
    mark(*selection_, std::min(caret, anchor), std::abs(caret - anchor), typing);
    mark(*caret_, caret, CaretWidth, typing && blinkAge_ < BlinkPeriod / 2);
    caret_->color = label_->color;
}

}  // namespace lumora::engine
