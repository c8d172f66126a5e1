/*
 * Maps pointer positions and arrow steps to a value from 0 to 1 and places the fill and handle by
 * it. Player input goes through Change, which reports each real change and marks it unsettled;
 * Settle reports the end of the gesture once.
 */
#include "engine/canvas/Slider.h"

#include <utility>

namespace lumora::engine {
namespace {

constexpr float KeyStep = 0.1f;

}  // namespace

void Slider::SetValue(float value) {
    value_ = std::isfinite(value) ? Clamp01(value) : 0;
}

void Slider::ArrangeChildren(Vec2) {
    if (fill) {
        fill->anchorMin = Anchor::BottomLeft;
        fill->anchorMax = {value_, 1};
    }
    if (handle) handle->anchorMin.x = handle->anchorMax.x = value_;
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!Accepts(event)) return;
    // Measured in the handle's parent, where the handle is anchored: on a track from -50 to 50, x
    // = 25 gives 0.75.
    const WidgetFrame range = handle && handle->Parent() ? handle->Parent()->Frame() : Frame();
    Change(InverseLerp(range.rect.x, range.rect.Max().x, range.ToLocal(event.position).x));
}

void Slider::OnPointerUp(const PointerEvent& event) {
    Control::OnPointerUp(event);
    Settle();
}

void Slider::OnPointerCancel() {
    Control::OnPointerCancel();
    Settle();
}

bool Slider::OnMove(Direction direction) {
    if (direction != Direction::Left && direction != Direction::Right) return false;
    Change(value_ + (direction == Direction::Right ? KeyStep : -KeyStep));
    // Left and right are consumed even at the ends, so they do not move the selection away.
    return true;
}

void Slider::OnDisable() {
    Control::OnDisable();
    Settle();
}

void Slider::Change(float value) {
    const float before = value_;
    SetValue(value);
    // Compared after clamping: a step from 1 to 1.1 stays 1 and reports nothing.
    if (value_ == before) return;
    unsettled_ = true;
    if (const auto changed = onChanged) changed(value_);
}

void Slider::Settle() {
    if (!std::exchange(unsettled_, false)) return;
    if (const auto settled = onSettled) settled();
}

}  // namespace lumora::engine
