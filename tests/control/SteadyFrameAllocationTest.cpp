/*
 * Counts the allocations of ten identical frames over a staffed kitchen and expects none. The
 * figures are gathered beforehand, as filling that vector allocates too.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/AllocationCount.h"
#include "support/game/TestGame.h"
#include "support/rules/Kitchens.h"

namespace lumora {
namespace {

// Each frame shows the rules' state on the kitchen and its staff, and poses every figure.
TEST(SteadyFrame, ShowingAnUnchangedKitchenAndPosingItsFiguresAllocatesNothing) {
    test::TestGame play;
    play.Resume(GameWithStaff());
    play.Wait(1);
    VillageWorld& world = play.World();
    Simulation& sim = play.Sim();
    const GameState& state = play.State();
    const std::vector<engine::Animator*> figures = play.App().CurrentScene().Root().AllBelow<engine::Animator>();
    // Guards against an empty pass: without figures the posing loop would do nothing and could not
    // allocate.
    ASSERT_GT(figures.size(), 6u);

    const auto frame = [&] {
        world.SyncSupplies(sim);
        world.SyncEmployees(sim, false, test::TestGame::FrameSeconds, 1);
        world.SyncFoodProtests(&sim);
        world.UpdateSecurityArt(state);
        world.Animate(10, state.cookingRemaining > 0, state.courierSchool, 0, false);
        for (engine::Animator* figure : figures) figure->Advance(test::TestGame::FrameSeconds);
    };
    // One frame runs uncounted, so that whatever is set up on first use does not weigh on the ten
    // that follow.
    frame();
    const long before = test::allocations;
    for (int round = 0; round < 10; ++round) frame();
    EXPECT_EQ(test::allocations - before, 0);
}

}  // namespace
}  // namespace lumora
