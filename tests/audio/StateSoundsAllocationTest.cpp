#include <gtest/gtest.h>

#include "audio/GameAudio.h"
#include "support/AllocationCount.h"
#include "support/game/TestGame.h"
#include "support/rules/Kitchens.h"

namespace lumora {
namespace {

// It runs every frame, over a record with staff, protests and food in every state.
TEST(StateSounds, LookingAtAnUnchangedKitchenAllocatesNothing) {
    test::TestGame play;
    play.Resume(GameAfterPoisoning());
    for (const EmployeeTask role : {EmployeeTask::Cooking, EmployeeTask::Delivery}) {
        ASSERT_TRUE(play.Sim().HireEmployee(role));
    }
    ASSERT_FALSE(play.State().schoolProtests.empty());
    GameAudio& audio = *play.Game().Audio();
    audio.ObserveState();

    const long before = test::allocations;
    for (int look = 0; look < 10; ++look) audio.ObserveState();
    EXPECT_EQ(test::allocations - before, 0);
}

}  // namespace
}  // namespace lumora
