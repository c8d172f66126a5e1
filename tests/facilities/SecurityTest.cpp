/*
 * Checks the intruder encounter and the guards by what the simulation state and the bodies in the
 * scene show after frames have run. A test writes to `state` or strikes through the encounter,
 * waits for a phase or a pose, and then compares positions, labels and names. Phases are read
 * after at least one frame has followed the change under test. Waits that later lines depend on
 * are asserted, so a phase that is never reached ends the test there.
 */
#include <gmock/gmock.h>

#include "facilities/GuardRoutes.h"
#include "facilities/IntruderBodyPresentation.h"
#include "region/FacilityLayout.h"
#include "support/village/ShownKitchen.h"

namespace lumora::test {
namespace {

using Phase = IntruderEncounterPhase;
using Status = SecurityTargetStatus;

class SecurityTest : public testing::Test, public ShownKitchen {
protected:
    SecurityTest() : ShownKitchen(GameWithIntruder()) { world.Player().SetPosition({-16, 0.1f, -4}); }

    bool Reach(Phase phase, int speed = 1) {
        return RunUntil([&] { return encounter.SecurityEncounterPhase() == phase; }, speed);
    }
    Vec3 Feet() const { return encounter.SecurityIntruder()->Position(); }
    Vec3 Chest() const { return Feet() + Axis::Up * IntruderEncounter::ChestHeight; }
    // The viewer stands at the chest plus `offset`, so the length of `offset` is the distance that
    // is held against the reach of 2.5 m.
    Status StatusFrom(Vec3 offset, Vec3 aim) const {
        return encounter.GetSecurityTargetContext(sim, Chest() + offset, aim, 2.5f).Status;
    }
    bool StrikeFrom(Vec3 offset) { return encounter.TryStrikeIntruder(sim, Chest() + offset, -offset, 2.5f); }

    Vec3 Guard(int id) const { return world.Employees().EmployeeBody(id)->Position(); }
    bool AtPost(int id) const { return world.Employees().EmployeeSecurityHasAccess(sim, id); }

    IntruderEncounter& encounter = world.Intruder();
};

TEST_F(SecurityTest, TheThiefLiftsTheCashThenFlinchesAndFleesFromTwoStrikes) {
    ASSERT_TRUE(Reach(Phase::Stealing));
    const auto& pose = *encounter.SecurityIntruder()->Get<IntruderBodyPresentation>();
    const engine::Node& money = Named("Uang diambil dari meja pengelola");
    ASSERT_TRUE(RunUntil([&] { return pose.TheftProgress() > 0.45f; }));
    EXPECT_LT(Distance(pose.RightHandPosition(), FacilityLayout::ThiefCashPoint), 0.03f);
    ASSERT_TRUE(RunUntil([&] { return pose.TheftProgress() > 0.65f; }));
    EXPECT_TRUE(pose.MoneyVisible());
    EXPECT_GT(Distance(money.Position(), FacilityLayout::ThiefCashPoint), 0.1f);

    const Vec3 hand = pose.RightHandPosition();
    for (int frame = 0; frame < 10; ++frame) Frame(false);
    EXPECT_LT(Distance(pose.RightHandPosition(), hand), 0.001f) << "poses must not pile up in a pause";

    // Each case fails on one count alone: 2.6 m is beyond the reach though the aim is true, 2 m is
    // near enough but aimed 45 degrees off, and 2.2 m with a true aim leaves only what stands
    // between.
    EXPECT_EQ(StatusFrom({0, 0, 2.6f}, Axis::Back), Status::OutOfRange);
    EXPECT_EQ(StatusFrom({0, 0, 2}, Yaw(45) * Axis::Back), Status::NeedsAim);
    EXPECT_EQ(StatusFrom({-2.2f, 0, 0}, Axis::Right), Status::Blocked);
    EXPECT_FALSE(StrikeFrom({-2.2f, 0, 0}));
    EXPECT_EQ(state.crimeHits, 0);

    ASSERT_TRUE(StrikeFrom({0, 0, 1.5f}));
    Frame();
    EXPECT_EQ(encounter.SecurityEncounterPhase(), Phase::Flinching);
    EXPECT_FALSE(pose.MoneyVisible());
    ASSERT_TRUE(Reach(Phase::Stealing));
    ASSERT_TRUE(StrikeFrom({0, 0, 1.5f}));
    // No frame has run since the second strike, so the encounter has to refuse a third one at
    // once.
    EXPECT_FALSE(StrikeFrom({0, 0, 1.5f}));
    ASSERT_TRUE(Reach(Phase::Fleeing));
    EXPECT_TRUE(Reach(Phase::None, 5));
    EXPECT_TRUE(state.crimeResolved);
}

TEST_F(SecurityTest, AThiefKnockedTowardTheStoreRoomsStaysOnTheFloor) {
    // `Feet` dereferences the intruder, so its presence is tested first.
    ASSERT_TRUE(RunUntil([&] { return encounter.SecurityIntruder() && Feet().z > 22.5f; }));
    // Struck from the side of lower z, the thief is pushed toward higher z, from just over 22.5 to
    // beyond 22.9.
    ASSERT_TRUE(StrikeFrom({0, 0, -1.5f}));
    ASSERT_TRUE(Reach(Phase::Entering));
    EXPECT_GT(Feet().z, 22.9f);
    EXPECT_FLOAT_EQ(Feet().y, FacilityLayout::RuloFloorY);
}

TEST_F(SecurityTest, AnExtortionistReplacesTheThiefAndFacesThePlayerFromInsideTheDoor) {
    Frame();
    const engine::NodeRef thief = encounter.SecurityIntruder();
    state.crimeKind = Simulation::GangCrimeKind;
    ASSERT_TRUE(Reach(Phase::Threatening));
    EXPECT_FALSE(thief);
    for (int frame = 0; frame < 60; ++frame) Frame();
    EXPECT_LT(FlatDistance(Feet(), FacilityLayout::IntruderEntryRoute.back()), 0.11f);
    EXPECT_LT(Angle(encounter.SecurityIntruder()->Forward(), Flat(world.Player().Position() - Feet())), 1);

    ++state.crimeHits;  // by a guard
    // The hit was written to the state and not made through `TryStrikeIntruder`, so the encounter
    // must notice the higher count by itself within one frame.
    Frame();
    EXPECT_EQ(encounter.SecurityEncounterPhase(), Phase::Flinching);
    EXPECT_THAT(ShownTexts(*encounter.SecurityIntruder()),
                testing::ElementsAre("PENGGANGGU / PEMALAK\n2 pukulan untuk mengusir"));

    state.dayClosed = true;
    Frame();
    EXPECT_EQ(encounter.SecurityIntruder(), nullptr);
}

TEST_F(SecurityTest, TwoGuardsCircleOppositeWaysFollowTheThiefInAndReturn) {
    state.crimeResolved = true;
    ASSERT_TRUE(sim.HireEmployee(EmployeeTask::Security) && sim.HireEmployee(EmployeeTask::Security));
    Frame(false);
    const float loop = GuardRoutes::PerimeterLength();
    const auto arc = [&](int id) { return GuardRoutes::PerimeterProjection(Guard(id)).arc; };
    EXPECT_NEAR(arc(2) - arc(1), loop / 2, 0.01f);

    // How far each has come along the loop; a wall or the parked van in the way would stop them.
    std::array<float, 2> walked{}, last{arc(1), arc(2)};
    const auto wentRound = [&] {
        // `std::remainder` brings the difference to within half a loop either way, so passing the
        // start of the loop counts as a short step: on a loop of 40, going from 39.8 to 0.1 adds
        // 0.3 and not -39.7. The second guard walks the other way, so its sum falls.
        for (const int i : {0, 1}) walked[i] += std::remainder(arc(i + 1) - last[i], loop);
        last = {arc(1), arc(2)};
        return walked[0] > loop && walked[1] < -loop;
    };
    ASSERT_TRUE(RunUntil(wentRound, 5)) << walked[0] << " " << walked[1];
    EXPECT_TRUE(AtPost(1) && AtPost(2));

    state.crimeResolved = false;
    Frame();
    EXPECT_FALSE(AtPost(2));
    ASSERT_TRUE(Reach(Phase::Stealing));
    ASSERT_TRUE(RunUntil([&] { return AtPost(1) && AtPost(2); }));

    state.crimeFleeing = true;
    // No frame runs between setting the flag and this check: access is judged by the state at the
    // moment of the call.
    EXPECT_FALSE(AtPost(1)) << "the post is outside again";
    ASSERT_TRUE(RunUntil([&] { return AtPost(1) && AtPost(2); }, 3));
    // Without a fresh start, the distance from the first round would already satisfy `wentRound`.
    walked = {};
    last = {arc(1), arc(2)};
    EXPECT_TRUE(RunUntil(wentRound, 5)) << walked[0] << " " << walked[1];

    sim.SetEmployeeActive(1, false);
    const Vec3 resting = Guard(1);
    Frame();
    EXPECT_EQ(Guard(1), resting);
    EXPECT_FALSE(AtPost(1));
}

TEST_F(SecurityTest, TheGuardAtThePostFollowsThePlan) {
    for (const auto& [plan, role] : {std::pair{1, "security"}, {2, "police_m"}, {3, "military"}}) {
        state.securityPlan = plan;
        Frame();
        EXPECT_THAT(world.Post().HiredGuard()->Name(), testing::EndsWith(role));
    }
    state.securityPlan = 0;
    Frame();
    EXPECT_EQ(world.Post().HiredGuard(), nullptr);
}

}  // namespace
}  // namespace lumora::test
