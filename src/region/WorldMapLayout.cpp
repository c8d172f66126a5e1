/*
 * Lays out the region's roads, river, lake and coast from fixed control points and derives the
 * ground height from them. The road network is one list, with service routes first, then lanes,
 * then district roads, and the accessors cut it by position. Roads, shorelines and their bounding
 * boxes are built on first use and kept, so the spans handed out stay valid. Height combines it
 * all: water is decided first, then rolling land is flattened near places and roads, and finally
 * banks and coast are lowered.
 */
#include "region/WorldMapLayout.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "core/Random.h"
#include "region/DeliveryRegions.h"

namespace lumora::WorldMapLayout {
namespace {

// These counts cut up the list from CreateRoadNetwork. A lane added there must be counted here, or
// the district roads shift: at present 4 single lanes, 5 along x and 7 along z make 16.
constexpr int RouteCount = 5;
constexpr int LaneCount = 16;
constexpr int RoadsPerDistrict = 3;
constexpr float WaterBed = -3;
constexpr float RiverBankReach = 42;  ///< How far beyond the water's edge the ground starts to sink.

// The second coordinate of a control point is z; everything is laid out at height 0.
Polyline OnGround(std::initializer_list<Vec2> points) {
    Polyline line;
    for (const Vec2 point : points) line.emplace_back(point.x, 0, point.y);
    return line;
}

Polyline Road(std::initializer_list<Vec2> controls) {
    return Grid(OnGround(controls));
}

/// Every route leaves the depot southward onto the first lane.
Polyline ServiceRoute(int school, std::initializer_list<Vec2> turns) {
    Polyline controls{Depot, {-5, 0, -7}};
    for (const Vec3 turn : OnGround(turns)) controls.push_back(turn);
    controls.push_back(RegionalSchool(school));
    return Grid(controls);
}

// Adds RoadsPerDistrict roads per school, in school order, because DistrictRoadPaths finds them by
// multiplication. The straight lane past the school must stay first, as DistrictLane returns the
// front one.
std::vector<Polyline> CreateDistrictRoads() {
    std::vector<Polyline> roads;
    for (int school = FirstDistrict; school <= LastDistrict; ++school) {
        const float x = RegionalSchool(school).x;
        const float z = RegionalSchool(school).z;
        roads.push_back(Road({{x - 96, z}, {x + 96, z}}));
        roads.push_back(Road({{x - 96, z}, {x - 96, z + 80}, {x + 96, z + 80}, {x + 96, z}}));
        roads.push_back(Road({{x - 96, z + 40},
                              {x + 96, z + 40},
                              {x + 96, z + 80},
                              {x + 48, z + 80},
                              {x + 48, z},
                              {x - 48, z},
                              {x - 48, z + 80}}));
    }
    return roads;
}

// The order is part of the contract: the five service routes by school number, then the lanes,
// then the district roads.
std::vector<Polyline> CreateRoadNetwork() {
    std::vector<Polyline> roads{
        ServiceRoute(0, {{74, -7}}),
        ServiceRoute(1, {{-61, -7}}),
        ServiceRoute(2, {{11, -7}, {11, 19}, {690, 19}}),
        ServiceRoute(3, {{-225, -7}, {-225, -700}, {-1040, -700}}),
        ServiceRoute(4, {{11, -7}, {11, 19}, {642, 19}, {642, 1040}, {1410, 1040}}),
        Road({{-225, -7}, {160, -7}}),
        Road({{-34, -7}, {-34, 45}, {-85, 45}}),
        Road({{-225, 65}, {160, 65}}),
        Road({{11, 19}, {160, 19}}),
    };
    for (const int z : {125, 185, -82, -135, -185}) roads.push_back(Road({{-225, z}, {160, z}}));
    for (const int x : {-225, -155, -85, 11, 94, 160, -120}) roads.push_back(Road({{x, -185}, {x, 185}}));
    for (Polyline& road : CreateDistrictRoads()) roads.push_back(std::move(road));
    return roads;
}

Polyline LakeOutline() {
    constexpr int Sides = 64;
    Polyline shore;
    for (int i = 0; i < Sides; ++i) {
        const float angle = static_cast<float>(i) / Sides * 2 * Pi;
        // The factor stays between 0.79 and 1.21, so the shore reaches at most about 248 from the
        // centre in x and 168 in z. The quick rejections in InsideLake and Height rely on that.
        const float radius = 1 + 0.13f * std::sin(3 * angle + 0.7f) + 0.08f * std::cos(5 * angle);
        shore.push_back(LakeCenter + Vec3(205 * radius * std::cos(angle), 0, 139 * radius * std::sin(angle)));
    }
    // Repeating the first point closes the ring, so the distance and inside tests also see the
    // last edge.
    shore.push_back(shore.front());
    return shore;
}

// The clamp keeps the result between a and b. The lower bound on the divisor makes a segment of no
// length yield a instead of dividing by zero.
Vec3 ProjectOnSegment(Vec3 p, Vec3 a, Vec3 b) {
    const Vec3 span = b - a;
    return a + span * Clamp01(glm::dot(p - a, span) / std::max(glm::dot(span, span), 0.001f));
}

/// A piece of a line with its box in the ground plane, so that pieces which cannot be nearest are never measured.
struct Stretch {
    // The line must not be empty. `points` has to stay declared ahead of `min` and `max`, since
    // members are initialised in declaration order and both read it.
    explicit Stretch(Polyline line) : points(std::move(line)), min(points.front()), max(points.front()) {
        for (const Vec3 point : points) {
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }

    bool Within(Vec3 p, float reach) const {
        return p.x >= min.x - reach && p.x <= max.x + reach && p.z >= min.z - reach && p.z <= max.z + reach;
    }

    Polyline points;
    Vec3 min;
    Vec3 max;
};

// The best distance so far becomes the reach for the next box, so more stretches are skipped as it
// shrinks. The result never exceeds `ceiling`; getting `ceiling` back means that nothing is nearer
// than that.
float Clearance(Vec3 p, std::span<const Stretch> stretches, float ceiling) {
    float nearest = ceiling;
    for (const Stretch& stretch : stretches) {
        if (stretch.Within(p, nearest)) nearest = std::min(nearest, DistanceTo(p, stretch.points));
    }
    return nearest;
}

std::vector<Stretch> RoadBounds() {
    std::vector<Stretch> stretches;
    // Corners removes the points Grid put into straight runs, which leaves far fewer segments to
    // measure.
    for (const Polyline& road : AllRoadPaths()) stretches.emplace_back(Corners(road));
    return stretches;
}

std::vector<Stretch> RiverBounds() {
    constexpr std::ptrdiff_t SegmentsPerStretch = 20;
    const Polyline& river = River();
    std::vector<Stretch> stretches;
    for (std::ptrdiff_t first = 0; first + 1 < std::ssize(river); first += SegmentsPerStretch) {
        // Neighbouring stretches share a point: 0 to 20, then 20 to 40. Without the extra one, the
        // segment joining them would belong to neither.
        const std::ptrdiff_t end = std::min(first + SegmentsPerStretch + 1, std::ssize(river));
        stretches.emplace_back(Polyline(river.begin() + first, river.begin() + end));
    }
    return stretches;
}

/// The land before anything is levelled: rolling ground, and hills toward the north and the west.
float Relief(float x, float z) {
    // Noise below 8/26, about 0.31, gives flat ground here. The hills below grow from z 500 to
    // 1700 and from x -850 to -1900.
    const float base = std::max(0.0f, 26 * PerlinNoise(0.00065f * x + 8, 0.00065f * z + 11) - 8);
    const float hills = PerlinNoise(0.0012f * x + 23, 0.0012f * z + 5);
    return base + hills * hills * (230 * SmoothStep((z - 500) / 1200) + 125 * SmoothStep((x + 850) / -1050));
}

/// 1 in the village, in the districts and along the roads, falling to 0 around them.
float Flatness(Vec3 p) {
    // The village is fully level within 155 of the origin and the effect ends at 225; districts go
    // from 135 to 200 and roads from 32 to 85. Taking the largest keeps overlaps from exceeding 1.
    float flatness = 1 - SmoothStep((glm::length(p) - 155) / 70);
    for (int school = FirstDistrict; school <= LastDistrict; ++school) {
        flatness = std::max(flatness, 1 - SmoothStep((glm::distance(p, RegionalSchool(school)) - 135) / 65));
    }
    // The ceiling of 85 is 32 + 53, the distance where the road's effect ends, so a capped
    // clearance gives exactly 0.
    return std::max(flatness, 1 - SmoothStep((RoadClearance(p, 85) - 32) / 53));
}

}  // namespace

std::span<const Polyline> AllRoadPaths() {
    static const std::vector<Polyline> roads = CreateRoadNetwork();
    return roads;
}

std::span<const Polyline> Routes() {
    return AllRoadPaths().first(RouteCount);
}

std::span<const Polyline> Lanes() {
    return AllRoadPaths().subspan(RouteCount, LaneCount);
}

std::span<const Polyline> DistrictRoads() {
    return AllRoadPaths().subspan(RouteCount + LaneCount);
}

const Polyline& River() {
    static const Polyline river = Smooth(OnGround({{-1530, -2000},
                                                   {-1450, -1530},
                                                   {-1110, -1280},
                                                   {-820, -1030},
                                                   {-860, -660},
                                                   {-650, -420},
                                                   {-570, -160},
                                                   {-660, 80},
                                                   {-890, 300},
                                                   {-1090, 540},
                                                   {-1150, 910},
                                                   {-900, 1300},
                                                   {-670, 1610},
                                                   {-750, 2000}}),
                                         15);
    return river;
}

const Polyline& Lake() {
    static const Polyline lake = LakeOutline();
    return lake;
}

const Polyline& DistrictLane(int school) {
    return DistrictRoadPaths(school).front();
}

// `school` must lie between FirstDistrict and LastDistrict; the village schools have no such
// roads.
std::span<const Polyline> DistrictRoadPaths(int school) {
    return DistrictRoads().subspan(RoadsPerDistrict * (school - FirstDistrict), RoadsPerDistrict);
}

Vec3 RegionalSchool(int school) {
    return Vec3(DeliveryRegions::SchoolX[school], 0, DeliveryRegions::SchoolZ[school]);
}

float PrimaryRoadWidth(int route) {
    return route < FirstDistrict ? 8 : 10;
}

// `index` counts through AllRoadPaths: 0 to 4 are routes, 5 to 20 lanes, and the rest district
// roads.
float NetworkRoadWidth(int index) {
    if (index < RouteCount) return PrimaryRoadWidth(index);
    return index < RouteCount + LaneCount ? LocalRoadWidth : DistrictRoadWidth;
}

Polyline Grid(std::span<const Vec3> controls) {
    if (controls.empty()) return {};
    Polyline line{controls.front()};
    for (std::size_t i = 1; i < controls.size(); ++i) {
        const Vec3 from = controls[i - 1];
        const Vec3 span = controls[i] - from;
        // Points end up at most 4 m apart: a 10 m span takes 3 steps of 3.33 m. The control point
        // itself is then added, so rounding cannot shift it.
        const int steps = static_cast<int>(std::ceil(glm::length(span) * 0.25f));
        for (int step = 1; step < steps; ++step) line.push_back(from + span * (static_cast<float>(step) / steps));
        line.push_back(controls[i]);
    }
    return line;
}

// A Catmull-Rom curve: it passes through the controls, and the end controls stand in for their
// missing neighbours. Steps are counted on the straight distance, so a bend may space points
// slightly wider than `spacing`, which must be above 0.
Polyline Smooth(std::span<const Vec3> controls, float spacing) {
    if (controls.empty()) return {};
    const int last = static_cast<int>(controls.size()) - 1;
    Polyline line{controls.front()};
    for (int i = 0; i < last; ++i) {
        const Vec3 p0 = controls[std::max(i - 1, 0)];
        const Vec3 p1 = controls[i];
        const Vec3 p2 = controls[i + 1];
        const Vec3 p3 = controls[std::min(i + 2, last)];
        const Vec3 quadratic = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
        const Vec3 cubic = 3.0f * p1 - p0 - 3.0f * p2 + p3;
        const int steps = std::max(2, static_cast<int>(std::ceil(glm::distance(p1, p2) / spacing)));
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            line.push_back(0.5f * (2.0f * p1 + (p2 - p0) * t + quadratic * (t * t) + cubic * (t * t * t)));
        }
    }
    return line;
}

Polyline Corners(std::span<const Vec3> path) {
    Polyline corners;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const bool inner = i > 0 && i + 1 < path.size();
        // Drops an inner point when the direction turns by less than about 0.8 degrees there. The
        // ends always stay.
        if (inner && glm::dot(Normalized(path[i] - path[i - 1]), Normalized(path[i + 1] - path[i])) > 0.9999f) continue;
        corners.push_back(path[i]);
    }
    return corners;
}

float Length(std::span<const Vec3> route) {
    float length = 0;
    for (std::size_t i = 1; i < route.size(); ++i) length += glm::distance(route[i - 1], route[i]);
    return length;
}

// Needs at least one point. With legs of 10 and 5, distance 12 lies 2 into the second leg; a
// negative distance gives the start and 20 gives the end.
Vec3 Along(std::span<const Vec3> route, float distance, Vec3* tangent) {
    float remaining = std::max(distance, 0.0f);
    for (std::size_t i = 1; i < route.size(); ++i) {
        const Vec3 span = route[i] - route[i - 1];
        const float length = glm::length(span);
        // The last segment takes whatever remains, and the clamp below then stops at its end.
        if (remaining <= length || i + 1 == route.size()) {
            if (tangent) *tangent = Normalized(span);
            return route[i - 1] + span * Clamp01(remaining / std::max(length, 0.001f));
        }
        remaining -= length;
    }
    if (tangent) *tangent = {0, 0, 1};
    return route.front();
}

// Compares squares and takes one root at the end. A path of fewer than two points has no segment
// and gives a huge distance.
float DistanceTo(Vec3 p, std::span<const Vec3> path) {
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec3 offset = p - ProjectOnSegment(p, path[i - 1], path[i]);
        nearest = std::min(nearest, glm::dot(offset, offset));
    }
    return std::sqrt(nearest);
}

Vec3 ClosestPoint(Vec3 p, std::span<const Vec3> path, Vec3* tangent) {
    Vec3 closest = path.front();
    Vec3 direction{0, 0, 1};
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec3 candidate = ProjectOnSegment(p, path[i - 1], path[i]);
        const float squared = glm::dot(p - candidate, p - candidate);
        // On a tie the earlier segment wins, so at a corner the tangent is that of the segment
        // leading into it.
        if (squared < nearest) {
            nearest = squared;
            closest = candidate;
            direction = path[i] - path[i - 1];
        }
    }
    if (tangent) *tangent = Normalized(direction);
    return closest;
}

float RoadClearance(Vec3 p, float ceiling) {
    static const std::vector<Stretch> roadBounds = RoadBounds();
    // Roads lie at height 0, so the height of p is dropped to measure across the ground alone.
    return Clearance({p.x, 0, p.z}, roadBounds, ceiling);
}

float RiverClearance(Vec3 p, float ceiling) {
    static const std::vector<Stretch> riverBounds = RiverBounds();
    return Clearance(p, riverBounds, ceiling);
}

// Stays between 25 and 71, as the waves add or take at most 23.
float RiverWidth(float z) {
    return 48 + 14 * std::sin(0.0021f * z) + 9 * std::cos(0.005f * z);
}

// Stays between 1580 and 1910.
float CoastX(float z) {
    return 1745 + 105 * std::sin(0.0018f * z + 0.8f) + 60 * std::sin(0.0045f * z);
}

bool InsideLake(Vec3 p) {
    if (std::abs(p.x - LakeCenter.x) > 300 || std::abs(p.z - LakeCenter.z) > 200) return false;
    const Polyline& shore = Lake();
    bool inside = false;
    for (std::size_t i = 1; i < shore.size(); ++i) {
        const Vec3 q = shore[i - 1];
        const Vec3 r = shore[i];
        // Counts the shore edges crossed going toward +x; an odd number means inside. The first
        // test also rules out level edges, so the division never meets zero, and a corner shared
        // by two edges is not counted twice.
        if ((q.z > p.z) != (r.z > p.z) && p.x < q.x + (r.x - q.x) * (p.z - q.z) / (r.z - q.z)) inside = !inside;
    }
    return inside;
}

bool IsWater(Vec3 p) {
    if (p.x > CoastX(p.z)) return true;
    const float halfRiver = RiverWidth(p.z) / 2;
    // Half the width serves as the ceiling too: a result equal to it means the river is no nearer,
    // hence the strict comparison.
    return RiverClearance(p, halfRiver) < halfRiver || InsideLake(p);
}

float Height(float x, float z) {
    const Vec3 p{x, 0, z};
    const float halfRiver = RiverWidth(z) / 2;
    // One query serves both the water test and the bank. The ceiling lies just past the bank's far
    // end, where the ground no longer sinks.
    const float fromRiver = RiverClearance(p, halfRiver + RiverBankReach + 1);
    const float coast = CoastX(z);
    if (x > coast || fromRiver < halfRiver || InsideLake(p)) return WaterBed;

    float height = Relief(x, z) * (1 - Flatness(p));
    // Full up to 4 beyond the water's edge and gone at 42, pulling the ground to -1.5. It comes
    // after the flattening, so roads near the river sink as well.
    const float bank = 1 - SmoothStep(InverseLerp(halfRiver + 4, halfRiver + RiverBankReach, fromRiver));
    height += (-1.5f - height) * bank;
    // The shore lies within about 248 of the centre, so the circle of 280 holds its whole 22 m
    // margin and spares other points the edge-by-edge measurement. Ground is capped at 1.5 here,
    // never raised.
    if (glm::distance(p, LakeCenter) < 280 && DistanceTo(p, Lake()) < 22) height = std::min(height, 1.5f);
    // The slope starts 65 before the coast and is aimed 10 beyond it, so the land has covered
    // 65/75 of the ramp where the sea bed takes over.
    if (x > coast - 65) height += (WaterBed - height) * SmoothStep(InverseLerp(coast - 65, coast + 10, x));
    return height;
}

}  // namespace lumora::WorldMapLayout
