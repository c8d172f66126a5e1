/*
 * Turns pointer events into a stick's direction, a swipe distance and a held button. Each control
 * remembers the id of the pointer it took and ignores the others for its own value until that
 * pointer is released or the input is reset. The stick recomputes its value on each drag and then
 * places its knob, while the look area gathers movement until Consume takes it.
 */
#include "ui/TouchControls.h"

#include <fmt/format.h>

#include <utility>

namespace lumora {
namespace {

using engine::PointerEvent;

/// How far the knob moves from the centre, as a share of the base's width.
constexpr float TravelShare = 0.27f;

// The shorter side counts: a base of 216 by 216 gives 58.32. The minimum of 1 keeps OnDrag from
// dividing by zero when the base has no size.
float Travel(Vec2 base) {
    return std::max(TravelShare * std::min(base.x, base.y), 1.f);
}

/// The mouse keeps one id for all its buttons, so the others must not pass for the left one.
bool IsPrimary(const PointerEvent& event) {
    return event.button == engine::MouseButton::Left;
}

// An empty optional equals no id, so this is false while no pointer is followed.
bool Follows(const std::optional<int>& pointer, const PointerEvent& event) {
    return pointer == event.id && IsPrimary(event);
}

}  // namespace

void TouchStick::SetInputEnabled(bool enabled) {
    // The exchange yields the old state, so the reset happens only on the change from enabled to
    // disabled.
    if (std::exchange(inputEnabled_, enabled) && !enabled) ResetInput();
}

void TouchStick::SetVisualInput(Vec2 input) {
    // During a touch this is stored but the knob stays with the finger. The release clears it too,
    // so the knob then rests in the centre until the next call.
    visualInput_ = inputEnabled_ ? ClampLength(input, 1) : Vec2(0);
    PlaceKnob();
}

void TouchStick::ResetInput() {
    pointer_.reset();
    value_ = visualInput_ = Vec2(0);
    PlaceKnob();
}

bool TouchStick::Hits(Vec2 local, const Rect& rect) const {
    // The touch area is the disc, not its box: at 216 across, a point more than 108 from the
    // centre misses.
    return inputEnabled_ && Distance(local, rect.Center()) <= std::min(rect.width, rect.height) / 2;
}

void TouchStick::OnPointerDown(const PointerEvent& event) {
    if (!inputEnabled_ || !ActiveInHierarchy() || pointer_ || !IsPrimary(event)) return;
    pointer_ = event.id;
    // The press counts as a first drag, so the knob jumps to the finger. The id must be set
    // before, or OnDrag would ignore the event.
    OnDrag(event);
}

void TouchStick::OnDrag(const PointerEvent& event) {
    if (!Follows(pointer_, event)) return;
    const engine::WidgetFrame frame = Frame();
    // At a travel of 58.32, a finger 29.16 right of the centre gives (0.5, 0); farther out than
    // the travel, the direction is kept and the length stays 1.
    value_ = ClampLength((frame.ToLocal(event.position) - frame.rect.Center()) / Travel(frame.rect.Size()), 1);
    PlaceKnob();
}

void TouchStick::OnPointerUp(const PointerEvent& event) {
    if (Follows(pointer_, event)) ResetInput();
}

void TouchStick::PlaceKnob() {
    if (knob) knob->position = DisplayValue() * Travel(Extent());
}

TouchStick& StickBase(Widget& holder, std::string name, std::string_view ringSuffix) {
    constexpr float side = 216;
    TouchStick& stick = At<TouchStick>(holder, std::move(name), Anchor::BottomLeft, {0, 30}, Vec2(side));
    stick.shape = engine::Shape::Disc;
    stick.color = Palette::ControlFace.WithAlpha(0.7f);
    ControlImage(stick, fmt::format("Batas analog{}", ringSuffix), {0, 0}, side, Palette::ControlEdge.WithAlpha(0.8f),
                 engine::Shape::Ring);
    ControlImage(stick, fmt::format("Lintasan analog{}", ringSuffix), {0, 0}, 142, {0.8f, 0.87f, 0.95f, 0.2f},
                 engine::Shape::Ring);
    return stick;
}

Image& StickKnob(TouchStick& stick, std::string name, std::string dotName) {
    Image& knob = ControlImage(stick, std::move(name), {0, 0}, 80, RestingKnobColor);
    ControlImage(knob, std::move(dotName), {0, 0}, 21, Palette::ControlFace);
    // From here on PlaceKnob moves this image; without the assignment it would stay in the centre.
    stick.knob = knob;
    return knob;
}

void SetLive(Widget& group, bool live) {
    group.alpha = live ? 1 : 0.48f;
    group.blocksPointer = live;
}

// Reading also clears, so with two readers each would get only a part of the swipe.
Vec2 TouchLook::Consume() {
    return std::exchange(delta_, Vec2(0));
}

void TouchLook::ResetInput() {
    pointer_.reset();
    delta_ = Vec2(0);
    if (world.cancel) world.cancel();
}

void TouchLook::OnPointerDown(const PointerEvent& event) {
    if (!IsPrimary(event)) return;
    if (world.begin) world.begin(event.position, event.id);
    // A second finger still reaches the world above, but does not turn the view.
    if (!pointer_) pointer_ = event.id;
}

void TouchLook::OnDrag(const PointerEvent& event) {
    if (!IsPrimary(event)) return;
    if (world.move) world.move(event.id);
    // Adds up, since several drags may arrive between two calls of Consume.
    if (pointer_ == event.id) delta_ += event.delta;
}

void TouchLook::OnPointerUp(const PointerEvent& event) {
    if (!IsPrimary(event)) return;
    // Told before the check below, so that fingers which do not look also end their press in the
    // world.
    if (world.end) world.end(event.id);
    if (pointer_ != event.id) return;
    pointer_.reset();
    // Movement not yet consumed is dropped with the release.
    delta_ = Vec2(0);
}

void TouchHoldButton::SetInputEnabled(bool enabled) {
    interactable = enabled;
    if (!enabled) ResetInput();
}

void TouchHoldButton::OnPointerDown(const PointerEvent& event) {
    ActionButton::OnPointerDown(event);
    // While one finger holds the button, another cannot take over, so lifting the second does not
    // end the hold.
    if (Accepts(event) && ActiveInHierarchy() && !Held()) pointer_ = event.id;
}

void TouchHoldButton::OnPointerUp(const PointerEvent& event) {
    ActionButton::OnPointerUp(event);
    if (Follows(pointer_, event)) ResetInput();
}

void TouchHoldButton::OnPointerExit(const PointerEvent& event) {
    ActionButton::OnPointerExit(event);
    // Sliding off ends the hold although the finger is still down; sliding back does not resume
    // it, as only a press sets the pointer.
    if (Follows(pointer_, event)) ResetInput();
}

void TouchHoldButton::OnPointerCancel() {
    ActionButton::OnPointerCancel();
    ResetInput();
}

void TouchHoldButton::OnDisable() {
    ActionButton::OnDisable();
    ResetInput();
}

}  // namespace lumora
