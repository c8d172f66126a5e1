#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "core/Clock.h"

namespace lumora {

/// Why a sequence stopped for now.
enum class Pause {
    Slice,  ///< It did its share of work and could go on at once.
    Frame,  ///< It waits for the next frame.
};

/// Resumable work, written as a coroutine: `co_yield Pause::Slice` or `co_yield Pause::Frame` stops it for now, and
/// `co_await Other()` runs another sequence in its place, passing up its pauses and its exception.
///
/// Nothing runs before the first `Step`, so take parameters by value unless they outlive the sequence, and never write
/// one as a capturing lambda.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        Pause pause = Pause::Slice;
        Sequence* inner = nullptr;  ///< The sequence being awaited.
        std::exception_ptr failure;

        Sequence get_return_object() { return Sequence(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Pause reason) {
            pause = reason;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    /// A sequence with nothing to do.
    Sequence() = default;
    Sequence(Sequence&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Sequence& operator=(Sequence other) noexcept {
        std::swap(coroutine_, other.coroutine_);
        return *this;
    }
    ~Sequence() {
        if (coroutine_) coroutine_.destroy();
    }

    bool Done() const { return !coroutine_ || coroutine_.done(); }
    /// Why the last step stopped.
    Pause LastPause() const { return coroutine_ ? coroutine_.promise().pause : Pause::Slice; }

    /// Runs up to the next pause. False once the sequence has ended. Throws what the sequence threw.
    bool Step();
    void RunToEnd();

    auto operator co_await() noexcept {
        struct Awaiter {
            Sequence& inner;
            bool await_ready() const { return inner.Done(); }
            void await_suspend(Coroutine outer) const { outer.promise().inner = &inner; }
            void await_resume() const { inner.ThrowIfFailed(); }
        };
        return Awaiter{*this};
    }

private:
    explicit Sequence(Coroutine coroutine) : coroutine_(coroutine) {}

    bool Advance();
    void ThrowIfFailed();

    Coroutine coroutine_;
};

/// Cuts a heavy loop into slices: `if (slice.Spent()) co_yield Pause::Slice;`. The slice is timed from the start of
/// the sequence's step it runs in, so that the loops a step runs one after another, each in a sequence of its own,
/// share that step's time rather than each taking a whole slice.
class TimeSlice {
public:
    explicit TimeSlice(double milliseconds = 6) : milliseconds_(milliseconds) {}

    /// True once the step that runs now has used up the slice's time; outside any step, once the slice has since it
    /// was made.
    bool Spent() const;

private:
    double milliseconds_;
    Stopwatch made_;
};

}  // namespace lumora
