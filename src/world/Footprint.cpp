/*
 * Measures points, segments and rectangles against rectangles that lie turned on the ground. Most
 * tests first move the other shape into the rectangle's own frame, where the rectangle is a box
 * around the origin and half its size is all they need. The road check gathers the straight
 * stretches once, lets a grid pick those near a footprint and settles each by its exact distance.
 */
#include "world/Footprint.h"

#include "region/FacilityLayout.h"
#include "region/WorldMapLayout.h"
#include "world/FootprintQueryGrid.h"

namespace lumora {
namespace {

float OutsideDistanceSquared(Vec2 local, Vec2 half) {
    return LengthSquared(glm::max(glm::abs(local) - half, Vec2(0)));
}

bool SegmentMeetsBox(Vec2 start, Vec2 span, Vec2 half) {
    // The segment is start + t * span, and each axis narrows the stretch of t inside the box. From
    // x = -3 with a span of 6 and a half size of 1, t runs from 1/3 to 2/3. An empty stretch means
    // a miss, a single t a touch.
    float entry = 0;
    float exit = 1;
    for (int axis = 0; axis < 2; ++axis) {
        // With hardly any span along an axis the division is useless: the segment either stays
        // within the box's range there or misses it.
        if (std::abs(span[axis]) < 1e-6f) {
            if (std::abs(start[axis]) > half[axis]) return false;
            continue;
        }
        const float first = (-half[axis] - start[axis]) / span[axis];
        const float second = (half[axis] - start[axis]) / span[axis];
        entry = std::max(entry, std::min(first, second));
        exit = std::min(exit, std::max(first, second));
    }
    return entry <= exit;
}

/// The straight stretches of every road.
class RoadFootprints {
public:
    RoadFootprints() {
        int index = 0;
        for (const Polyline& road : WorldMapLayout::AllRoadPaths()) {
            const float halfWidth = WorldMapLayout::NetworkRoadWidth(index++) / 2;
            const Polyline corners = WorldMapLayout::Corners(road);
            for (std::size_t i = 1; i < corners.size(); ++i) {
                segments_.push_back({corners[i - 1], corners[i], halfWidth});
                // Entry numbers of the grid serve as indices into the segments, so the two must be
                // added in step.
                grid_.Add(QueryBounds::Segment(corners[i - 1], corners[i]).Expanded(halfWidth));
            }
        }
    }

    bool Clear(const DressingFootprint& footprint, float margin) const {
        return std::ranges::none_of(grid_.Query(footprint, margin), [&](int index) {
            const RoadFootprintSegment& road = segments_[index];
            return FootprintSegmentDistanceSquared(footprint, road.start, road.end) < Square(margin + road.halfWidth);
        });
    }

private:
    struct RoadFootprintSegment {
        Vec3 start;
        Vec3 end;
        float halfWidth;
    };

    std::vector<RoadFootprintSegment> segments_;
    FootprintQueryGrid grid_;
};

}  // namespace

DressingFootprint KitchenFootprint() {
    return {FacilityLayout::RuloCenter, NoRotation, FacilityLayout::RuloSize};
}

DressingFootprint DressingRect(const Bounds& bounds) {
    return {bounds.Center(), NoRotation, XZ(bounds.Size())};
}

DressingFootprint StripFootprint(Vec3 from, Vec3 to, float width) {
    return {(from + to) / 2.f, Yaw(YawOf(to - from)), {width, FlatDistance(from, to)}};
}

DressingFootprint DensityAccessFootprint(Vec3 entrance, Vec3 road) {
    return StripFootprint(entrance, road, 2.4f);
}

DressingFootprint ApronFootprint(const DressingFootprint& building) {
    // A strip 2.5 m deep with its middle 1.55 m out reaches from 0.3 to 2.8 m before the front,
    // and 0.7 m past each side.
    return {building.InFront(1.55f), building.rotation, {building.size.x + 1.4f, 2.5f}};
}

float DressingDistance(const DressingFootprint& footprint, Vec3 point) {
    return std::sqrt(OutsideDistanceSquared(footprint.ToLocal(point), footprint.size / 2.f));
}

float DressingDepth(const DressingFootprint& footprint, Vec3 point) {
    const Vec2 local = footprint.ToLocal(point);
    return std::min(footprint.size.x / 2 - std::abs(local.x), footprint.size.y / 2 - std::abs(local.y));
}

bool DressingOverlap(const DressingFootprint& a, const DressingFootprint& b, float gap) {
    const Vec3 axes[] = {a.rotation * Axis::Right, a.rotation * Axis::Forward, b.rotation * Axis::Right,
                         b.rotation * Axis::Forward};
    const float sizes[] = {a.size.x, a.size.y, b.size.x, b.size.y};
    const Vec3 offset = Flat(b.center - a.center);
    // Rectangles are apart once one of the four side directions separates them. For two aligned 2
    // m squares with centres 3 m apart the reach is 2 plus the gap: a gap of 0.5 is kept, one of
    // 1.5 is not.
    for (const Vec3 axis : axes) {
        float reach = gap;
        for (int side = 0; side < 4; ++side) reach += sizes[side] / 2 * std::abs(Dot(axis, axes[side]));
        if (std::abs(Dot(offset, axis)) >= reach) return false;
    }
    return true;
}

float FootprintSegmentDistanceSquared(const DressingFootprint& footprint, Vec3 start, Vec3 end) {
    const Vec2 from = footprint.ToLocal(start);
    const Vec2 to = footprint.ToLocal(end);
    const Vec2 half = footprint.size / 2.f;
    if (SegmentMeetsBox(from, to - from, half)) return 0;

    // Without a crossing, the nearest pair of points includes an end of the segment or a corner of
    // the rectangle.
    float nearest = std::min(OutsideDistanceSquared(from, half), OutsideDistanceSquared(to, half));
    for (const Vec2 corner : {half, -half, Vec2(half.x, -half.y), Vec2(-half.x, half.y)}) {
        nearest = std::min(nearest, LengthSquared(corner - ClosestPointOnSegment(corner, from, to)));
    }
    return nearest;
}

bool FootprintRoadClear(const DressingFootprint& footprint, float roadsideMargin) {
    static const RoadFootprints roads;
    // A negative margin larger than a road's half width would turn positive when squared.
    return roads.Clear(footprint, std::max(roadsideMargin, 0.f));
}

bool DressingRoadClear(const DressingFootprint& footprint) {
    if (!FootprintRoadClear(footprint, 2.3f)) return false;
    for (const float x : {-1, 0, 1}) {
        for (const float z : {-1, 0, 1}) {
            if (WorldMapLayout::IsWater(Flat(footprint.Point(x, z)))) return false;
        }
    }
    return true;
}

}  // namespace lumora
