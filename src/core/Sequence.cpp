#include "core/Sequence.h"

namespace lumora {

bool Sequence::Step() {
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

bool TimeSlice::Spent() {
    if (paused_) watch_.Restart();
    paused_ = watch_.Milliseconds() >= milliseconds_;
    return paused_;
}

}  // namespace lumora
