/*
 * Steps a scene with a two-joint figure and reads the blend of its clips back from the joints'
 * local positions. The fixture's clips are built so that x gives the phase and y the clip, which
 * lets a single position show both time and weights. Parameters are set first and take effect in
 * the next step.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace lumora::engine {
namespace {

// These index the node list given to the Animator, so leg must come before arm there.
enum Joint { Leg, Arm };

/// Moves the joints along x by their phase and holds them at a height that tells the clip.
ClipPtr Clip(std::string name, float duration, float height, std::vector<Joint> joints) {
    AnimationClip clip{std::move(name), duration};
    for (const Joint joint : joints) {
        clip.tracks.push_back({.joint = joint, .positions = {{0, duration}, {{0, height, 0}, {1, height, 0}}}});
    }
    return std::make_shared<AnimationClip>(clip);
}

class AnimatorTest : public testing::Test {
protected:
    void Set(std::string_view name, float value) {
        animator.SetFloat(controller->FindParameter(name, ParameterType::Float), value);
    }

    Scene scene;
    Node& figure = scene.CreateNode("Figure");
    Node& leg = figure.CreateChild("Leg");
    Node& arm = figure.CreateChild("Arm");
    SkinnedMeshRenderer& skin = figure.Add<SkinnedMeshRenderer>();
    ControllerPtr controller = ControllerForClips(
        std::array{Clip("run", 0.5f, 20, {Leg, Arm}), Clip("idle", 4, 0, {Leg, Arm}), Clip("walk", 1, 10, {Leg, Arm}),
                   Clip("carry", 1, 100, {Arm}), Clip("work", 1, 200, {Arm})});
    Animator& animator = figure.Add<Animator>(std::vector<NodeRef>{leg, arm}, controller);
};

TEST_F(AnimatorTest, SpeedBlendsTheGaitsInPhaseAndCadenceSetsTheirRate) {
    Set("Speed", 1.6f);
    scene.Step(0.25f);
    EXPECT_EQ(leg.LocalPosition(), Vec3(0.25f, 10, 0));

    Set("Speed", 3.55f);  // half way to a run: a loop of 0.75 s
    // 0.15 s of that loop is 0.2, on top of the 0.25 reached before; the height is midway between
    // 10 and 20.
    scene.Step(0.15f);
    EXPECT_LT(Distance(leg.LocalPosition(), {0.45f, 15, 0}), 1e-4);

    Set("Speed", 11);
    Set("Cadence", 2);
    // Twice the rate over a 0.5 s run adds 0.8: 0.45 becomes 1.25 and wraps to 0.25.
    scene.Step(0.2f);
    EXPECT_LT(Distance(leg.LocalPosition(), {0.25f, 20, 0}), 1e-4);
}

TEST_F(AnimatorTest, UpperBodyLayersLeaveTheLegsWalking) {
    Set("Speed", 1.6f);
    const int carry = controller->FindLayer("CarryUpperBody");
    animator.SetLayerWeight(carry, 0.5f);
    scene.Step();
    // Half way from the walk's 10 to the carry's 100.
    EXPECT_FLOAT_EQ(arm.LocalPosition().y, 55);

    animator.SetLayerWeight(carry, 0);
    animator.SetInteger(controller->FindParameter("Action", ParameterType::Integer), 2);
    scene.Step(0.3f);
    EXPECT_FLOAT_EQ(arm.LocalPosition().y, 200);
    EXPECT_FLOAT_EQ(leg.LocalPosition().y, 10);
}

TEST_F(AnimatorTest, RestsWhileFrozenOrOutOfViewUnlessToldToAlwaysAnimate) {
    animator.speed = 0;
    scene.Step();
    // Restored, so that being out of view is all that holds the figure still.
    animator.speed = 1;
    skin.inView = false;
    scene.Step();
    EXPECT_EQ(leg.LocalPosition().x, 0);

    animator.alwaysAnimate = true;
    scene.Step();
    EXPECT_GT(leg.LocalPosition().x, 0);
}

}  // namespace
}  // namespace lumora::engine
