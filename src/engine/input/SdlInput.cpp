/*
 * Turns SDL's events into events posted to `Input`, each under the id of the device it came from.
 * The keyboard, mouse and touchscreen are registered for the object's whole life, while gamepads
 * come and go with SDL's own device events. `Translate` picks a helper by event type; the helper
 * maps SDL's codes through the tables and drops what they lack. Positions leave here in pixels
 * with y pointing up, which relies on the sizes last given to `SetWindowSize`.
 */
#include "engine/input/SdlInput.h"

#include <memory>
#include <optional>
#include <utility>

#include <SDL.h>

namespace lumora::engine {
namespace {

constexpr std::pair<SDL_Scancode, Key> NamedKeys[] = {
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::KeypadEnter},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},  // a phone's back button
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_LEFT, Key::LeftArrow},
    {SDL_SCANCODE_RIGHT, Key::RightArrow},
    {SDL_SCANCODE_UP, Key::UpArrow},
    {SDL_SCANCODE_DOWN, Key::DownArrow},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
};

constexpr std::pair<int, MouseButton> MouseButtons[] = {
    {SDL_BUTTON_LEFT, MouseButton::Left},
    {SDL_BUTTON_RIGHT, MouseButton::Right},
    {SDL_BUTTON_MIDDLE, MouseButton::Middle},
};

constexpr std::pair<int, PadButton> PadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::South},
    {SDL_CONTROLLER_BUTTON_B, PadButton::East},
    {SDL_CONTROLLER_BUTTON_X, PadButton::West},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::North},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::Down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::Right},
};

constexpr std::pair<int, PadAxis> PadAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, PadAxis::LeftX},
    {SDL_CONTROLLER_AXIS_LEFTY, PadAxis::LeftY},
    {SDL_CONTROLLER_AXIS_RIGHTX, PadAxis::RightX},
    {SDL_CONTROLLER_AXIS_RIGHTY, PadAxis::RightY},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, PadAxis::LeftTrigger},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, PadAxis::RightTrigger},
};

// `type_identity_t` keeps `code` out of template deduction, so the table alone decides the types
// and an SDL button held in a byte converts to the table's int. A code that is not listed gives
// nullopt, and the callers then post nothing.
template <class Theirs, class Ours, std::size_t Count>
std::optional<Ours> LookUp(const std::pair<Theirs, Ours> (&table)[Count], std::type_identity_t<Theirs> code) {
    for (const auto& [theirs, ours] : table) {
        if (theirs == code) return ours;
    }
    return std::nullopt;
}

// `Key` has to begin with the same 36 entries in SDL's order: A gives 0, Z 25, the digit 1 gives
// 26 and the digit 0 gives 35. Scancodes name a key's place on the board, not the letter that the
// user's layout puts there.
std::optional<Key> KeyOf(SDL_Scancode code) {
    // Both lists run from A to Z and on from 1 to 0.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_0) return static_cast<Key>(code - SDL_SCANCODE_A);
    return LookUp(NamedKeys, code);
}

}  // namespace

SdlInput::SdlInput(Input& input)
    : input_(input),
      keyboard_(input.AddDevice(DeviceKind::Keyboard, "Keyboard")),
      mouse_(input.AddDevice(DeviceKind::Mouse, "Mouse")),
      touchscreen_(input.AddDevice(DeviceKind::Touchscreen, "Touchscreen")) {
    // Otherwise SDL would also report a touch as a mouse event, or a mouse as a touch, and one
    // press would be posted twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

// `CloseGamepad` erases the entry it is given, so the loop takes the first one until none is left.
// It gets the id by value, since the map's key dies with the entry.
SdlInput::~SdlInput() {
    while (!gamepads_.empty()) CloseGamepad(gamepads_.begin()->first);
    for (const DeviceId device : {keyboard_, mouse_, touchscreen_}) input_.RemoveDevice(device);
}

void SdlInput::SetWindowSize(Vec2 points, Vec2 pixels) {
    pixels_ = pixels;
    // The lower bound of 1 prevents a division by zero for a window without size. With 800 x 600
    // points and 1600 x 1200 pixels this gives 2 in both directions.
    pixelsPerPoint_ = pixels / glm::max(points, Vec2(1));
}

void SdlInput::SetTextEntry(bool wanted) {
    // Asks SDL for the present state, so repeating the same wish does not start or stop text input
    // again.
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

void SdlInput::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return TranslateKey(event);
        case SDL_TEXTINPUT: return input_.Post(TextEvent{event.text.text}, keyboard_);
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL: return TranslateMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return TranslateTouch(event);
        case SDL_CONTROLLERAXISMOTION:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return TranslateGamepad(event);
        // `which` is a device index when a pad is added but an instance id when it is removed,
        // hence the different parameters of the two methods.
        case SDL_CONTROLLERDEVICEADDED: return OpenGamepad(event.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED: return CloseGamepad(event.cdevice.which);
        case SDL_APP_WILLENTERBACKGROUND: return input_.Post(CancelEvent{}, touchscreen_);
        case SDL_WINDOWEVENT:
            // Once the focus is lost, the release of a held key no longer reaches this window.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.Post(CancelEvent{}, keyboard_);
            return;
        default: return;
    }
}

void SdlInput::TranslateKey(const SDL_Event& event) {
    const SDL_Keysym& symbol = event.key.keysym;
    const bool down = event.type == SDL_KEYDOWN;
    if (const auto key = KeyOf(symbol.scancode)) input_.Post(KeyEvent{*key, down, event.key.repeat != 0}, keyboard_);

    // Pasting goes by the key's meaning in the user's layout, not by its place, and comes in
    // addition to the key event above. The clipboard's text arrives as a single `TextEvent`.
    if (down && symbol.sym == SDLK_v && (symbol.mod & KMOD_CTRL) && SDL_IsTextInputActive()) {
        const std::unique_ptr<char, void (*)(void*)> pasted(SDL_GetClipboardText(), SDL_free);
        if (pasted) input_.Post(TextEvent{pasted.get()}, keyboard_);
    }
}

void SdlInput::TranslateMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        // SDL counts y downward, so its sign is turned: a motion of (3, 2) at 2 pixels per point
        // becomes (6, -4).
        const Vec2 delta = Vec2(event.motion.xrel, -event.motion.yrel) * pixelsPerPoint_;
        input_.Post(MouseMoveEvent{ToPixels(event.motion.x, event.motion.y), delta}, mouse_);
    } else if (event.type == SDL_MOUSEWHEEL) {
        input_.Post(WheelEvent{event.wheel.preciseY * WheelNotch}, mouse_);
    } else if (const auto button = LookUp(MouseButtons, event.button.button)) {
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        input_.Post(MouseButtonEvent{*button, down, ToPixels(event.button.x, event.button.y)}, mouse_);
    }
}

void SdlInput::TranslateTouch(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // Each new contact gets the next number, so a later finger does not take over the number of an
    // earlier one, even if SDL uses its id again.
    if (event.type == SDL_FINGERDOWN) fingers_.try_emplace(touch.fingerId, nextFinger_++);
    const auto finger = fingers_.find(touch.fingerId);
    // A motion or release without a known beginning has no number to be posted under.
    if (finger == fingers_.end()) return;

    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
    // SDL gives touches as fractions of the window from its top left: (0.25, 0.25) in 800 x 600
    // pixels becomes (200, 450).
    input_.Post(TouchEvent{finger->second, phase, Vec2(touch.x, 1 - touch.y) * pixels_}, touchscreen_);
    // Only after posting, which still reads the finger's number through this iterator.
    if (phase == TouchPhase::Ended) fingers_.erase(finger);
}

void SdlInput::TranslateGamepad(const SDL_Event& event) {
    const bool moved = event.type == SDL_CONTROLLERAXISMOTION;
    // Axis and button events keep the pad's id in different members of the union, so the type
    // decides which one is read.
    const auto pad = gamepads_.find(moved ? event.caxis.which : event.cbutton.which);
    if (pad == gamepads_.end()) return;

    if (!moved) {
        const auto button = LookUp(PadButtons, event.cbutton.button);
        if (button) input_.Post(PadButtonEvent{*button, event.type == SDL_CONTROLLERBUTTONDOWN}, pad->second);
    } else if (const auto axis = LookUp(PadAxes, event.caxis.axis)) {
        // SDL's range is -32768 to 32767, so the lowest value would come out just below -1 without
        // the clamp.
        const float value = Clamp(static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX, -1, 1);
        // SDL's sticks count downward as positive; the sign is turned to make up positive.
        // Triggers keep theirs.
        const bool vertical = *axis == PadAxis::LeftY || *axis == PadAxis::RightY;
        input_.Post(PadAxisEvent{*axis, vertical ? -value : value}, pad->second);
    }
}

void SdlInput::OpenGamepad(int index) {
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(index);
    // A pad announced twice keeps its first device and is not opened again.
    if (gamepads_.contains(instance)) return;
    SDL_GameController* pad = SDL_GameControllerOpen(index);
    if (!pad) return;
    const char* name = SDL_GameControllerName(pad);
    gamepads_[instance] = input_.AddDevice(DeviceKind::Gamepad, name ? name : "Gamepad");
}

void SdlInput::CloseGamepad(std::int32_t instance) {
    const auto pad = gamepads_.find(instance);
    if (pad == gamepads_.end()) return;
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(instance));
    // The device id lives in the map's entry, so the entry is erased last.
    input_.RemoveDevice(pad->second);
    gamepads_.erase(pad);
}

Vec2 SdlInput::ToPixels(int x, int y) const {
    // Half a point is added to aim at the middle of the point. At 2 pixels per point and a height
    // of 1200, (10, 20) becomes (21, 41) from the top left, and so (21, 1159).
    const Vec2 fromTopLeft = (Vec2(x, y) + 0.5f) * pixelsPerPoint_;
    return {fromTopLeft.x, pixels_.y - fromTopLeft.y};
}

}  // namespace lumora::engine
