/*
 * Sets the application's sleep time-out to Never while active, focused and not paused, re-checking
 * on each flag change. The earlier time-out is stored on taking the hold, and its presence marks
 * the hold as taken.
 */
#include "control/ScreenAwake.h"

namespace lumora {

using engine::ScreenSleep;

ScreenAwake::ScreenAwake(engine::Application& application)
    : application_(application), focused_(application.Focused()) {}

void ScreenAwake::Set(bool& flag, bool value) {
    flag = value;
    RefreshScreenAwake();
}

void ScreenAwake::RefreshScreenAwake() {
    if (!active_ || !focused_ || paused_) return ReleaseScreenAwake();
    if (previousTimeout_) return;
    previousTimeout_ = application_.SleepTimeout();
    application_.SetSleepTimeout(ScreenSleep::Never);
}

void ScreenAwake::ReleaseScreenAwake() {
    const auto previous = std::exchange(previousTimeout_, std::nullopt);
    // A time-out changed elsewhere during the hold is left as it is.
    if (previous && application_.SleepTimeout() == ScreenSleep::Never) application_.SetSleepTimeout(*previous);
}

}  // namespace lumora
