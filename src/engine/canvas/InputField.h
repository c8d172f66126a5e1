#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/canvas/Control.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/LineEditor.h"

namespace lumora::engine {

/// One line that the player types into while it is selected. Enter ends the typing.
class InputField : public Control {
public:
    InputField() { navigable = true; }

    int characterLimit = 0;  ///< UTF-16 units; 0 for no limit.
    bool masked = false;     ///< Shows a star for each character.

    /// The player changed the text.
    std::function<void(const std::string&)> onChanged;

    /// Where the text shows and is clipped. It fills the field until it is placed otherwise.
    Widget& TextArea() const { return *area_; }
    /// For their font, size and colour, and the placeholder's text.
    Label& TextLabel() const { return *label_; }
    Label& Placeholder() const { return *placeholder_; }

    std::string Text() const;
    /// Raises nothing. The text is cut to the limit.
    void SetText(std::string_view text);

    bool TakesDrags() const override { return true; }
    bool TakesText() const override { return interactable; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnSubmit() override;
    void OnText(std::string_view typed) override;
    void OnKey(Key key, bool shift, bool control) override;

protected:
    void OnCreate() override;
    void Update(float seconds) override;

private:
    void Edit(const std::function<void()>& change);
    void ShowText();
    void MoveCaretTo(Vec2 pixel, bool selecting);
    /// Units from the start of the text to a place in it.
    float OffsetOf(int place) const;

    LineEditor editor_;
    TextLayout layout_;
    Handle<Widget> area_;
    Handle<Label> label_;
    Handle<Label> placeholder_;
    Handle<Image> selection_;
    Handle<Image> caret_;
    float scrolled_ = 0;  // units of text that lie left of the area
    float blinkAge_ = 0;
};

}  // namespace lumora::engine
