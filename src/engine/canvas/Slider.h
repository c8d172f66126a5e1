#pragma once

#include <functional>

#include "engine/canvas/Control.h"

namespace lumora::engine {

/// A value from 0 to 1, left to right, set by pressing, dragging or the left and right keys.
class Slider : public Control {
public:
    Slider() { navigable = true; }

    Handle<Widget> fill;    ///< Stretched over its parent up to the value.
    Handle<Widget> handle;  ///< Anchored in its parent at the value; that parent is the range of the pointer.

    /// The player moved it.
    std::function<void(float)> onChanged;
    /// Once after any number of changes: when the player lets go, confirms or moves on, or the slider is hidden.
    std::function<void()> onSettled;

    float Value() const { return value_; }
    /// Raises nothing.
    void SetValue(float value);

    bool TakesDrags() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerCancel() override;
    void OnDeselect() override { Settle(); }
    void OnSubmit() override { Settle(); }
    bool OnMove(Direction direction) override;

protected:
    void OnDisable() override;
    void ArrangeChildren(Vec2 extent) override;

private:
    void Change(float value);
    void Settle();

    float value_ = 0;
    bool unsettled_ = false;
};

}  // namespace lumora::engine
