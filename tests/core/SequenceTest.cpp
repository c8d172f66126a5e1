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
