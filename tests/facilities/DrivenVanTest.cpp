/*
 * Exercises the van that the player drives: how it tilts with the ground, where the driver can get
 * out, how wheels, lights and horn behave, and where a stuck van is put. The fixture builds a
 * small world with one van at the origin, and tests add box colliders to it as walls. The exit
 * tests call GroundVehicle first, so that the sides are those of the van as it is placed. Angles
 * and headings are in degrees.
 */
#include "facilities/DrivenVan.h"

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "engine/sound/AudioSource.h"
#include "facilities/Vans.h"
#include "support/village/TestVillage.h"
#include "world/GroundFit.h"
#include "world/PositionResolver.h"
#include "world/WorldSite.h"

namespace lumora::test {
namespace {

using engine::BoxCollider;
using engine::Node;

// Members are made in the order written: the site needs the scene, the resolver the site, and the
// van the site's kit. Only the constructor body then enters the van in site.actors.
class DrivenVanTest : public testing::Test {
protected:
    DrivenVanTest() { site.actors.van = van; }

    void Obstruct(Vec3 position, Vec3 size) { scene.CreateNode("Wall", position).Add<BoxCollider>(Vec3(0), size); }

    engine::Scene scene;
    WorldSite site{scene.CreateNode("World")};
    PositionResolver resolver{site};
    DrivenVan driven{site, resolver};
    Node& van = MakeVan(site.kit, Vec3(0), "3B8A73", "Mobil distribusi");
};

// The ground rises towards +Z, so the nose goes up, by 18 degrees at most. The start height of 99
// must not count: on each slope, even at 30, the front tyre has to end 0.025 above the ground.
TEST(GroundFitTest, VehicleTiltsWithTheGroundUpToItsLimit) {
    const Bounds body = Bounds::Around({0, 1, 0}, {2, 2, 4});
    for (const auto& [slope, tilt] : {std::pair{0.f, 0.f}, {10.f, 10.f}, {30.f, 18.f}}) {
        const float rise = std::tan(Radians(slope));
        const auto ground = [rise](Vec3 point) { return rise * point.z; };
        const GroundedPose pose = FitToGround(body, {5, 99, 3}, Axis::Up, ground);

        EXPECT_LT(Distance(pose.rotation * Axis::Forward, Euler(-tilt, 0, 0) * Axis::Forward), 1e-3f) << slope;
        const Vec3 frontTyre = pose.position + pose.rotation * Vec3(0.73f, 0, 1.44f);
        EXPECT_NEAR(frontTyre.y - ground(frontTyre), 0.025f, 1e-3f) << slope;
    }
}

TEST_F(DrivenVanTest, LeavingRestoresEachColliderAsItWas) {
    const auto& body = *van.Get<BoxCollider>();
    auto& spare = van.CreateChild("Spare").Add<BoxCollider>();
    spare.SetEnabled(false);

    driven.SetVehicleOccupied(true);
    // This call finds the body already disabled; if it recorded that as the state to restore, the
    // van would be left without its collider.
    driven.SetVehicleOccupied(true);
    EXPECT_FALSE(body.Enabled());
    driven.SetVehicleOccupied(false);
    EXPECT_TRUE(body.Enabled());
    EXPECT_FALSE(spare.Enabled());
}

TEST_F(DrivenVanTest, DriverGetsOutOnTheFirstFreeSide) {
    driven.GroundVehicle(van, Vec3(0), Axis::Right);
    // The order of preference is right, left, rear, front. Each exit found is then blocked, which
    // forces the next choice.
    for (const Vec3 side : {van.Right(), -van.Right(), -van.Forward(), van.Forward()}) {
        const std::optional<Vec3> exit = driven.TryVehicleExit();
        ASSERT_TRUE(exit);
        EXPECT_LT(Angle(Flat(*exit), side), 0.1f);
        Obstruct(*exit + Axis::Up, Vec3(1));
    }
    EXPECT_FALSE(driven.TryVehicleExit());
}

// A free spot is not enough; the way to it must be free as well. The glass is only 0.05 thick, so
// a check of the spot alone would let the driver through.
TEST_F(DrivenVanTest, DriverNeverGetsOutThroughAWall) {
    driven.GroundVehicle(van, Vec3(0), Axis::Forward);
    const Vec3 body = resolver.VehicleBounds(van).Extents();
    // Thin glass along the right side, with room to stand behind it, and a wall across the front.
    Obstruct(van.Right() * (body.x + 0.3f) + Axis::Up, Vec3(0.05f, 3, 12));
    Obstruct(van.Forward() * (body.z + 0.2f) + Axis::Up, Vec3(12, 3, 0.05f));
    const std::optional<Vec3> exit = driven.TryVehicleExit();
    ASSERT_TRUE(exit);
    EXPECT_LT(Angle(Flat(*exit), -van.Right()), 0.1f) << "out on the left, the open side";

    Obstruct(-van.Right() * (body.x + 0.3f) + Axis::Up, Vec3(0.05f, 3, 12));
    Obstruct(-van.Forward() * (body.z + 0.2f) + Axis::Up, Vec3(12, 3, 0.05f));
    EXPECT_FALSE(driven.TryVehicleExit()) << "walled in on every side";
}

TEST_F(DrivenVanTest, WheelsRollByTheDistanceAndOnlyTheFrontOnesSteer) {
    const Node& front = *van.FindChild("RULO_Wheel_fl");
    const Node& rear = *van.FindChild("RULO_Wheel_rr");
    const Vec3 hub = front.LocalPosition();

    driven.AnimateDrivenVehicle(2 * Pi, 0, 5);  // A tenth of a second of it counts: a quarter turn.
    driven.AnimateDrivenVehicle(0, 1, 0.1f);
    // A speed that is not a number must drop the whole call, steering included, so the front
    // wheels keep their 32 degrees.
    driven.AnimateDrivenVehicle(std::nanf(""), -1, 0.1f);
    EXPECT_EQ(driven.VehicleWheelCount(), 4);
    // The first call rolls 0.2 * Pi m, a quarter turn for a radius of 0.4 m, so what was the top
    // of the wheel points forward. Being level, front.Up() then shows the steering as its yaw.
    EXPECT_LT(Angle(rear.Up(), Axis::Forward), 0.5f);
    EXPECT_NEAR(YawOf(front.Up()), 32, 0.5f);
    EXPECT_LT(Distance(front.LocalPosition(), hub), 1e-3f);
}

TEST_F(DrivenVanTest, VanOfPartsSteersAndLightsUpToo) {
    ArtlessSite artless;
    WorldSite& bareSite = artless.site;
    const PositionResolver bareResolver(bareSite);
    DrivenVan bareDriven(bareSite, bareResolver);
    bareSite.actors.van = MakeVan(bareSite.kit, Vec3(0), "3B8A73", "Mobil");

    bareDriven.AnimateDrivenVehicle(3, -1, 0.05f);
    EXPECT_EQ(bareDriven.VehicleWheelCount(), 4);
    for (const auto& part : bareSite.actors.van->Children()) {
        if (part->Name() != "Roda") continue;
        // These wheels have Up along the axle. Rolling turns them about Up and leaves it as it
        // was, so only steering can move it.
        EXPECT_NEAR(Angle(part->Up(), Axis::Left), part->Position().z > 0 ? 32 : 0, 0.1f);
    }
    bareDriven.SetVehicleLights(true);
    EXPECT_GT(bareSite.actors.van->FindChild("Lampu depan kiri")->Position().z, 1.9f);
}

TEST_F(DrivenVanTest, HeadlightsAreMadeOnceAndFollowTheSwitch) {
    for (const bool on : {true, false, true}) {
        driven.SetVehicleLights(on);
        const auto lights = van.AllBelow<engine::Light>();
        ASSERT_EQ(lights.size(), 2u);
        EXPECT_EQ(lights[0]->Enabled(), on);
        EXPECT_EQ(lights[1]->Owner().LocalPosition(), RuloTruckBody::HeadlampLocal(true));
    }
}

TEST_F(DrivenVanTest, HornDoesNotRepeatAtOnce) {
    int announced = 0;
    const Subscription listening = driven.Horn().SourceCreated.Connect([&](engine::AudioSource&) { ++announced; });
    driven.SoundVehicleHorn();
    auto& source = *van.GetBelow<engine::AudioSource>();
    for (const bool due : {false, false, true}) {
        // Without the stop, the last honk could still be sounding and pass for a new one. The
        // calls at 0.25 and 0.5 s must stay silent, and the one at 0.75 s must sound.
        source.Stop();
        scene.Step(0.25f);
        driven.SoundVehicleHorn();
        EXPECT_EQ(source.IsPlaying(), due);
    }
    EXPECT_EQ(announced, 1);
}

TEST_F(DrivenVanTest, StuckVanRecoversToTheNearestFreeSpotOfALeftLane) {
    EXPECT_FALSE(driven.TryRecoverVehicle());

    site.streets.Add({{10, 0, -30}, {10, 0, 30}}, 7, true);
    const auto recoversTo = [&](Vec3 position, float heading) {
        const std::optional<RecoveryPose> pose = driven.TryRecoverVehicle();
        return pose && FlatDistance(pose->position, position) < 1e-3f && Approximately(pose->heading, heading);
    };
    // Keeping left, heading 0 takes the lane with x below 10 and heading 180 the one above, each
    // 1.68 from the middle of the street.
    EXPECT_TRUE(recoversTo({8.32f, 0, 0}, 0));

    driven.pedestrianPoseClear = [](Vec3 position, float) { return position.x > 10; };
    EXPECT_TRUE(recoversTo({11.68f, 0, 0}, 180));

    driven.pedestrianPoseClear = nullptr;
    // Covers x 6 to 14 and z -9 to 1, so both lanes are blocked beside the van, and the near end
    // of the box is the one towards +Z.
    Obstruct({10, 1, -4}, {8, 2, 10});
    EXPECT_TRUE(recoversTo({8.32f, 0, 7}, 0));

    // A post a step before that spot's nose would hold the van there at once: it goes where it can drive off.
    Obstruct({8.32f, 1, 11.6f}, {0.3f, 2, 0.3f});
    const std::optional<RecoveryPose> pose = driven.TryRecoverVehicle();
    ASSERT_TRUE(pose);
    EXPECT_FALSE(recoversTo({8.32f, 0, 7}, 0));
    // A fraction of 1 means that the van can drive the full 4 m ahead from its new spot.
    EXPECT_EQ(resolver.VehicleTravelFraction(pose->position, Yaw(pose->heading) * Axis::Forward * 4.f, pose->heading),
              1);
}

}  // namespace
}  // namespace lumora::test
