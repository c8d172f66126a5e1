/*
 * Checks the rules for where things may stand in the village: lots, street props, building
 * entrances, the player and the van. The distance tests try a spot on either side of a limit, so
 * they fail when a clearance changes even slightly. Obstacles are solid boxes added to a bare
 * site, and they pile up within a test, so the order of its steps matters.
 */
#include "world/Placement.h"

#include <gmock/gmock.h>

#include "support/village/TestVillage.h"
#include "world/Lots.h"

namespace lumora {
namespace {

/// The level ground of the village centre, with nothing built on it.
struct Placing : testing::Test, test::BareSite {
    // Takes the middle of the underside and lifts the box by half its height, so a foot at y = 0
    // with height 3 gives a centre at 1.5. It is solid so that the clearance checks can meet it.
    engine::Node& Block(Vec3 foot, Vec3 size) {
        return site.kit.Box("Block", foot + Axis::Up * size.y / 2.f, size, "FFFFFF", {}, Solid::Yes);
    }

    PositionResolver positions{site};  // without a van it assumes one of 2 x 2 x 4 m
};

TEST_F(Placing, LotsKeepOffRoadsWaterSlopesAndEachOther) {
    const auto fits = [&](float x, float z) { return LotClear(site, {{x, 0, z}, NoRotation, {12, 8}}, 1); };
    EXPECT_TRUE(fits(50, 95));
    EXPECT_FALSE(fits(50, 75)) << "road";
    EXPECT_FALSE(fits(-12, 36)) << "kitchen";
    EXPECT_FALSE(fits(1900, 0)) << "sea";
    EXPECT_FALSE(fits(1790, 0)) << "beach";

    site.plots.Add({.center = {40, 0, 95}, .footprint = {22, 13}});
    // The half widths 11 and 6 add up to 17, so centres 23 m apart leave a gap of 6 m. At 62.9 the
    // gap is 5.9 m and the lot is refused; at 63.1 it is 6.1 m and fits.
    EXPECT_FALSE(fits(62.9f, 95));
    EXPECT_TRUE(fits(63.1f, 95));
}

TEST_F(Placing, PropsLeavePointsAndEntrancesFree) {
    site.plots.Add({.center = {50, 0, 95}, .entrance = {50, 0, 90}, .roadEntry = {50, 0, 65}, .footprint = {8, 8}});
    site.points.Point("security", "Pos", "", {70, 0, 95}, "FFFFFF");
    const auto free = [&](float x, float z) { return DressingAccessClear(site, {{x, 0, z}, NoRotation, {1, 1}}); };
    // The way from the entrance to the road runs along x = 50, and the centre of a 1 m prop has to
    // keep 2 m from it. Around the interaction point at x = 70 the distance is 4 m.
    EXPECT_FALSE(free(51.9f, 80));
    EXPECT_TRUE(free(52, 80));
    EXPECT_FALSE(free(73.8f, 95));
    EXPECT_TRUE(free(74, 95));
    EXPECT_FALSE(free(0, -4)) << "the yard";
    EXPECT_FALSE(free(-24, 25.7f)) << "the receiving door";
}

TEST_F(Placing, OnlyTallFixedThingsBarAnEntrance) {
    const auto clear = [&](engine::NodeRef ignore = {}) {
        return UrbanEntranceClear(site, {50, 0, 90}, {50, 0, 70}, 2, ignore);
    };
    // At 0.3 m this is low enough to walk over, unlike the wall of 1 m further down that does bar
    // the way.
    Block({50, 0, 85}, {1, 0.3f, 1});
    site.actors.van = Block({50, 0, 80}, {2, 2, 4});
    engine::Node& traffic = site.kit.Root().CreateChild("Lalu lintas");
    site.actors.traffic = traffic;
    // Being a child of the traffic node is what exempts this box; it is as large as the van and
    // stands right in the way.
    Block({50, 0, 78}, {2, 2, 4}).SetParent(traffic);
    EXPECT_TRUE(clear()) << "the van and passing cars move on";
    engine::Node& wall = Block({50, 0, 75}, {4, 1, 0.2f});
    EXPECT_FALSE(clear());
    EXPECT_TRUE(clear(wall));
}

TEST_F(Placing, TheBuildFailsWhenAPublicBuildingHasNowhereToStand) {
    // One plot of 900 by 900 m takes up the ground, so both searches below run out of places and
    // have to throw.
    site.plots.Add({.footprint = {900, 900}});
    LotBuilder lots(site, {});
    EXPECT_THAT([&] { lots.BuildRoadsidePublicLot({{"GUDANG DESA"}}, Vec3(0)); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("kavling aman untuk GUDANG DESA")));
    EXPECT_THROW(RegisterRuloPlot(site), std::runtime_error);
}

TEST_F(Placing, TheVanStopsShortOfWallsButDrivesOverKerbs) {
    Block({0, 0, 5}, {9, 0.29f, 1});
    EXPECT_EQ(positions.VehicleTravelFraction(Vec3(0), {0, 0, 10}, 0), 1);

    Block({0, 0, 10.5f}, {9, 0.32f, 1});
    // The van is 4 m long, so its nose is 2 m ahead of its centre. The slab's near face is at z =
    // 10, and the van halts 4 cm before it, after 7.96 of 10 m. The slabs of 0.29 and 0.32 m
    // bracket the height it can drive over.
    EXPECT_NEAR(positions.VehicleTravelFraction(Vec3(0), {0, 0, 10}, 0), (10 - 2 - 0.04f) / 10, 0.001);
    // From z = 8.5 the nose would reach 10.5, inside the slab. Turned by 90 degrees the van
    // reaches just 1 m that way, to 9.5, and is clear.
    EXPECT_FALSE(positions.VehicleHeadingClear({0, 0, 8.5f}, 0));
    EXPECT_TRUE(positions.VehicleHeadingClear({0, 0, 8.5f}, 90));
    EXPECT_EQ(positions.VehicleTravelFraction({1819, 0, 0}, {3, 0, 0}, 90), 0) << "it would end in the sea";
}

TEST_F(Placing, TheVanIsNotInItsOwnWayButACrowdOfAnythingIs) {
    site.actors.van = Block(Vec3(0), {2, 2, 4});
    EXPECT_TRUE(positions.VehicleHeadingClear(Vec3(0), 0));
    // The flag leaves the van out of the check: the same spot is clear with it and blocked without
    // it.
    EXPECT_TRUE(positions.PlayerPositionClear({0, 0.3f, 0}, true));
    EXPECT_FALSE(positions.PlayerPositionClear({0, 0.3f, 0}, false));

    // A slab this low would not stop the van by itself, as the kerb test shows. It is the number
    // of things in one place that makes the answer no.
    for (int i = 0; i < 96; ++i) Block(Vec3(0), {1, 0.25f, 1});
    EXPECT_FALSE(positions.VehicleHeadingClear(Vec3(0), 0));
    EXPECT_EQ(positions.VehicleTravelFraction(Vec3(0), {0, 0, 9}, 0), 0);
}

TEST_F(Placing, ABlockedSpotResolvesToTheNearestFreeOneOrALastResort) {
    const auto expectAt = [](Vec3 found, Vec3 expected) { EXPECT_LT(Distance(found, expected), 0.001f); };
    // The asked height of 9 is dropped; resolved spots come back at 0.3 m above the ground.
    expectAt(positions.ResolvePlayerPosition({50, 9, 95}, false), {50, 0.3f, 95});

    Block({50, 0, 95}, {1, 2, 1});
    expectAt(positions.ResolvePlayerPosition({50, 0, 95}, false), {50, 0.3f, 96.6f});
    expectAt(positions.ResolveVehiclePosition({50, 0, 95}, 0), {52, 0.3f, 95});

    // Too large to step around, so the search gives up and returns a fixed spot, a different one
    // for the player and the van. A place far off at z = 2050 leads to the same spot for the van.
    Block({50, 0, 95}, {40, 3, 40});
    expectAt(positions.ResolvePlayerPosition({50, 0, 95}, false), {-13, 0.3f, 4.6f});
    expectAt(positions.ResolveVehiclePosition({50, 0, 95}, 0), {-5, 0.3f, 0});
    expectAt(positions.ResolveVehiclePosition({0, 0, 2050}, 0), {-5, 0.3f, 0});

    Block(Vec3(0), {600, 3, 600});
    // This slab covers the van's fixed spot as well, which leaves the final answer, given although
    // it is blocked too.
    expectAt(positions.ResolveVehiclePosition({50, 0, 95}, 0), {-4.5f, 0.3f, -0.3f});
}

}  // namespace
}  // namespace lumora
