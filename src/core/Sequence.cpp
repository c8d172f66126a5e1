#include "core/Sequence.h"

#include <chrono>
#include <optional>

namespace lumora {
namespace {

using Clock = std::chrono::steady_clock;

/// When the step that runs now began; nothing outside every step.
thread_local std::optional<Clock::time_point> stepStart;

/// Marks a step's start for as long as it runs, and gives a step within it its own.
class StepTimer {
public:
    StepTimer() : outer_(std::exchange(stepStart, Clock::now())) {}
    ~StepTimer() { stepStart = outer_; }
    StepTimer(const StepTimer&) = delete;
    StepTimer& operator=(const StepTimer&) = delete;

private:
    std::optional<Clock::time_point> outer_;
};

}  // namespace

bool Sequence::Step() {
    const StepTimer timer;
    const bool paused = Advance();
    ThrowIfFailed();
    return paused;
}

void Sequence::RunToEnd() {
    while (Step()) continue;
}

bool Sequence::Advance() {
    while (!Done()) {
        promise_type& promise = coroutine_.promise();
        if (promise.inner && promise.inner->Advance()) {
            promise.pause = promise.inner->LastPause();
            return true;
        }
        promise.inner = nullptr;
        coroutine_.resume();
        if (!promise.inner) return !Done();
    }
    return false;
}

void Sequence::ThrowIfFailed() {
    if (coroutine_ && coroutine_.promise().failure) {
        std::rethrow_exception(std::exchange(coroutine_.promise().failure, nullptr));
    }
}

bool TimeSlice::Spent() const {
    if (!stepStart) return made_.Milliseconds() >= milliseconds_;
    return std::chrono::duration<double, std::milli>(Clock::now() - *stepStart).count() >= milliseconds_;
}

}  // namespace lumora
