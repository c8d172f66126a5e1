#pragma once

#include <optional>
#include <string_view>

#include "engine/canvas/Image.h"
#include "engine/canvas/Navigator.h"

namespace lumora::engine {

/// What a control's face is multiplied by in each of its states.
struct ControlTints {
    Color normal = Colors::White;
    Color highlighted{0.96f, 0.96f, 0.96f};
    Color pressed{0.78f, 0.78f, 0.78f};
    Color selected{0.96f, 0.96f, 0.96f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeSeconds = 0.1f;
};

/// An image that can be pressed and selected, and shows that by its tint.
class Control : public Image {
public:
    /// Where the selection goes from here.
    struct Links {
        Handle<Control> up, down, left, right;
    };

    bool interactable = true;  ///< Off: greyed, and it swallows presses.
    bool navigable = false;    ///< A press selects it.
    Links links;
    ControlTints tints;
    Handle<Graphic> face;  ///< What takes the tints. None: the control's own image.

    bool Selected() const;
    void Select();

    bool TakesPresses() const override { return true; }
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerCancel() override;

    // While selected

    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    /// Enter, or the gamepad's south button.
    virtual void OnSubmit() {}
    /// True when the control used the direction itself, so that the selection stays.
    virtual bool OnMove(Direction) { return false; }
    virtual bool TakesText() const { return false; }
    virtual void OnText(std::string_view /*typed*/) {}
    virtual void OnKey(Key, bool /*shift*/, bool /*control*/) {}

protected:
    /// Whether a pointer event may operate the control.
    bool Accepts(const PointerEvent& event) const { return interactable && event.button == MouseButton::Left; }

    void OnDisable() override;
    void Update(float seconds) override;
    void Draw(Painter& painter) override;

private:
    Color StateTint() const;

    bool hovered_ = false;
    bool pressed_ = false;
    std::optional<Color> fadeTarget_;  // none until first shown, which needs no fade
    Color fadeStart_;
    float fadeAge_ = 0;
};

}  // namespace lumora::engine
