/*
 * Turns pointer and selection state into a fading tint and a focus border. Events only set flags,
 * which `Update` reads to steer the colour.
 */
#include "engine/canvas/Control.h"

#include "engine/canvas/CanvasSystem.h"

namespace lumora::engine {
namespace {

constexpr Color FocusColor = Color::Rgb(0x7DB8F5);
constexpr float FocusWidth = 3;

}  // namespace

bool Control::Selected() const {
    return System().Navigation().Selected() == this;
}

void Control::Select() {
    System().Navigation().Select(this);
}

void Control::OnPointerEnter(const PointerEvent&) {
    hovered_ = true;
}

void Control::OnPointerExit(const PointerEvent&) {
    hovered_ = false;
}

void Control::OnPointerDown(const PointerEvent& event) {
    if (event.button == MouseButton::Left) pressed_ = true;
}

void Control::OnPointerUp(const PointerEvent& event) {
    if (event.button == MouseButton::Left) pressed_ = false;
}

void Control::OnPointerCancel() {
    pressed_ = false;
}

void Control::OnDisable() {
    // Forgetting the fade target lets the control take on its tint at once when it is next
    // updated, without a fade from an old state.
    hovered_ = pressed_ = false;
    fadeTarget_.reset();
}

Color Control::StateTint() const {
    // The order is the priority: a pressed control shows as pressed even while it is selected and
    // hovered.
    if (!interactable) return tints.disabled;
    if (pressed_) return tints.pressed;
    if (Selected()) return tints.selected;
    return hovered_ ? tints.highlighted : tints.normal;
}

void Control::Update(float seconds) {
    Graphic& tinted = face ? *face : *this;
    const Color target = StateTint();
    if (fadeTarget_ != target) {
        // A change in mid-fade starts from the colour now showing, so nothing jumps.
        fadeStart_ = fadeTarget_ ? tinted.tint : target;
        fadeTarget_ = target;
        fadeAge_ = 0;
    }
    fadeAge_ += seconds;
    // With a fade of zero seconds the first test already holds, so there is no division by zero.
    tinted.tint = fadeAge_ >= tints.fadeSeconds ? target : Lerp(fadeStart_, target, fadeAge_ / tints.fadeSeconds);
}

void Control::Draw(Painter& painter) {
    Image::Draw(painter);
    // A tint alone is too faint to steer by.
    if (!Selected() || !System().Navigation().Steering()) return;
    const Rect rect = painter.Snapped(painter.Area());
    // The radius grows by the same 1 as each side, which keeps the corners concentric with the
    // control's.
    painter.RoundedBorder(Rect::Between(rect.Min() - 1.f, rect.Max() + 1.f), cornerRadius + 1, FocusWidth, FocusColor);
}

}  // namespace lumora::engine
