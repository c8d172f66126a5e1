/*
 * Collects events between frames and turns them into the state that the game reads during one.
 * `Post` only queues; `BeginFrame` clears what counts for a single frame, takes over the queue and
 * applies it in order, while held buttons and axes carry over. Text and touch events change no
 * state here and are found only in the event list.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

namespace lumora::engine {
namespace {

/// Worn sticks never quite reach their rim.
constexpr float FullDeflection = 0.925f;

}  // namespace

void Input::Post(InputEvent event, DeviceId device) {
    if (device != SyntheticDevice) {
        // Checked when posting, so events queued before a device was disabled are still applied.
        const InputDevice* source = FindDevice(device);
        if (!source || !source->enabled) return;
    }
    queued_.push_back(std::move(event));
}

void Input::BeginFrame() {
    keys_.pressed.reset();
    mouseButtons_.pressed.reset();
    padButtons_.pressed.reset();
    mouseDelta_ = Vec2(0);
    dragDeltas_.fill(Vec2(0));
    wheel_ = 0;

    events_.clear();
    // The queue gets the emptied vector and its memory back; whatever is posted from here on waits
    // for the next frame.
    events_.swap(queued_);
    for (const InputEvent& event : events_) Apply(event);
}

void Input::Apply(const InputEvent& event) {
    if (const auto* key = std::get_if<KeyEvent>(&event)) {
        if (!key->repeat) keys_.Set(key->key, key->down);
    } else if (const auto* move = std::get_if<MouseMoveEvent>(&event)) {
        mousePosition_ = move->position;
        mouseDelta_ += move->delta;
        // Depends on the order of events: a move counts only for the buttons that are down when it
        // is applied.
        for (std::size_t button = 0; button < dragDeltas_.size(); ++button) {
            if (mouseButtons_.held[button]) dragDeltas_[button] += move->delta;
        }
    } else if (const auto* click = std::get_if<MouseButtonEvent>(&event)) {
        mousePosition_ = click->position;
        mouseButtons_.Set(click->button, click->down);
    } else if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
        wheel_ += wheel->amount;
    } else if (const auto* button = std::get_if<PadButtonEvent>(&event)) {
        padButtons_.Set(button->button, button->down);
    } else if (const auto* axis = std::get_if<PadAxisEvent>(&event)) {
        axes_[Index(axis->axis)] = axis->value;
    } else if (std::holds_alternative<CancelEvent>(event)) {
        // State is merged across devices, so this releases everything, whichever device held it.
        // `pressed` stays: a key that went down earlier in the same frame still reads as pressed,
        // though no longer held.
        keys_.held.reset();
        mouseButtons_.held.reset();
        padButtons_.held.reset();
        axes_.fill(0);
    }
}

// A letter and its arrow together count once, and opposite directions cancel out to 0.
Vec2 Input::DirectionKeys() const {
    const auto either = [this](Key letter, Key arrow) { return Held(letter) || Held(arrow) ? 1.f : 0.f; };
    return {either(Key::D, Key::RightArrow) - either(Key::A, Key::LeftArrow),
            either(Key::W, Key::UpArrow) - either(Key::S, Key::DownArrow)};
}

Vec2 Input::Stick(PadAxis x, PadAxis y) const {
    const Vec2 raw{axes_[Index(x)], axes_[Index(y)]};
    // Scales the length and not each axis, which keeps the direction: a length of 0.525 becomes
    // (0.525 - 0.125) / 0.8 = 0.5.
    return Normalized(raw) * InverseLerp(StickDeadZone, FullDeflection, Length(raw));
}

DeviceId Input::AddDevice(DeviceKind kind, std::string name) {
    // Counted up before use, so the first id is 1, distinct from `SyntheticDevice`, and removed
    // ids are not given out again.
    devices_.push_back({.id = ++lastDeviceId_, .kind = kind, .name = std::move(name)});
    return lastDeviceId_;
}

void Input::RemoveDevice(DeviceId id) {
    // Must precede the erasure, since it has to find the device to queue the release.
    SetDeviceEnabled(id, false);
    std::erase_if(devices_, [id](const InputDevice& device) { return device.id == id; });
}

void Input::SetDeviceEnabled(DeviceId id, bool enabled) {
    InputDevice* device = FindDevice(id);
    if (!device || device->enabled == enabled) return;
    device->enabled = enabled;
    // Posted as synthetic, because the device is already disabled and its own events would be
    // dropped. It queues behind earlier presses and so releases them too.
    if (!enabled) Post(CancelEvent{});
}

// The pointer leads into `devices_` and does not outlast adding or removing a device.
InputDevice* Input::FindDevice(DeviceId id) {
    const auto found = std::ranges::find(devices_, id, &InputDevice::id);
    return found == devices_.end() ? nullptr : &*found;
}

}  // namespace lumora::engine
