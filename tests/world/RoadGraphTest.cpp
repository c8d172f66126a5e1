/*
 * Builds small road networks from polylines and checks the routes found on them: which way is
 * taken, when two roads count as joined and how far from a road a trip may begin or end. Expected
 * paths are compared point for point, so they also pin which crossings show up as corners.
 */
#include "world/RoadGraph.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

Polyline Line(std::initializer_list<Vec2> points) {
    Polyline line;
    for (const Vec2 point : points) line.push_back(FromXZ(point));
    return line;
}

TEST(RoadGraph, TakesTheShortWayOverCrossingsAndOverlaps) {
    const RoadGraph graph(std::vector{
        Line({{0, 0}, {100, 0}, {100, 50}, {0, 50}}),
        Line({{20, -10}, {20, 60}}),
        Line({{10, 50}, {-30, 50}}),
    });
    // Both ends snap to the nearest road and lose their height. By the crossing at x = 20 the way
    // is 10 + 50 + 40 = 100 m, against 240 m round by x = 100. The overlap of two roads adds its
    // ends, (10, 50) and (0, 50), as points.
    EXPECT_EQ(graph.Path({30, 7, -3}, {-20, 0, 55}), Line({{30, 0}, {20, 0}, {20, 50}, {10, 50}, {0, 50}, {-20, 50}}));
    EXPECT_EQ(graph.Path({75, 0, 1}, {80, 0, 49}), Line({{75, 0}, {100, 0}, {100, 50}, {80, 50}}));
    EXPECT_EQ(graph.Path({40, 0, 2}, {60, 0, -2}), Line({{40, 0}, {60, 0}}));
}

TEST(RoadGraph, JoinsARoadThatEndsWithinTwoCentimetres) {
    const auto connected = [](float gap) {
        const RoadGraph graph(std::vector{Line({{0, 0}, {100, 0}}), Line({{50, gap}, {50, 80}})});
        return !graph.Path({0, 0, 0}, {50, 0, 70}).empty();
    };
    EXPECT_TRUE(connected(0.015f));
    EXPECT_FALSE(connected(0.05f));
}

TEST(RoadGraph, HasNoPathFromFarOffTheRoads) {
    const RoadGraph graph(std::vector<Polyline>{Line({{0, 0}, {100, 0}})});
    // The reach is 90 m inclusive, and it holds for the start as well as the goal.
    EXPECT_FALSE(graph.Path({0, 0, 90}, {50, 0, 0}).empty());
    EXPECT_TRUE(graph.Path({0, 0, 91}, {50, 0, 0}).empty());
    EXPECT_TRUE(graph.Path({0, 0, 0}, {50, 0, 91}).empty());
}

}  // namespace
}  // namespace lumora
