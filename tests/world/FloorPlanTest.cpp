/*
 * Checks sight lines and walking routes on a floor plan made of one room with a single door. Sight
 * needs clearance from walls, and a route is a list of waypoints that leaves out its start, so the
 * tests carry the start along themselves when they check each leg.
 */
#include "world/FloorPlan.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

/// A room of 10 by 6 m whose one door, 2 m wide, opens north in the middle of its wall.
FloorPlan Room() {
    FloorPlan plan;
    const Vec3 corners[] = {{4, 0, 6}, {0, 0, 6}, {0, 0, 0}, {10, 0, 0}, {10, 0, 6}, {6, 0, 6}};
    // Five walls join the six corners in order. The last is not joined to the first, which leaves
    // the door between x = 4 and x = 6.
    for (std::size_t i = 0; i + 1 < std::size(corners); ++i) plan.AddWall(corners[i], corners[i + 1], 0.2f);
    return plan;
}

TEST(FloorPlan, SeesThroughADoorwayClearOfItsJambsAndGoesRoundToIt) {
    const FloorPlan plan = Room();
    EXPECT_TRUE(plan.InSight({5, 0, 3}, {5, 0, 9}));
    EXPECT_TRUE(plan.InSight({5, 0, 3}, {8, 0, 1}));
    EXPECT_FALSE(plan.InSight({2, 0, 3}, {2, 0, 9})) << "through the wall";
    EXPECT_FALSE(plan.InSight({4.2f, 0, 3}, {4.2f, 0, 9})) << "brushing the jamb";
    EXPECT_FALSE(plan.InSight({-0.3f, 0, 3}, {-0.3f, 0, 7})) << "along the outside of a wall, past its corner";

    // The waypoints are a spot 2 m outside the door, the middle of the door, then the goal.
    EXPECT_EQ(plan.ThroughOneDoor({5, 0, 9}, {8, 0, 1}), (Polyline{{5, 0, 8}, {5, 0, 6}, {8, 0, 1}}));
    EXPECT_FALSE(plan.ThroughOneDoor({5, 0, -3}, {8, 0, 1})) << "the door is not in sight from the south";

    const std::optional<Polyline> way = plan.Way({5, 0, -3}, {5, 0, 3}, {});
    ASSERT_TRUE(way);
    Vec3 from{5, 0, -3};
    bool throughTheDoor = false;
    for (const Vec3 point : *way) {
        EXPECT_TRUE(plan.InSight(from, point));
        // The leg must start beyond z = 6 and end before it, which also keeps the divisor above
        // zero. The crossing's x must lie within 0.65 m of the door's middle.
        throughTheDoor |=
            from.z > 6 && point.z < 6 && std::abs(Lerp(from.x, point.x, (from.z - 6) / (from.z - point.z)) - 5) < 0.65f;
        from = point;
    }
    EXPECT_TRUE(throughTheDoor);
    EXPECT_EQ(way->back(), Vec3(5, 0, 3));
    EXPECT_LT(WorldMapLayout::Length(*way), 28) << "round the nearer corner, not both";

    // Covers x -6 to -2 and z -4 to 10, so it blocks the straight line and forces a detour round
    // one end.
    const DressingFootprint shed{{-4, 0, 3}, NoRotation, {4, 14}};
    const std::optional<Polyline> round = plan.Way({-8, 0, 3}, {5, 0, 9}, std::span(&shed, 1));
    ASSERT_TRUE(round);
    for (Vec3 point = {-8, 0, 3}; const Vec3 next : *round) {
        EXPECT_GT(FootprintSegmentDistanceSquared(shed, point, next), 0);
        point = next;
    }
}

}  // namespace
}  // namespace lumora
