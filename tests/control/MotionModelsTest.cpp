/*
 * Drives the van and jump models without a game, stepping them in hundredths of a second and
 * comparing speed, gear, heading and height with expected numbers. The van tests hold one set of
 * controls for a span of time, often starting from top speed, and then read the model's state. The
 * jump test plays the part of the world itself, moving a height between floor and ceiling and
 * reporting the contacts back.
 */
#include <gtest/gtest.h>

#include "control/JumpMotionModel.h"
#include "control/VehicleDriveModel.h"

namespace lumora {
namespace {

constexpr float Tick = 0.01f;

struct Controls {
    Vec2 stick{0};
    bool brake = false, handbrake = false, offRoad = false;
};

// Rounds to whole ticks, since a quotient such as 0.7f / Tick may fall just under 70 and
// truncation would drop a step.
void Hold(VehicleDriveModel& van, const Controls& controls, float seconds) {
    for (int i = 0; i < std::lround(seconds / Tick); ++i) {
        van.Step(controls.stick, controls.brake, controls.handbrake, controls.offRoad, Tick);
    }
}

VehicleDriveModel AtTopSpeed() {
    VehicleDriveModel van;
    Hold(van, {{0, 1}}, 4);
    return van;
}

TEST(VehicleDriveModel, LosesSpeedAtTheRateOfWhatSlowsIt) {
    // Losses are over half a second: 0.525 when coasting means 1.05 per second.
    const std::pair<Controls, float> lossInHalfASecond[] = {
        {{}, 0.525f},
        {{.brake = true}, 4.5f},
        {{.handbrake = true}, 6},
        {{.stick = {0, -1}}, 4.5f},
        {{.offRoad = true}, 1.825f},
        {{.stick = {0, 1}, .offRoad = true}, 3.2f},
    };
    for (const auto& [controls, loss] : lossInHalfASecond) {
        VehicleDriveModel van = AtTopSpeed();
        Hold(van, controls, 0.5f);
        EXPECT_NEAR(van.Speed(), VehicleDriveModel::ForwardLimit - loss, 0.01f);
    }
}

TEST(VehicleDriveModel, WaitsAtRestBeforeEveryChangeOfDirection) {
    VehicleDriveModel van;
    Hold(van, {{0, -1}}, 0.2f);
    Hold(van, {}, Tick);
    // Two holds of 0.2 s would outlast the quarter-second wait if the released tick between them
    // did not restart it.
    Hold(van, {{0, -1}}, 0.2f);
    EXPECT_EQ(van.Gear(), 0) << "letting go restarts the wait";
    Hold(van, {{0, -1}}, 0.04f);
    EXPECT_EQ(van.Gear(), 0) << "a quarter of a second at rest";
    Hold(van, {{0, -1}}, 0.02f);
    EXPECT_EQ(van.Gear(), -1);
    Hold(van, {{0, -1}}, 2);
    EXPECT_EQ(van.Speed(), -VehicleDriveModel::ReverseLimit);

    Hold(van, {{0, 1}}, 0.7f);  // half a second of it brakes
    EXPECT_EQ(van.Gear(), 0);
    Hold(van, {{0, 1}}, 0.1f);
    EXPECT_EQ(van.Gear(), 1);
}

TEST(VehicleDriveModel, SteersLessSharplyAtSpeed) {
    EXPECT_EQ(VehicleDriveModel::SteeringAngleDegrees(5, 1), 32);
    VehicleDriveModel van = AtTopSpeed();
    // The first second of turning goes unmeasured; the heading is compared over the second one.
    Hold(van, {{-1, 1}}, 1);
    const float heading = van.Heading();
    Hold(van, {{-1, 1}}, 1);
    EXPECT_NEAR(heading - van.Heading(), 30.7f, 0.1f);
}

TEST(VehicleDriveModel, ShrugsOffValuesThatAreNotNumbers) {
    VehicleDriveModel van = AtTopSpeed();
    van.Step({NAN, NAN}, false, false, false, Tick);
    van.Step({0, 1}, false, false, false, NAN);
    van.RestoreHeading(NAN);
    // The tolerance leaves room for one tick of coasting, about 0.0105.
    EXPECT_NEAR(van.Speed(), 14, 0.02f);
    EXPECT_EQ(van.Heading(), 0);
    van.ConstrainSpeed(NAN);
    EXPECT_EQ(van.Speed(), 0);
}

TEST(JumpMotionModel, RisesToItsHeightUnlessACeilingStopsIt) {
    for (const float ceiling : {10.f, 0.5f}) {
        JumpMotionModel jump;
        ASSERT_TRUE(jump.TryStart(true));
        EXPECT_FALSE(jump.TryStart(true));
        float height = 0, peak = 0;
        for (int i = 0; i < 70; ++i) {
            // Clamping lands exactly on 0 or the ceiling, so the equality tests for contact are
            // reliable.
            height = Clamp(height + jump.Advance(Tick, height == 0), 0, ceiling);
            jump.ResolveContacts(height == 0, height == ceiling);
            peak = std::max(peak, height);
            ASSERT_TRUE(height < ceiling || jump.VerticalSpeed() <= 0);
        }
        EXPECT_NEAR(peak, std::min(ceiling, JumpMotionModel::JumpHeight), 0.005f);
        EXPECT_FALSE(jump.Airborne());
    }
}

}  // namespace
}  // namespace lumora
