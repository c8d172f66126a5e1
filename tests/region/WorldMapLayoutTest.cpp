/*
 * Checks the map's geometry by measuring it again: routes against known lengths and end points,
 * the line helpers on a small bend, and clearances against a plain scan of every line. The terrain
 * is then sampled at settlements, on high ground and in water. In water, the height and the water
 * test have to agree.
 */
#include "region/WorldMapLayout.h"

#include <gtest/gtest.h>

namespace lumora::WorldMapLayout {
namespace {

TEST(WorldMapLayout, EveryRouteRunsFromTheDepotToItsSchoolInShortSteps) {
    ASSERT_EQ(AllRoadPaths().size(), 30u);
    const float lengths[] = {128, 148, 1049, 1775, 2609};
    for (int school = 0; school < 5; ++school) {
        const Polyline& route = Routes()[school];
        EXPECT_EQ(route.front(), Depot);
        EXPECT_EQ(route.back(), RegionalSchool(school));
        EXPECT_NEAR(Length(route), lengths[school], 0.05f);
        // The extra 0.001 absorbs float rounding in steps of up to 4.
        for (std::size_t i = 1; i < route.size(); ++i) EXPECT_LE(Distance(route[i - 1], route[i]), 4.001f);
    }
    EXPECT_EQ(Corners(DistrictLane(3)), (Polyline{{-1136, 0, -740}, {-944, 0, -740}}));
}

TEST(WorldMapLayout, WalkingALineStopsAtItsEndsAndKeepsAJointOnTheEarlierSegment) {
    const Polyline bend{{0, 0, 0}, {4, 0, 0}, {4, 0, 3}};
    Vec3 tangent;
    EXPECT_EQ(Along(bend, -1), bend.front());
    EXPECT_EQ(Along(bend, 99), bend.back());
    // Distance 4 is exactly the end of the first segment and the start of the second; the tangent
    // must come from the first.
    EXPECT_EQ(Along(bend, 4, &tangent), bend[1]);
    EXPECT_EQ(tangent, Axis::Right);
    EXPECT_EQ(ClosestPoint({6, 0, -2}, bend, &tangent), bend[1]);
    EXPECT_EQ(tangent, Axis::Right);
    EXPECT_EQ(Along(Polyline{Depot}, 5, &tangent), Depot);
    EXPECT_EQ(tangent, Axis::Forward);
}

TEST(WorldMapLayout, BoxedClearancesAgreeWithMeasuringEveryLine) {
    for (float x = -1500; x <= 1500; x += 137) {
        for (float z = -1200; z <= 1200; z += 91) {
            const Vec3 p{x, 0, z};
            // Starting at 300 matches the limit passed to RoadClearance, which returns that limit
            // when no road is nearer.
            float nearest = 300;
            for (const Polyline& road : AllRoadPaths()) nearest = std::min(nearest, DistanceTo(p, road));
            EXPECT_NEAR(RoadClearance(p, 300), nearest, 0.01f);
            EXPECT_NEAR(RiverClearance(p, 300), std::min(300.f, DistanceTo(p, River())), 0.01f);
        }
    }
}

TEST(WorldMapLayout, SettlementsAreLevelAndWaterLiesBelowItsBanks) {
    EXPECT_EQ(Height(0, 0), 0);
    EXPECT_EQ(Height(1410, 1180), 0);
    EXPECT_GT(Height(0, 1900), 5);
    for (const Vec3 wet : {River()[100], LakeCenter, Vec3(1830, 0, 0)}) {
        EXPECT_TRUE(IsWater(wet));
        EXPECT_EQ(Height(wet.x, wet.z), -3);
    }
    EXPECT_FALSE(IsWater({1800, 0, 0}));
    EXPECT_LT(Height(1819, 0), -2);
}

}  // namespace
}  // namespace lumora::WorldMapLayout
