#pragma once

#include <cstdint>
#include <map>

#include "core/Math.h"
#include "engine/input/Input.h"

union SDL_Event;

namespace lumora::engine {

/// Registers the machine's devices with an `Input` and turns SDL's events into its own. It must be destroyed before
/// SDL is shut down.
class SdlInput {
public:
    explicit SdlInput(Input& input);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    /// The window's size in SDL's points and in pixels; they differ on dense displays.
    void SetWindowSize(Vec2 points, Vec2 pixels);
    /// Events that are not input are ignored.
    void Translate(const SDL_Event& event);
    /// While on, typed characters arrive and a phone shows its keyboard.
    void SetTextEntry(bool wanted);

private:
    void TranslateKey(const SDL_Event& event);
    void TranslateMouse(const SDL_Event& event);
    void TranslateTouch(const SDL_Event& event);
    void TranslateGamepad(const SDL_Event& event);
    void OpenGamepad(int index);
    void CloseGamepad(std::int32_t instance);
    Vec2 ToPixels(int x, int y) const;

    Input& input_;
    DeviceId keyboard_;
    DeviceId mouse_;
    DeviceId touchscreen_;
    std::map<std::int32_t, DeviceId> gamepads_;  // by SDL's instance id
    std::map<std::int64_t, int> fingers_;        // ours by SDL's
    int nextFinger_ = 0;
    Vec2 pixels_{1};
    Vec2 pixelsPerPoint_{1};
};

}  // namespace lumora::engine
