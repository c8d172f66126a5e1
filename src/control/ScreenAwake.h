#pragma once

#include <optional>

#include "engine/app/Application.h"

namespace lumora {

/// Keeps the screen from falling asleep while the game is in front, and hands the time-out back as it found it.
class ScreenAwake {
public:
    explicit ScreenAwake(engine::Application& application);
    ~ScreenAwake() { ReleaseScreenAwake(); }

    void SetActive(bool active) { Set(active_, active); }
    void SetScreenAwakeFocus(bool focused) { Set(focused_, focused); }
    void SetScreenAwakePause(bool paused) { Set(paused_, paused); }

    void RefreshScreenAwake();
    void ReleaseScreenAwake();

private:
    void Set(bool& flag, bool value);

    engine::Application& application_;
    bool active_ = false;
    bool focused_;
    bool paused_ = false;
    std::optional<engine::ScreenSleep> previousTimeout_;  // set while the hold is taken
};

}  // namespace lumora
