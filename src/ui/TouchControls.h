#pragma once

#include <functional>
#include <optional>

#include "ui/ActionButton.h"

/// Each of these follows one pointer at a time, and lets go of it at any interruption so that no input sticks.
namespace lumora {

/// An analogue stick on a round base.
class TouchStick : public Image {
public:
    Handle<Widget> knob;  ///< A centred child; may be none.

    /// Within the unit disc, y up.
    Vec2 Value() const { return value_; }
    bool IsTouchActive() const { return pointer_.has_value(); }
    /// What the knob shows: the finger, else the visual input.
    Vec2 DisplayValue() const { return IsTouchActive() ? value_ : visualInput_; }

    bool InputEnabled() const { return inputEnabled_; }
    void SetInputEnabled(bool enabled);
    /// Input from the keyboard or the gamepad, only to be shown.
    void SetVisualInput(Vec2 input);
    void ResetInput();

    bool TakesPresses() const override { return true; }
    bool TakesDrags() const override { return true; }
    bool Hits(Vec2 local, const Rect& rect) const override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerCancel() override { ResetInput(); }

protected:
    void OnDisable() override { ResetInput(); }

private:
    void PlaceKnob();

    Vec2 value_{0};
    Vec2 visualInput_{0};
    std::optional<int> pointer_;
    bool inputEnabled_ = true;
};

/// The round base of a stick with its rings, 216 across, in the lower left of `holder`. A second stick names its
/// rings apart by `ringSuffix`.
TouchStick& StickBase(Widget& holder, std::string name, std::string_view ringSuffix = "");
/// Gives the stick its knob, over whatever the base holds by now.
Image& StickKnob(TouchStick& stick, std::string name, std::string dotName = "Titik pegangan");
inline constexpr Color RestingKnobColor = ColorOf("DFEAF7");

/// Dims a group of controls that cannot be used now, and lets pointers through it.
void SetLive(Widget& group, bool live);

/// The invisible area behind the HUD: swiping it turns the view, and it passes every pointer on to the world.
class TouchLook : public Widget {
public:
    /// Told of every pointer by its id, whether or not it is the one that looks.
    struct WorldPointer {
        std::function<void(Vec2, int)> begin;
        std::function<void(int)> move, end;
        std::function<void()> cancel;
    };

    TouchLook() { pointerTarget = true; }

    WorldPointer world;

    /// The pixels swiped since the last call.
    Vec2 Consume();
    void ResetInput();

    bool TakesPresses() const override { return true; }
    bool TakesDrags() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerCancel() override { ResetInput(); }

protected:
    void OnDisable() override { ResetInput(); }

private:
    Vec2 delta_{0};
    std::optional<int> pointer_;
};

/// A round button that counts as held while a finger stays on it.
class TouchHoldButton : public ActionButton {
public:
    bool Held() const { return pointer_.has_value(); }
    bool InputEnabled() const { return interactable; }
    void SetInputEnabled(bool enabled);
    void ResetInput() { pointer_.reset(); }

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
    void OnPointerCancel() override;

protected:
    void OnDisable() override;

private:
    std::optional<int> pointer_;
};

}  // namespace lumora
