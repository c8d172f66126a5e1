/*
 * Plays the game the way a player does, by standing somewhere, looking at a point, clicking or
 * tapping keys and letting time pass, then reads the outcome back from the game's state, notices
 * and scene. Each test starts or resumes a game before anything else, because positions, views and
 * supplies are looked up in that running world. Obstacles are real colliders put into the scene
 * and destroyed again, so one test can show the same action failing and then succeeding. Standing
 * comes before clicking, since the view decides what a click meets, and changes made to the world
 * are given a frame or more before they are judged.
 */
#include <gmock/gmock.h>

#include "control/Alerts.h"
#include "control/Interactions.h"
#include "control/LitterCleaning.h"
#include "control/OwnerOnFoot.h"
#include "control/ProtestTalks.h"
#include "control/SecurityBaton.h"
#include "control/SupplyCarrying.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "facilities/IntruderEncounter.h"
#include "facilities/LitterView.h"
#include "facilities/ProtestView.h"
#include "facilities/SupplyParcelView.h"
#include "facilities/SupplyViews.h"
#include "region/FacilityLayout.h"
#include "support/game/TestGame.h"
#include "support/rules/Kitchens.h"
#include "text/PlayerTextController.h"
#include "text/PlayerTextSimulation.h"
#include "world/BuildingPlots.h"

namespace lumora {
namespace {

using engine::Key;
using testing::StartsWith;

// The middle of a 1280 by 720 screen. Standing somewhere also turns the view to a given point, so
// a click here aims at that point.
constexpr Vec2 ScreenMiddle{640, 360};

// The test framework builds a new fixture for each test, so no parcel, wall or clock setting
// carries over from one test to the next.
class HandsTest : public testing::Test {
protected:
    /// A wall across the way between two points, which goes when the handle's node is destroyed.
    engine::Node& WallBetween(Vec3 a, Vec3 b) {
        // The wall is centred halfway and its forward axis runs from `a` to `b`. Flattening the
        // direction keeps it upright when the points differ in height, so they must lie apart on
        // the ground.
        engine::Node& wall = play.App().CurrentScene().CreateNode("wall", (a + b) / 2.f, LookRotation(Flat(b - a)));
        wall.Add<engine::BoxCollider>(Vec3(0), Vec3(3, 6, 0.05f));
        return wall;
    }
    Vec3 Owner() const { return play.World().Player().Position(); }
    /// Whether a drop zone's edges are drawn in their lit colour.
    bool ZoneLit(std::string_view zone) const {
        const engine::Node& edge = *play.World().Root().FindDescendant(std::string(zone) + " • tepi");
        // The colour is told by the material's name. The zone's name must match a node exactly, as
        // the lookup is dereferenced without a check.
        return edge.Get<engine::MeshRenderer>()->GetMaterial()->name == "F3C866";
    }

    test::TestGame play;
};

TEST_F(HandsTest, AParcelIsTakenThroughTheVansRearButNotThroughAWallAndStoredAtTheMark) {
    play.NewGame();
    play.Sim().BuyBasket();
    const int id = play.State().supplies.front().id;
    play.Sim().TryLoadSupply(id);
    play.Park({-28.5f, 0, 25.7f}, 270);

    const Vec3 parcel = play.World().Supplies().GetSupplyView(id)->Owner().Position() + Axis::Up * 0.1f;
    play.Stand(play.World().Supplies().VehicleSupplyDropPosition(), parcel);
    play.Wait(1);
    // Ending at 0.7 of the way puts the wall's centre at 0.35 of it, well short of the parcel, so
    // it blocks the reach without standing inside the van's load.
    engine::Node& wall = WallBetween(Owner(), Lerp(Owner(), parcel, 0.7f));
    play.Click(ScreenMiddle);
    EXPECT_FALSE(play.Game().HoldingSupply());

    wall.DestroyNow();
    play.Click(ScreenMiddle);
    ASSERT_TRUE(play.Game().HoldingSupply());
    const engine::Camera& eye = play.World().Camera();
    const Vec3 held = eye.Owner().ToLocalPoint(play.World().Supplies().GetSupplyView(id)->Owner().Position());
    EXPECT_LT(Distance(held, {0, -0.56f, 1.1f}), 0.01f) << "it floats in front of the eyes";
    // Asked anew at each use, because the parcel moves while it is held.
    const auto heldAt = [&] { return play.World().Supplies().GetSupplyView(id)->Owner().Position(); };
    const Vec3 eyes = eye.Owner().Position();
    // The second point mirrors the eyes through the parcel, so the midpoint that `WallBetween`
    // takes is the parcel's own position.
    engine::Node& post = WallBetween(eyes, 2.f * heldAt() - eyes);  // a wall through the middle of the parcel
    play.Step();
    EXPECT_LT(Distance(eyes, heldAt()), Distance(eyes, post.Position()) - 0.2f) << "a post never passes through it";
    // The post's forward axis points away from the eyes, so a negative value lies on the player's
    // side. Starting at minus infinity lets the first corner set it.
    float farthest = -Infinity;  // of the parcel's drawn corners, measured from the post toward its far side
    play.World().Supplies().GetSupplyView(id)->Owner().ForEachBelow<engine::MeshRenderer>(
        [&](engine::MeshRenderer& part) {
            const Bounds box = part.LocalBounds();
            // Each bit of the number picks the low or high end of one axis: corner 5, binary 101,
            // is high x, low y, high z.
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 local{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                 corner & 4 ? box.max.z : box.min.z};
                farthest = std::max(farthest, Dot(part.Owner().ToWorldPoint(local) - post.Position(), post.Forward()));
            }
        });
    EXPECT_LT(farthest, -0.02f) << "no corner of it pokes through the post";
    // Scale over distance stands for the size seen. At rest that is 0.62 / 1.234, about 0.50, so a
    // parcel pulled in to half the distance must also be half the scale.
    const float apparent = play.World().Supplies().GetSupplyView(id)->Owner().WorldScale().x / Distance(eyes, heldAt());
    EXPECT_NEAR(apparent, 0.62f / Length(Vec3(0, -0.56f, 1.1f)), 0.01f) << "nearer, it is smaller and looks the same";
    play.Photograph("carrying-before-a-wall");
    post.DestroyNow();
    play.Step();
    EXPECT_LT(Distance(eye.Owner().ToLocalPoint(heldAt()), {0, -0.56f, 1.1f}), 0.01f);
    EXPECT_FALSE(ZoneLit("Area penerimaan bahan RULO")) << "far from the warehouse";
    // Escape is used up by letting go of the parcel, so it must not open a menu as well.
    play.Tap(Key::Escape);
    EXPECT_FALSE(play.Game().HoldingSupply());
    EXPECT_FALSE(play.UI().ModalOpen());

    // The owner has not moved or turned, so the same click takes the parcel again. E then only
    // gives advice here, while at the receiving entry it stores the parcel.
    play.Click(ScreenMiddle);
    play.Tap(Key::E);
    EXPECT_THAT(play.Notice(), StartsWith(PlayerText::SupplyDrag::ApproachWarehouse));
    play.Stand(FacilityLayout::ReceivingEntry, FacilityLayout::ReceivingPoint + Vec3(3, 0.5f, 0));
    play.Photograph("carrying");
    EXPECT_TRUE(ZoneLit("Area penerimaan bahan RULO"));
    EXPECT_FALSE(ZoneLit("Area muat bahan mobil"));
    play.Tap(Key::E);
    EXPECT_FALSE(play.Game().HoldingSupply());
    EXPECT_GT(play.Sim().WarehouseUsed(), 0);
}

// A pointer box stands above an open crate, so the ray to the greens beside or behind it crosses that box first.
TEST_F(HandsTest, ThePointerTakesTheParcelWhosePackageItIsOn) {
    play.NewGame();
    play.Sim().BuyBasket();  // rice, tempe and greens, side by side on the table
    SupplyViews& supplies = play.World().Supplies();
    const SettlementPlot& cooperative = *play.World().Site().plots.FindFacility("KOPDES MERAH PUTIH");
    const Vec3 front = cooperative.rotation * Axis::Back;
    const Vec3 right = cooperative.rotation * Axis::Right;
    // The van faces away from the table, which turns its rear toward it.
    play.Park(supplies.SupplyPickupPosition() + front * 6.f, YawOf(front));
    const Vec3 table = supplies.SupplyPickupPosition();

    struct Aim {
        bool inVan;
        Vec3 stance;  ///< From the table or the van's drop point: across, up, toward the player.
        Ingredient at;
    };
    // The table's aims come first, because the parcels are moved to the van for the later ones and
    // are not moved back.
    const Aim aims[] = {
        {false, {-1.5f, 0, 1.2f}, Ingredient::Sayur},  // over the tempe, from the rice's end
        {false, {1.5f, 0, 1.2f}, Ingredient::Beras},   // over the tempe, from the greens' end
        {false, {0, 0, 1.9f}, Ingredient::Tempe},
        {true, {0.9f, 0, 0}, Ingredient::Sayur},  // past the tempe, to the greens behind the rice
        {true, {0, 0, 0}, Ingredient::Tempe},
    };
    for (const Aim& aim : aims) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(aim.at) << (aim.inVan ? " in the van" : ""));
        if (aim.inVan) {
            for (SupplyParcel& parcel : play.State().supplies) parcel.location = SupplyLocation::Vehicle;
        }
        // The views get two frames to follow the changed locations before a position is read from
        // them.
        play.Step(2);
        const auto parcel = std::ranges::find(play.State().supplies, aim.at, &SupplyParcel::ingredient);
        ASSERT_NE(parcel, play.State().supplies.end());
        const Vec3 contents = supplies.GetSupplyView(parcel->id)->Owner().ToWorldPoint({0, 0.3f, 0});
        const engine::Node& van = play.World().Van();
        // Across and toward the player are measured along the cooperative's axes or the van's.
        // {-1.5, 0, 1.2} at the table is 1.5 m to the left and 1.2 m in front of it.
        const Vec3 from =
            aim.inVan ? supplies.VehicleSupplyDropPosition() + van.Right() * aim.stance.x - van.Forward() * aim.stance.z
                      : table + right * aim.stance.x + front * aim.stance.z;
        play.Stand(from, contents);
        play.Click(Vec2(play.World().Camera().WorldToScreenPoint(contents)));
        ASSERT_TRUE(play.Game().HoldingSupply());
        EXPECT_EQ(play.Game().Parcels().HeldSupplyId(), parcel->id);
        // Letting go leaves the hands empty for the next aim.
        play.Tap(Key::Escape);
    }
}

TEST_F(HandsTest, LitterIsSweptInGameTimeUnlessTheWayIsBlocked) {
    play.Resume(GameWithIntruder());
    // A copy, since the item must still be comparable after it has left the list.
    const LitterItem item = play.State().litter.front();
    const Vec3 position = play.World().Litter().LitterPosition(item);
    play.Stand(position + Vec3(1.2f, 0, 0), position);
    play.Tap(Key::E);
    play.Wait(0.6f);
    // Half done after 0.6 s makes a whole sweep about 1.2 s at the first speed.
    EXPECT_NEAR(play.Game().Litter().CleaningProgress(), 0.5f, 0.03f);
    play.Photograph("sweeping");

    engine::Node& wall = WallBetween(Owner(), position);
    play.Step();
    EXPECT_FALSE(play.Game().Litter().IsCleaningLitter());
    wall.DestroyNow();

    play.Game().ToggleSpeed();
    play.Tap(Key::E);
    // Even the remaining half would take 0.6 s at the first speed, so finishing in 0.42 s depends
    // on the faster one.
    play.Wait(0.42f);
    EXPECT_THAT(play.State().litter, testing::Not(testing::Contains(item)));
}

TEST_F(HandsTest, OneSwingIsOneHitAndAWallTakesIt) {
    play.Resume(GameWithIntruder());
    SecurityBaton& baton = play.Game().Baton();
    const Vec3 thief = FacilityLayout::ThiefDeskStand;
    play.Stand(thief + Vec3(0, 0, 2.2f) + Axis::Right, thief + Axis::Up * 1.2f);
    play.Tap(Key::B);
    ASSERT_TRUE(
        play.WaitUntil([&] { return baton.SecurityTargetInfo().Status == SecurityTargetStatus::Reachable; }, 30));
    play.Wait(2);

    engine::Node& wall = WallBetween(Owner(), thief);
    play.Click(ScreenMiddle);
    // Long enough for the blocked swing to end before the wall goes, so it cannot land late.
    play.Wait(0.7f);
    EXPECT_EQ(play.State().crimeHits, 0);
    wall.DestroyNow();

    play.Click(ScreenMiddle);
    play.Wait(0.2f);
    play.Photograph("striking");
    // This click falls 0.2 s into the swing and must not add a second hit.
    play.Click(ScreenMiddle);
    play.Wait(0.7f);
    EXPECT_EQ(play.State().crimeHits, 1);
    EXPECT_FALSE(baton.SecuritySwinging());
}

TEST_F(HandsTest, AParentIsPaidOnlyFromTheFront) {
    play.Resume(GameAfterPoisoning());
    const engine::Node& parent = *play.World().Protests().TryGetFoodProtestAvatar(1);
    // Behind, too far in front, and near in front. The approachable place comes last because the
    // payment below is made from there.
    const std::pair<float, bool> approachableFrom[] = {{-2, false}, {3.5f, false}, {2, true}};
    for (const auto& [metres, approachable] : approachableFrom) {
        play.Stand(parent.Position() + parent.Forward() * metres, parent.Position() + Axis::Up * 1.5f);
        EXPECT_EQ(play.Game().Protests().CanApproachProtest(1), approachable) << metres;
    }
    EXPECT_TRUE(play.Game().Protests().PayProtestSettlement(1));
    EXPECT_FALSE(play.World().Site().points.Find("protest1"));
}

// A stir is one press, judged by the marker at that moment; the pot does not wait for it.
TEST_F(HandsTest, SpaceAtTheStoveStirsOnceAndAnUnstirredPotCooksOnToItsEnd) {
    namespace Copy = PlayerText::SimulationCopy;
    constexpr float Frame = test::TestGame::FrameSeconds;
    GameState state = GameWithStock();
    state.onboardingEnabled = true;
    for (const float pressAt : {2.5f, 0.5f, Infinity}) {  // seconds into a batch of five; never
        SCOPED_TRACE(pressAt);
        play.Resume(state);
        play.UI().CloseToOwner();
        play.Stand(FacilityLayout::CookPoint, FacilityLayout::CookPoint + Vec3(0, 1, 2));
        const float hygiene = play.State().hygiene;
        play.Tap(Key::E);
        // Time since the pot was started, counting two frames for each tap, so that the waits
        // below end at the same moment whether or not Space was pressed.
        float since = 2 * Frame;
        ASSERT_TRUE(play.Game().Stations().CanStirCooking()) << play.Notice();
        EXPECT_EQ(play.Notice(), Copy::CookingStarted(10));
        EXPECT_EQ(play.State().hygiene, hygiene - 4) << "each batch costs cleanliness, said by nobody";
        EXPECT_EQ(play.Sim().CurrentOnboardingStage(), OnboardingStage::Stir);

        // Infinity stands for no press and must not reach `Wait`.
        const bool pressed = pressAt < Infinity;
        if (pressed) {
            play.Wait(pressAt);
            play.Tap(Key::Space);
            EXPECT_TRUE(play.State().stirred);
            EXPECT_EQ(play.Notice(), pressAt > 2 ? Copy::StirPerfect : Copy::StirMissed);
            EXPECT_EQ(play.Sim().CurrentOnboardingStage(), OnboardingStage::Pack) << "a mistimed stir moves on too";
            play.Tap(Key::Space);
            EXPECT_TRUE(play.Game().Walking().OwnerAirborne()) << "once stirred, Space jumps";
            since += pressAt + 4 * Frame;
        }
        // Pressed at 2.5 s, the wait is 2.4 s less six frames. This brings the batch to 4.9 s,
        // just before its end, and the next wait carries it to 5.1 s.
        play.Wait(4.9f - since);
        EXPECT_EQ(play.Sim().Prepared(), 0) << "eight game seconds last five at the first speed";
        play.Wait(0.2f);
        ASSERT_EQ(play.Sim().Prepared(), 10);
        EXPECT_EQ(play.State().stirred, pressed);
        // Left alone the batch keeps 80. A well-timed stir adds 10, and a mistimed one takes off
        // 3, which is worse than none.
        EXPECT_EQ(play.State().prepared.front().quality, !pressed ? 80 : pressAt > 2 ? 90 : 77);
        EXPECT_EQ(play.Sim().CurrentOnboardingStage(), OnboardingStage::Pack) << "nor does the guide wait for it";
    }
}

TEST_F(HandsTest, StaffReachTheVanOnlyNearbyAndInTheOpen) {
    play.NewGame();
    EXPECT_FALSE(play.Sim().EmployeeWarehouseAccess());
    play.Park({-27, 0, 25.7f}, 270);
    EXPECT_TRUE(play.Sim().EmployeeWarehouseAccess());
    // The van stays where it gave access, so only the wall can change the answer.
    WallBetween(FacilityLayout::ReceivingPoint, FacilityLayout::ReceivingEntry);
    play.Step();
    EXPECT_FALSE(play.Sim().EmployeeWarehouseAccess());
}

TEST_F(HandsTest, AlertsWaitForTheirTurn) {
    play.NewGame();
    const int conditionAlerts = play.Game().ConditionAlerts().EnvironmentAlertCount();
    EXPECT_EQ(conditionAlerts, 1) << "public trust starts below 75";
    play.State().publicTrust = 40;
    // The second alert is due between 5 and 6.1 s after trust drops, so a worse condition does not
    // show at once.
    play.Wait(5);
    EXPECT_EQ(play.Game().ConditionAlerts().EnvironmentAlertCount(), 1);
    play.Wait(1.1f);
    EXPECT_EQ(play.Game().ConditionAlerts().EnvironmentAlertCount(), 2);

    while (play.Sim().GetSchoolDeliveryStatus(0) != SchoolDeliveryStatus::DueSoon) play.Sim().Tick(1);
    // The message goes up before more frames run, so the due delivery finds the notice taken and
    // has to wait.
    play.UI().Toast("Something else");
    play.Wait(4);
    EXPECT_EQ(play.Game().DeadlineAlerts().DeliveryAlertCount(), 0);
    ASSERT_TRUE(play.WaitUntil([&] { return play.Game().DeadlineAlerts().DeliveryAlertCount() == 1; }, 10));
    EXPECT_THAT(play.Notice(), StartsWith("Jadwal MBG mendekat. "));
}

}  // namespace
}  // namespace lumora
