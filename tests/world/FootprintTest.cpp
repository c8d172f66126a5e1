/*
 * Checks the geometry of turned rectangles on the ground, then the two containers that search many
 * of them. The geometry is tested against distances worked out by hand. The set is compared with a
 * plain loop over its contents, and the grid is checked for the indices it returns, which follow
 * the order of adding.
 */
#include "world/Footprint.h"

#include <gmock/gmock.h>

#include "core/Random.h"
#include "world/FootprintQueryGrid.h"

namespace lumora {
namespace {

using testing::ElementsAre;

DressingFootprint Scattered(Random& random) {
    const float x = random.Range(-100, 100);
    const float z = random.Range(-100, 100);
    const float yaw = random.Range(0, 360);
    const float width = random.Range(0, 30);
    return {{x, 0, z}, Yaw(yaw), {width, random.Range(0, 8)}};
}

// The facing edges are 3 - 1 - 1 = 1 m apart, and a gap of exactly 1 is still met. The height of 5
// is ignored.
TEST(Footprint, RectanglesOverlapOnlyWhenCloserThanTheGap) {
    const DressingFootprint square{.size = {2, 2}};
    const DressingFootprint neighbour{.center = {3, 5, 0}, .size = {2, 2}};
    EXPECT_FALSE(DressingOverlap(square, neighbour, 1));
    EXPECT_TRUE(DressingOverlap(square, neighbour, 1.01f));

    // Only the turned one's own axis tells these two apart.
    const DressingFootprint diamond{{2, 0, 2}, Yaw(45), {2, 2}};
    // On the square's axes the two overlap, as the diamond reaches down to 2 - 1.41 = 0.59. Along
    // the diagonal the centres are 2.83 apart but the reaches add up to only 1.41 + 1 = 2.41. Both
    // argument orders must find that axis.
    EXPECT_FALSE(DressingOverlap(square, diamond, 0));
    EXPECT_FALSE(DressingOverlap(diamond, square, 0));
}

TEST(Footprint, DistancesAreMeasuredFromTheTurnedOutline) {
    const DressingFootprint plank{{10, 0, 0}, Yaw(90), {2, 8}};  // x 6..14, z -1..1
    EXPECT_EQ(DressingDistance(plank, {13, 9, 0}), 0);
    // 3 m past the end and 4 m past the side make 5.
    EXPECT_NEAR(DressingDistance(plank, {17, 0, 5}), 5, 1e-4);
    // The segment crosses the plank with both ends outside, so checking the end points alone would
    // miss it.
    EXPECT_EQ(FootprintSegmentDistanceSquared(plank, {8, 0, -9}, {9, 0, 9}), 0);
    EXPECT_NEAR(FootprintSegmentDistanceSquared(plank, {0, 0, 3}, {20, 0, 3}), 4, 1e-4);
    EXPECT_NEAR(FootprintSegmentDistanceSquared(plank, {17, 0, 0}, {30, 0, 0}), 9, 1e-4);
}

TEST(Footprint, RoadClearanceCountsFromTheEdgeOfTheAsphalt) {
    const DressingFootprint shed{.center = {400, 0, 28}, .size = {2, 2}};  // 3 m from a 10 m route along z = 19
    EXPECT_TRUE(FootprintRoadClear(shed, 2.9f));
    EXPECT_FALSE(FootprintRoadClear(shed, 3.1f));
    EXPECT_TRUE(DressingRoadClear(shed));
    // Spans x 1814 to 1822; one end over water is enough to refuse it.
    EXPECT_FALSE(DressingRoadClear({.center = {1818, 0, 0}, .size = {8, 2}})) << "one end stands in the sea";
}

// The fixed seed makes a failing index repeatable. The gap varies so that the search has to look
// beyond the probe's own outline.
TEST(FootprintSet, FindsExactlyWhatTestingEveryFootprintFinds) {
    Random random(1);
    FootprintSet set;
    for (int i = 0; i < 80; ++i) set.Add(Scattered(random));
    for (int i = 0; i < 2000; ++i) {
        const DressingFootprint probe = Scattered(random);
        const float gap = random.Range(0, 4);
        const bool expected =
            std::ranges::any_of(set.All(), [&](const auto& other) { return DressingOverlap(probe, other, gap); });
        ASSERT_EQ(set.Overlaps(probe, gap), expected) << i;
    }
}

TEST(FootprintQueryGrid, WhatCannotBeIndexedMeetsEverything) {
    FootprintQueryGrid grid;
    grid.Add(DressingFootprint{.size = {100, 100}});
    grid.Add(DressingFootprint{.center = {9000, 0, 0}, .size = {2400, 1000}});
    grid.Add(DressingFootprint{.center = {500, 0, 0}, .size = {1, 1}});
    grid.Add(DressingFootprint{.center = {NAN, 0, 0}});

    // Index 1 begins at x = 7800, far from the query, yet is returned, as is the NaN centre at 3.
    // The small one at x = 500 is indexed and left out.
    EXPECT_THAT(grid.Query({.size = {60, 60}}, 0), ElementsAre(0, 1, 3));
    // Here the query itself, tilted or far out of range, cannot be placed in the grid, so all
    // indices come back.
    EXPECT_THAT(grid.Query({.rotation = Euler(10, 0, 0)}, 0), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(grid.Query(Vec3(1e30f)), ElementsAre(0, 1, 2, 3));
}

}  // namespace
}  // namespace lumora
