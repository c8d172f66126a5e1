#include "core/Sequence.h"

#include <gtest/gtest.h>

#include "core/Signal.h"

namespace lumora {
namespace {

Sequence Inner(std::string& trail, bool fail) {
    trail += "b";
    co_yield Pause::Frame;
    if (fail) throw std::runtime_error("inner");
    trail += "c";
}

Sequence Outer(std::string& trail, bool fail) {
    trail += "a";
    co_await Inner(trail, fail);
    trail += "d";
}

TEST(Sequence, NestedOnesContinueInTheSameStep) {
    std::string trail;
    Sequence sequence = Outer(trail, false);
    EXPECT_TRUE(sequence.Step());
    EXPECT_EQ(trail, "ab");
    EXPECT_EQ(sequence.LastPause(), Pause::Frame);
    EXPECT_FALSE(sequence.Step());
    EXPECT_EQ(trail, "abcd");
}

TEST(Sequence, PassesAnInnerExceptionUp) {
    std::string trail;
    Sequence sequence = Outer(trail, true);
    EXPECT_THROW(sequence.RunToEnd(), std::runtime_error);
    EXPECT_EQ(trail, "ab");
    EXPECT_TRUE(sequence.Done());
}

/// Works through its slice, as a heavy loop does, and then notes whether a slice begun after it is spent already.
Sequence SpendASlice(bool& nextSpent) {
    const TimeSlice slice(2);
    while (!slice.Spent()) continue;
    nextSpent = TimeSlice(2).Spent();
    co_return;
}

/// Notes whether a fresh slice is spent at once: before its first pause, after the one before it worked through its
/// slice in the same step, and after the pause.
Sequence FreshSlices(std::vector<bool>& spent) {
    spent.push_back(TimeSlice(2).Spent());
    co_yield Pause::Slice;
    spent.push_back(TimeSlice(1000).Spent());
}

Sequence LoopsOneAfterAnother(std::vector<bool>& spent, bool& nextSpent) {
    co_await SpendASlice(nextSpent);
    co_await FreshSlices(spent);
}

TEST(TimeSlice, LoopsThatOneStepRunsOneAfterAnotherShareItsTime) {
    std::vector<bool> spent;
    bool nextSpent = false;
    Sequence sequence = LoopsOneAfterAnother(spent, nextSpent);
    EXPECT_TRUE(sequence.Step());
    EXPECT_TRUE(nextSpent);
    // The second loop, awaited after the first in the same step, has no time left and pauses at once.
    EXPECT_EQ(spent, std::vector<bool>{true});
    EXPECT_FALSE(sequence.Step());
    EXPECT_EQ(spent, (std::vector<bool>{true, false}));
}

/// Steps `inner` once from within its own step, as a driver of other work does, and notes what its own slice says
/// after.
Sequence Driver(Sequence& inner, bool& ownSpentAfter) {
    const TimeSlice own(20);
    const TimeSlice spin(30);
    while (!spin.Spent()) continue;
    inner.Step();
    ownSpentAfter = own.Spent();
    co_return;
}

Sequence NoteFreshSlice(bool& spent) {
    spent = TimeSlice(20).Spent();
    co_return;
}

TEST(TimeSlice, AStepTakenWithinAnotherIsTimedFromItsOwnStart) {
    bool innerSpent = true, ownSpent = false;
    Sequence inner = NoteFreshSlice(innerSpent);
    Sequence driver = Driver(inner, ownSpent);
    driver.RunToEnd();
    EXPECT_FALSE(innerSpent);
    EXPECT_TRUE(ownSpent);
}

TEST(Signal, AListenerMayDisconnectOthersAndDestroyTheSignal) {
    auto signal = std::make_unique<Signal<>>();
    std::string trail;
    Subscription second;
    const Subscription first = signal->Connect([&] {
        second.reset();
        signal.reset();
        trail += "1";
    });
    second = signal->Connect([&] { trail += "2"; });
    const Subscription third = signal->Connect([&] { trail += "3"; });
    signal->Emit();
    EXPECT_EQ(trail, "13");
}

}  // namespace
}  // namespace lumora
