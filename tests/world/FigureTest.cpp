/*
 * Puts animated figures into a scene and checks what their joints and measurements do there. A
 * test spawns a figure, moves it by setting its position and steps the scene, then reads joints or
 * measured speeds back. No test hands the animation a speed, so it has to come from the
 * displacement between steps. The last tests build plain nodes or call functions directly, where
 * the expected numbers can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Scene.h"
#include "world/CharacterProportionUtility.h"
#include "world/PersonAnimation.h"
#include "world/ZoduzorCharacterActions.h"

namespace lumora::test {
namespace {

using CharacterProportionUtility::Measure;
using engine::Node;

constexpr float Frame = 1 / 120.f;

class FigureTest : public testing::Test {
protected:
    // Throws on a missing model because a fatal gtest assertion cannot be used in a function that
    // returns a value; gtest reports the exception as a failure of the test.
    Node& Spawn(const std::string& role) {
        const engine::ModelPtr model = scene.System<engine::Resources>().LoadModel("Characters/" + role);
        if (!model) throw std::runtime_error("The pack lacks " + role);
        Node& figure = model->Instantiate(scene.Root());
        figure.GetOrAdd<PersonAnimation>();
        figure.GetOrAdd<ZoduzorCharacterActions>();
        return figure;
    }

    // Sets the position before each step so that the step sees the displacement. Rounding keeps a
    // duration such as 0.2 s at 24 frames even if the float division lands just below it. A speed
    // of 0 lets time pass on the spot.
    void Travel(Node& figure, float speed, float seconds) {
        for (int frame = 0; frame < std::lround(seconds / Frame); ++frame) {
            figure.SetPosition(figure.Position() + Axis::Forward * (speed * Frame));
            scene.Step(Frame);
        }
    }

    /// The mean speed over the ground of a toe while it touches it, as a share of the figure's own speed.
    float Slip(Node& figure, float speed) {
        const Node& toe = *figure.FindDescendant("ToeL");
        // Read before the figure first moves, so the toe's standing height plus 4 mm is what
        // counts as touching the ground.
        const float touching = toe.Position().y + 0.004f;
        // One second of travel lets the gait settle before anything is counted.
        Travel(figure, speed, 1);
        float slid = 0;
        int contacts = 0;
        for (int frame = 0; frame < 480; ++frame) {
            const Vec3 before = toe.Position();
            Travel(figure, speed, Frame);
            // Both ends of the frame must be low; otherwise the frames of lift-off and landing
            // would add swing movement to the slide.
            if (std::max(before.y, toe.Position().y) > touching) continue;
            slid += FlatDistance(before, toe.Position());
            ++contacts;
        }
        // Without enough contact frames the mean would say little, and with none the division
        // below would be 0 / 0.
        EXPECT_GT(contacts, 30);
        return slid / (contacts * Frame * speed);
    }

    // In the figure's own space, so results do not depend on how far it has travelled.
    static Vec3 Joint(Node& figure, std::string_view name) {
        return figure.ToLocalPoint(figure.FindDescendant(name)->Position());
    }

    // The cube is scaled to the given size around its centre, so it spans centerY minus and plus
    // half the height.
    static Node& AddBox(Node& parent, const char* name, float centerY, float height) {
        Node& box = parent.CreateChild(name, {0, centerY, 0}, NoRotation, {0.4f, height, 0.3f});
        box.Add<engine::MeshRenderer>(PrimitiveMesh(engine::Primitive::Cube), engine::MaterialPtr());
        return box;
    }

    engine::Scene scene;
};

TEST_F(FigureTest, PlantedFeetDoNotSlide) {
    for (const char* role : {"owner_m", "student_f"}) {
        for (const float speed : {0.7f, 1.1f, 1.6f, 5.5f, 7.f}) {
            EXPECT_LT(Slip(Spawn(role), speed), 0.02f) << role << " at " << speed << " m/s";
        }
        EXPECT_LT(Slip(Spawn(role), 3.5f), 0.15f) << role << " halfway between walk and run";
    }
}

TEST_F(FigureTest, CarriesWithBothHandsAndLetsGoToWork) {
    Node& figure = Spawn("packer");
    auto& actions = *figure.Get<ZoduzorCharacterActions>();
    actions.SetAction(ZoduzorBodyAction::Carry);
    Travel(figure, 0, 0.2f);
    EXPECT_LT(Distance(Joint(figure, "HandL"), {0.33f, 0.98f, 0.28f}), 0.04f);
    EXPECT_LT(Distance(Joint(figure, "HandR"), {-0.33f, 0.98f, 0.28f}), 0.04f);

    actions.SetAction(ZoduzorBodyAction::Work);
    Travel(figure, 0, 0.2f);
    EXPECT_LT(Distance(Joint(figure, "HandL"), {0.3f, 1, 0.3f}), 0.14f);
    // The right hand has come inwards from about -0.33, where carrying held it.
    EXPECT_GT(Joint(figure, "HandR").x, -0.2f);

    actions.SetAction(ZoduzorBodyAction::Locomotion);
    Travel(figure, 0, 0.2f);
    EXPECT_LT(Joint(figure, "HandL").y, 0.9f);
}

TEST_F(FigureTest, SuspendedFigureHoldsItsPoseAndMeasurements) {
    Node& figure = Spawn("citizen_f");
    auto& animation = *figure.Get<PersonAnimation>();
    Travel(figure, 1.6f, 1.3f);
    animation.SetSuspended(true);
    // One step on the spot under suspension: the speed checked below must still be 1.6, not the 0
    // of this frame.
    Travel(figure, 0, Frame);
    const Vec3 foot = Joint(figure, "FootL");

    // The figure is moved 1.2 m at 4 m/s while suspended; neither the pose nor the measured
    // velocity may follow.
    Travel(figure, 4, 0.3f);
    EXPECT_LT(Distance(Joint(figure, "FootL"), foot), 1e-4f);
    EXPECT_NEAR(animation.HorizontalVelocity().z, 1.6f, 0.01f);

    animation.SetSuspended(false);
    Travel(figure, 0, Frame);
    // The distance covered during suspension must not show up as a burst of speed on the first
    // step after it.
    EXPECT_EQ(animation.MeasuredSpeed(), 0);
    Travel(figure, 0, 0.3f);
    EXPECT_GT(Distance(Joint(figure, "FootL"), foot), 0.01f);
}

// Each move also lifts the figure by 3 m, which must not count. 0.5 m in 1/30 s would be 15 m/s
// and is taken as a placement, while 0.45 m gives 13.5 m/s and is kept. 1.1 m in 0.1 s is accepted
// too, so distance alone does not decide. A step of zero seconds yields 0 instead of a division by
// zero.
TEST_F(FigureTest, BeingPutSomewhereIsNotMovement) {
    Node& figure = Spawn("courier");
    const auto measured = [&](float distance, float seconds) {
        figure.SetPosition(figure.Position() + Vec3(distance, 3, 0));
        scene.Step(seconds);
        return figure.Get<PersonAnimation>()->MeasuredSpeed();
    };
    EXPECT_EQ(measured(0.5f, 1 / 30.f), 0);
    EXPECT_NEAR(measured(0.45f, 1 / 30.f), 13.5f, 1e-3f);
    EXPECT_NEAR(measured(1.1f, 0.1f), 11, 1e-3f);
    EXPECT_EQ(measured(0.1f, 0), 0);
}

TEST_F(FigureTest, CadenceFollowsTheModelsOwnReferenceSpeeds) {
    auto& profile = scene.CreateNode("Model").Add<ZoduzorMotionProfile>();
    profile.walkReferenceSpeed = 1.2f;
    EXPECT_FLOAT_EQ(CadenceAt(1.6f, &profile), 1.6f / 1.2f);
    // Near standstill the cadence goes back to 1 instead of shrinking further with the speed.
    EXPECT_FLOAT_EQ(CadenceAt(0.05f, nullptr), 1);
    EXPECT_FLOAT_EQ(CadenceAt(0.1f, nullptr), 0.15f);
    EXPECT_FLOAT_EQ(CadenceAt(11, nullptr), 2);
}

TEST_F(FigureTest, RunningFigureIsMeasuredAtItsStandingHeight) {
    Node& owner = Spawn("owner_m");
    Travel(owner, 5.5f, 1.2f);
    const auto measured = Measure(&owner);
    ASSERT_TRUE(measured.valid);
    EXPECT_NEAR(measured.visualHeight, 1.72f, 1e-3f);
    EXPECT_NEAR(measured.footY, 0, 1e-3f);
    EXPECT_NEAR(measured.eyeY, 1.59f, 1e-3f);
    EXPECT_EQ(measured.eyeSource, "rest eye joints");

    owner.SetLocalScale(Vec3(2));
    // Measured against the scene root the doubled scale counts: 2 * 1.59 = 3.18.
    EXPECT_NEAR(Measure(&owner, &scene.Root()).eyeY, 3.18f, 1e-3f);
    EXPECT_LT(Measure(&Spawn("student_m")).visualHeight, 1.4f);
}

TEST_F(FigureTest, MeasuringSkipsHiddenPartsAndImplausibleEyes) {
    Node& model = scene.CreateNode("Model");
    model.SetActive(false);
    AddBox(model, "Topi", 3, 0.15f);
    EXPECT_FALSE(Measure(&model).valid);

    model.FindChild("Topi")->SetActive(false);
    AddBox(model, "Badan", 0.85f, 1.8f);
    // Badan spans 0.85 - 0.9 = -0.05 to 1.75. The inactive root does not hide it.
    EXPECT_NEAR(Measure(&model).footY, -0.05f, 1e-5f);
    // 92.5 % of the 1.8 m height above the foot: -0.05 + 1.665 = 1.615. Had the hidden Topi
    // counted, the height and so the eyes would be far higher.
    EXPECT_NEAR(Measure(&model).eyeY, 1.615f, 1e-5f);

    model.CreateChild("Kepala", {0, 1.5f, 0});
    EXPECT_EQ(Measure(&model).eyeSource, "rest Head joint");
    model.CreateChild("Mata", {0, 0.9f, 0});
    // An eye at 0.9 is too low for this body, and the result drops to the height fraction, not to
    // the head joint.
    EXPECT_EQ(Measure(&model).eyeSource, "height fraction");
    model.CreateChild("Mata", {0, 1.7f, 0});
    // Both eyes are averaged, (0.9 + 1.7) / 2 = 1.3, and the mean is plausible again.
    EXPECT_NEAR(Measure(&model).eyeY, 1.3f, 1e-5f);
}

}  // namespace
}  // namespace lumora::test
