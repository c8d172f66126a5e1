/*
 * Swings a guard's arm on a small jointed figure in a bare scene and compares the hand's position
 * with expected points. Tests either set the progress and step the scene once, or pass a strike's
 * start and the present time and let steps run it out.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "online/MultiplayerGuardPresentation.h"

namespace lumora {
namespace {

class GuardSwing : public testing::Test {
protected:
    engine::Scene scene;
    engine::Node& figure = scene.CreateNode("Satpam");
    engine::Node& hand = figure.CreateChild("mixamorig:RightArm", {0.2f, 1.45f, 0})
                             .CreateChild("ForearmR", {0, -0.28f, 0})
                             .CreateChild("HandR", {0, -0.25f, 0});
    MultiplayerGuardPresentation& guard = figure.Add<MultiplayerGuardPresentation>(engine::MakeMaterial("Baton"));

    Vec3 HandAt(float progress) {
        guard.SetStrikeProgress(progress);
        scene.Step();
        return hand.Position();
    }
};

TEST_F(GuardSwing, TheHandRisesStrikesAndIsGivenBack) {
    const Vec3 rest = hand.Position();
    EXPECT_LT(Distance(HandAt(0.22f), {0.3325f, 1.6355f, -0.1484f}), 0.001f);
    EXPECT_LT(Distance(HandAt(0.48f), {0.2795f, 1.3652f, 0.4929f}), 0.001f);
    EXPECT_EQ(guard.BatonTransform().Parent(), &hand);
    EXPECT_EQ(HandAt(1), rest);
}

TEST_F(GuardSwing, AStrikeIsJoinedWhereItStandsAndShownOnce) {
    // Begun 200 ms ago, it is joined at 0.364, so a whole strike lasts about 550 ms: still running
    // at 500 ms, over at 600.
    guard.Strike(10'000, 10'200);
    EXPECT_NEAR(guard.StrikeProgress(), 0.364f, 0.001f);
    scene.Step(0.3f);
    EXPECT_TRUE(guard.IsStriking());
    scene.Step(0.1f);
    guard.Strike(10'000, 10'200);
    EXPECT_FALSE(guard.IsStriking());

    guard.Strike(20'000, 20'600);
    guard.Strike(INT64_MAX, 20'600);
    EXPECT_FALSE(guard.IsStriking());
    EXPECT_EQ(guard.LastStrikeUnixMs(), 20'000);
}

}  // namespace
}  // namespace lumora
