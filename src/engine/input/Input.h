#pragma once

#include <array>
#include <bitset>
#include <span>
#include <string>
#include <vector>

#include "core/Math.h"
#include "engine/input/InputEvent.h"

namespace lumora::engine {

enum class DeviceKind { Keyboard, Mouse, Touchscreen, Gamepad };

using DeviceId = int;
/// The source of scripted events. It is never listed and cannot be disabled.
inline constexpr DeviceId SyntheticDevice = 0;

struct InputDevice {
    DeviceId id = SyntheticDevice;
    DeviceKind kind = DeviceKind::Keyboard;
    std::string name;
    bool enabled = true;
};

/// The state of keyboard, mouse and gamepad in this frame, and the events that led to it. All devices of a kind count
/// as one; a device that is not there holds nothing.
class Input {
public:
    /// Stick deflections up to this length read as zero.
    static constexpr float StickDeadZone = 0.125f;

    /// Queues an event for the next `BeginFrame`. Events of a disabled or unknown device are dropped.
    void Post(InputEvent event, DeviceId device = SyntheticDevice);
    /// Forgets what the last frame pressed and moved, then applies the queued events.
    void BeginFrame();
    /// This frame's events in their order.
    std::span<const InputEvent> Events() const { return events_; }

    bool Held(Key key) const { return keys_.held[Index(key)]; }
    bool Held(MouseButton button) const { return mouseButtons_.held[Index(button)]; }
    bool Held(PadButton button) const { return padButtons_.held[Index(button)]; }
    /// Went down in this frame, even if it is up again by now.
    bool Pressed(Key key) const { return keys_.pressed[Index(key)]; }
    bool Pressed(MouseButton button) const { return mouseButtons_.pressed[Index(button)]; }
    bool Pressed(PadButton button) const { return padButtons_.pressed[Index(button)]; }

    bool ShiftHeld() const { return Held(Key::LeftShift) || Held(Key::RightShift); }
    bool ControlHeld() const { return Held(Key::LeftControl) || Held(Key::RightControl); }
    /// W A S D and the arrow keys: -1, 0 or 1 on each axis, y up.
    Vec2 DirectionKeys() const;

    /// Pixels from the lower left corner of the window.
    Vec2 MousePosition() const { return mousePosition_; }
    /// Pixels moved in this frame, y up.
    Vec2 MouseDelta() const { return mouseDelta_; }
    /// Pixels moved in this frame while the button was held: what moved before it went down, or after it came up,
    /// within the same frame does not count.
    Vec2 MouseDragDelta(MouseButton button) const { return dragDeltas_[Index(button)]; }
    /// Turned in this frame; see `WheelNotch`.
    float Wheel() const { return wheel_; }

    /// Within the unit disc, y up, rising from zero at the edge of the dead zone.
    Vec2 LeftStick() const { return Stick(PadAxis::LeftX, PadAxis::LeftY); }
    Vec2 RightStick() const { return Stick(PadAxis::RightX, PadAxis::RightY); }
    /// 0..1.
    float LeftTrigger() const { return axes_[Index(PadAxis::LeftTrigger)]; }
    float RightTrigger() const { return axes_[Index(PadAxis::RightTrigger)]; }

    /// The connected devices.
    std::span<const InputDevice> Devices() const { return devices_; }
    DeviceId AddDevice(DeviceKind kind, std::string name);
    /// Removing or disabling a device lets go of what it holds. An unknown id changes nothing.
    void RemoveDevice(DeviceId id);
    void SetDeviceEnabled(DeviceId id, bool enabled);

private:
    template <class Enum>
    static constexpr std::size_t Index(Enum member) {
        return static_cast<std::size_t>(member);
    }

    template <class Enum>
    struct Buttons {
        std::bitset<static_cast<std::size_t>(Enum::Count)> held;
        decltype(held) pressed;

        void Set(Enum button, bool down) {
            if (down && !held[Index(button)]) pressed.set(Index(button));
            held.set(Index(button), down);
        }
    };

    InputDevice* FindDevice(DeviceId id);
    void Apply(const InputEvent& event);
    Vec2 Stick(PadAxis x, PadAxis y) const;

    std::vector<InputEvent> queued_;
    std::vector<InputEvent> events_;
    std::vector<InputDevice> devices_;
    DeviceId lastDeviceId_ = SyntheticDevice;

    Buttons<Key> keys_;
    Buttons<MouseButton> mouseButtons_;
    Buttons<PadButton> padButtons_;
    std::array<float, static_cast<std::size_t>(PadAxis::Count)> axes_{};
    Vec2 mousePosition_{0};
    Vec2 mouseDelta_{0};
    std::array<Vec2, static_cast<std::size_t>(MouseButton::Count)> dragDeltas_{};
    float wheel_ = 0;
};

}  // namespace lumora::engine
