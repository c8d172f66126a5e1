/*
 * Answers where a guard should walk next, on a closed loop of corners or along an open corridor of
 * segments. The two approach functions keep no state: they work out the place on the way afresh
 * from the current position, so a guard who was pushed aside simply gets a new next point. Places
 * on the loop are compared by arc, wrapped to the loop's length.
 */
#include "facilities/GuardRoutes.h"

#include <optional>

#include "facilities/FigureWalker.h"
#include "region/FacilityLayout.h"
#include "world/Footprint.h"

namespace lumora::GuardRoutes {
namespace {

constexpr auto& Loop = FacilityLayout::SecurityPerimeterRoute;
constexpr auto& Corridor = FacilityLayout::SecurityOfficeRoute;
constexpr int Corners = std::ssize(Loop);
constexpr float OnLoopPoint = 0.12f;
constexpr float OnCorridorPoint = 0.14f;

Vec3 CornerAfter(int corner) {
    // Wraps, so that the last corner is joined to the first and the loop is closed.
    return Loop[(corner + 1) % Corners];
}

/// `Corners` gives the whole loop.
float ArcOf(int corner) {
    float arc = 0;
    for (int i = 0; i < corner; ++i) arc += FlatDistance(Loop[i], CornerAfter(i));
    return arc;
}

float ArcAhead(float from, float to, int direction) {
    // On a loop of 100 m, from arc 90 to arc 10 is 20 m ahead in direction 1 and 80 m in direction
    // -1.
    return Repeat(direction > 0 ? to - from : from - to, PerimeterLength());
}

/// Of equally near segments the one closer to `preferred`, or else the earlier.
int OfficeSegment(Vec3 point, std::optional<int> preferred) {
    constexpr float Tie = 0.0001f;
    int nearest = 0;
    float least = Infinity;
    for (int i = 0; i + 1 < std::ssize(Corridor); ++i) {
        const float distance =
            Distance(XZ(point), ClosestPointOnSegment(XZ(point), XZ(Corridor[i]), XZ(Corridor[i + 1])));
        // At a joint of two segments both are equally near; the one closer to the goal spares a
        // walk back to the joint.
        const bool winsTie = preferred && std::abs(i - *preferred) < std::abs(nearest - *preferred);
        if (distance < least - Tie || (distance <= least + Tie && winsTie)) {
            nearest = i;
            least = distance;
        }
    }
    return nearest;
}

}  // namespace

float PerimeterLength() {
    static const float length = ArcOf(Corners);
    return length;
}

Vec3 PerimeterPoint(float arc) {
    arc = Repeat(arc, PerimeterLength());
    for (int i = 0; i < Corners; ++i) {
        const float length = FlatDistance(Loop[i], CornerAfter(i));
        if (arc <= length) return Lerp(Loop[i], CornerAfter(i), arc / length);
        arc -= length;
    }
    // Reached when rounding leaves a trace of arc beyond the last side, which ends at the first
    // corner.
    return Loop.front();
}

LoopPlace PerimeterProjection(Vec3 point) {
    LoopPlace nearest{Vec3(Infinity)};
    for (int i = 0; i < Corners; ++i) {
        const Vec3 candidate = FromXZ(ClosestPointOnSegment(XZ(point), XZ(Loop[i]), XZ(CornerAfter(i))), Loop[i].y);
        if (FlatDistance(point, candidate) >= FlatDistance(point, nearest.point)) continue;
        // The end of the last side has the arc of the whole loop, which is wrapped to 0.
        nearest = {candidate, Repeat(ArcOf(i) + FlatDistance(Loop[i], candidate), PerimeterLength())};
    }
    return nearest;
}

int NextPerimeterWaypoint(float arc, int direction) {
    int next = 0;
    float least = Infinity;
    for (int i = 0; i < Corners; ++i) {
        const float ahead = ArcAhead(arc, ArcOf(i), direction);
        // A corner just passed is nearly a whole loop ahead and loses to the others by itself.
        if (ahead <= OnLoopPoint || ahead >= least) continue;
        next = i;
        least = ahead;
    }
    return next;
}

bool InsideRulo(Vec3 point) {
    const Vec2 offset = XZ(point - FacilityLayout::RuloCenter);
    const Vec2 half = FacilityLayout::RuloSize / 2.f;
    return std::abs(offset.x) < half.x && offset.y >= -half.y && offset.y < half.y;
}

bool CrossesRulo(Vec3 start, Vec3 end) {
    return FootprintSegmentDistanceSquared(KitchenFootprint().Grown(FigureWalker::BodyRadius), start, end) <= 0;
}

Vec3 PerimeterApproach(Vec3 current, Vec3 target) {
    const LoopPlace from = PerimeterProjection(current);
    const LoopPlace to = PerimeterProjection(target);
    if (FlatDistance(current, from.point) > OnLoopPoint) return from.point;
    if (FlatDistance(current, to.point) <= OnLoopPoint) return target;

    const int direction = ArcAhead(from.arc, to.arc, 1) <= ArcAhead(from.arc, to.arc, -1) ? 1 : -1;
    const int corner = NextPerimeterWaypoint(from.arc, direction);
    // The centimetre of slack lets a target that projects onto the corner itself count as before
    // it.
    const bool beforeCorner =
        ArcAhead(from.arc, to.arc, direction) <= ArcAhead(from.arc, ArcOf(corner), direction) + 0.01f;
    return beforeCorner ? to.point : Loop[corner];
}

Vec3 OfficeApproach(Vec3 current, Vec3 target) {
    const int goal = OfficeSegment(target, std::nullopt);
    // From segment 0 to goal 2 this gives point 1, then point 2 once within 0.14 m of point 1, and
    // then the target. On the way back it gives point 2, then point 1.
    for (int segment = OfficeSegment(current, goal); segment != goal; segment += segment < goal ? 1 : -1) {
        const Vec3 segmentEnd = Corridor[segment < goal ? segment + 1 : segment];
        if (FlatDistance(current, segmentEnd) > OnCorridorPoint) return segmentEnd;
    }
    return target;
}

}  // namespace lumora::GuardRoutes
