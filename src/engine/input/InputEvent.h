#pragma once

#include <string>
#include <variant>

#include "core/Math.h"

namespace lumora::engine {

// clang-format off
/// Keys by their place on the board, so that W A S D stay together on every layout.
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Space, Enter, KeypadEnter, Escape, Tab, Backspace, Delete, Home, End,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftControl, RightControl,
    Count
};
// clang-format on

enum class MouseButton { Left, Right, Middle, Count };
enum class PadButton { South, East, West, North, LeftShoulder, RightShoulder, Up, Down, Left, Right, Count };
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// What one notch of the mouse wheel reads.
inline constexpr float WheelNotch = 120;

// Positions are pixels from the lower left corner of the window, y up.

struct KeyEvent {
    Key key = Key::A;
    bool down = true;
    bool repeat = false;  ///< Sent again because the key is held; only text editing cares.
};

/// Characters that were typed or pasted.
struct TextEvent {
    std::string text;
};

struct MouseMoveEvent {
    Vec2 position{0};
    Vec2 delta{0};
};

struct MouseButtonEvent {
    MouseButton button = MouseButton::Left;
    bool down = true;
    Vec2 position{0};
};

struct WheelEvent {
    float amount = 0;  ///< Positive away from the player; see `WheelNotch`.
};

struct TouchEvent {
    int finger = 0;  ///< Not negative, and the same from `Began` to the end of the touch.
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
};

struct PadButtonEvent {
    PadButton button = PadButton::South;
    bool down = true;
};

struct PadAxisEvent {
    PadAxis axis = PadAxis::LeftX;
    float value = 0;  ///< Sticks -1..1 with y up, triggers 0..1, before any dead zone.
};

/// Whatever was held is let go without a click: the window lost the focus, or a device was disabled or unplugged.
struct CancelEvent {};

using InputEvent = std::variant<KeyEvent, TextEvent, MouseMoveEvent, MouseButtonEvent, WheelEvent, TouchEvent,
                                PadButtonEvent, PadAxisEvent, CancelEvent>;

}  // namespace lumora::engine
