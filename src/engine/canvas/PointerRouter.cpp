/*
 * Follows the mouse and each finger as a Hover and each button or finger that is down as a Press.
 * Handle sorts events into Move, Down, Up and Cancel; Move comes before Down and Up, so hover and
 * drags are current when a press starts or ends. A Press remembers the widget under it and the
 * nearest ancestor that takes drags, and these two compete for the gesture. Handles are checked
 * again before each release, drag or cancel call, since widgets may go in between.
 */
#include "engine/canvas/PointerRouter.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/CanvasSystem.h"

namespace lumora::engine {
namespace {

/// A widget that was hidden or removed hears no more of a pointer.
Widget* Listening(const Handle<Widget>& widget) {
    return widget && widget->ActiveInHierarchy() ? widget.Get() : nullptr;
}

}  // namespace

void PointerRouter::Handle(const InputEvent& event) {
    if (const auto* move = std::get_if<MouseMoveEvent>(&event)) {
        Move(PointerEvent::Mouse, move->position);
    } else if (const auto* click = std::get_if<MouseButtonEvent>(&event)) {
        Move(PointerEvent::Mouse, click->position);
        const PointerEvent pointer{.position = click->position, .button = click->button};
        click->down ? Down(pointer) : Up(pointer);
    } else if (const auto* touch = std::get_if<TouchEvent>(&event)) {
        HandleTouch(*touch);
    } else if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
        Wheel(wheel->amount / WheelNotch);
    } else if (std::holds_alternative<CancelEvent>(event)) {
        while (!hovers_.empty()) Cancel(hovers_.back().id);
    }
}

void PointerRouter::HandleTouch(const TouchEvent& touch) {
    const bool known = std::ranges::find(hovers_, touch.finger, &Hover::id) != hovers_.end();
    if (touch.phase == TouchPhase::Cancelled) return Cancel(touch.finger);
    // After a cancel the finger may still be on the screen; it is ignored until it touches down
    // anew.
    if (touch.phase != TouchPhase::Began && !known) return;

    Move(touch.finger, touch.position);
    const PointerEvent pointer{.id = touch.finger, .position = touch.position};
    if (touch.phase == TouchPhase::Began) Down(pointer);
    if (touch.phase == TouchPhase::Ended) {
        Up(pointer);
        // A lifted finger rests nowhere, so its hover ends, after the release has been handled.
        // The mouse keeps its own.
        Leave(touch.finger);
    }
}

void PointerRouter::Move(int id, Vec2 position) {
    auto hover = std::ranges::find(hovers_, id, &Hover::id);
    if (hover == hovers_.end()) hover = hovers_.insert(hover, {id, position, nullptr});
    hover->position = position;
    SetHover(*hover, system_.PressTarget(position));

    // One mouse may hold several buttons, and each of those presses is dragged.
    for (Press& press : presses_) {
        if (press.event.id == id && press.event.position != position) Drag(press, position);
    }
}

void PointerRouter::RefreshHover() {
    for (Hover& hover : hovers_) SetHover(hover, system_.PressTarget(hover.position));
}

void PointerRouter::SetHover(Hover& hover, Widget* widget) {
    if (hover.over.Get() == widget) return;
    const PointerEvent event{.id = hover.id, .position = hover.position};
    // The new widget is stored before the old one hears of its exit, and exit comes before enter.
    if (Widget* left = Listening(std::exchange(hover.over, widget))) left->OnPointerExit(event);
    if (widget) widget->OnPointerEnter(event);
}

void PointerRouter::Down(const PointerEvent& event) {
    // Drops a press whose release never came, so there is at most one for each pointer and button.
    TakePress(event.id, event.button);
    Widget* pressed = system_.PressTarget(event.position);
    Widget* dragged = system_.TopHit(event.position);
    while (dragged && !dragged->TakesDrags()) dragged = dragged->Parent();

    presses_.push_back({event, event.position, pressed, pressed ? pressed->Path() : std::string(), dragged});
    system_.Navigation().NotePress(pressed);
    if (pressed) pressed->OnPointerDown(event);
}

void PointerRouter::Drag(Press& press, Vec2 position) {
    press.event.delta = position - press.event.position;
    press.event.position = position;
    if (!Listening(press.dragged)) return;

    if (!press.dragging && press.dragged != press.pressed) {
        // Only a widget that was not itself pressed has to wait. With moves of 4 pixels in a line,
        // the distances 4 and 8 return here and 12 starts the drag, whose first delta is just the
        // last 4.
        if (Distance(position, press.start) < DragThreshold) return;
        // The pressed widget is released and forgotten, so letting go later is no click on it.
        if (Widget* robbed = Listening(std::exchange(press.pressed, nullptr))) robbed->OnPointerUp(press.event);
    }
    press.dragging = true;
    // Looked up again because the OnPointerUp call above may have hidden or removed it.
    if (Widget* dragged = Listening(press.dragged)) dragged->OnDrag(press.event);
}

void PointerRouter::Up(const PointerEvent& event) {
    // Without a recorded press, as after a cancel, the release does nothing.
    const std::optional<Press> press = TakePress(event.id, event.button);
    if (!press) return;

    if (Widget* pressed = Listening(press->pressed)) pressed->OnPointerUp(event);
    if (Widget* dragged = Listening(press->dragged); dragged && press->dragging) dragged->OnDragEnd(event);
    // Found after the callbacks above, which may have changed what lies under the pointer. A click
    // needs the release to land on the pressed control.
    Widget* target = system_.PressTarget(event.position);
    Widget* clicked = Listening(press->pressed);
    // A screen that was rebuilt between the press and the release holds a new twin of the pressed control.
    if (!clicked && !press->pressedPath.empty() && !press->dragging && target && target->Path() == press->pressedPath) {
        clicked = target;
    }
    if (clicked && clicked == target) clicked->OnClick(event);
}

void PointerRouter::Cancel(int id) {
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        const std::optional<Press> press = TakePress(id, button);
        if (!press) continue;
        if (Widget* pressed = Listening(press->pressed)) pressed->OnPointerCancel();
        Widget* dragged = Listening(press->dragged);
        // When one widget is both pressed and dragged it has just been told, so it is not told
        // twice.
        if (dragged && press->dragging && press->dragged != press->pressed) dragged->OnPointerCancel();
    }
    Leave(id);
}

void PointerRouter::Leave(int id) {
    const auto found = std::ranges::find(hovers_, id, &Hover::id);
    if (found == hovers_.end()) return;
    // Copied and erased first, so the exit handler runs when this pointer is already gone from the
    // list.
    Hover hover = *found;
    hovers_.erase(found);
    SetHover(hover, nullptr);
}

void PointerRouter::Wheel(float notches) {
    const auto mouse = std::ranges::find(hovers_, PointerEvent::Mouse, &Hover::id);
    if (mouse == hovers_.end()) return;
    Widget* widget = system_.TopHit(mouse->position);
    while (widget && !widget->OnWheel(notches)) widget = widget->Parent();
}

std::optional<PointerRouter::Press> PointerRouter::TakePress(int id, MouseButton button) {
    const auto found = std::ranges::find_if(
        presses_, [&](const Press& press) { return press.event.id == id && press.event.button == button; });
    if (found == presses_.end()) return std::nullopt;
    const Press press = *found;
    presses_.erase(found);
    return press;
}

}  // namespace lumora::engine
