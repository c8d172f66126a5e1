/*
 * Records streets and settles, by distance, angle and width, what may be laid or stood upon beside
 * them. StreetDecorationClear samples a strip and passes each sample to RoadPaintClear, which
 * holds it against the other nearby streets through InTheWay. An answer counts only the streets
 * added so far, so a strip approved early may be in the way of a street added later.
 */
#include "world/StreetNetwork.h"

namespace lumora {
namespace {

using WorldMapLayout::ClosestPoint;
using WorldMapLayout::DistanceTo;

constexpr float UnpaintedDepotRadius = 28;

/// Something that is to go on or beside a street.
struct RoadSpot {
    const StyledRoad& road;
    Vec3 point;
    Vec3 center;  ///< The nearest point of the street's centre line.
    Vec3 tangent;
    RoadBand band;
    float halfWidth;
};

/// Of two streets on the same ground the wider keeps its markings, and of equal ones the earlier.
bool Dominates(const StyledRoad& other, const StyledRoad& road) {
    // Exactly one of two recorded streets dominates, since indices differ: of two 6 m streets with
    // indices 2 and 5, the first wins. Without the tie-break, both or neither would keep their
    // paint.
    return std::abs(other.width - road.width) <= 0.001f ? other.index < road.index : other.width > road.width;
}

bool InTheWay(const StyledRoad& other, const RoadSpot& spot) {
    Vec3 otherTangent;
    const float fromOther = Distance(spot.point, ClosestPoint(spot.point, other.corners, &otherTangent));
    // Negative over the other asphalt: 2 m from the middle of a 6 m street gives -1.
    const float beyondEdge = fromOther - other.width / 2;
    const float centersApart = DistanceTo(spot.center, other.corners);
    const float alignment = std::abs(Dot(spot.tangent, otherTangent));  // 1 parallel, 0 crossing
    const float meanWidth = (other.width + spot.road.width) / 2;

    if (spot.band == RoadBand::Sidewalk) {
        // Holds whatever the widths. A kerb 0.12 m wide has a half width of 0.06, so its middle
        // must stay 0.14 m off the other asphalt.
        if (beyondEdge < spot.halfWidth + (spot.halfWidth >= 0.1f ? 0.25f : 0.08f)) return true;
    } else {
        // 0.985 is the cosine of about 10 degrees. Where a 6 m and a 4 m street meet more steeply
        // than that, paint stops once the centre lines are within 5 + 4 = 9 m.
        const bool atJunction = alignment < 0.985f && centersApart < meanWidth + 4;
        const bool onItsSurface = spot.band == RoadBand::EdgeLine && centersApart > 0.15f && beyondEdge < 0.12f;
        if (atJunction || onItsSurface) return true;
    }
    if (other.width > spot.road.width && beyondEdge < -0.12f) return true;

    // What follows binds the weaker street alone, so that one set of markings survives where two
    // streets share their ground.
    if (!Dominates(other, spot.road)) return false;
    const bool runsOver = alignment > 0.97f && centersApart < 0.7f;
    const bool runsAlongside = alignment > 0.9f && centersApart < meanWidth + 2;
    return runsOver || (spot.band == RoadBand::CenterLine && runsAlongside);
}

}  // namespace

StyledRoad& StreetNetwork::Add(const Polyline& path, float width, bool local) {
    // A deque keeps references to its elements valid when it grows at the end, so the street
    // returned here can be held while others are added.
    StyledRoad& road = styledRoads_.emplace_back();
    road.index = static_cast<int>(styledRoads_.size()) - 1;
    road.path = path;
    road.corners = WorldMapLayout::Corners(path);
    road.width = width;
    road.local = local;
    for (const Vec3 point : path) road.bounds.Include(Bounds::Around(point, {width + 12, 0, width + 12}));
    return road;
}

StreetPoint StreetNetwork::NearestStreet(Vec3 point) const {
    constexpr float Tie = 0.0001f;  // square metres
    StreetPoint nearest{point};
    float best = Infinity;
    for (const StyledRoad& road : styledRoads_) {
        StreetPoint candidate{.halfWidth = road.width / 2};
        candidate.point = ClosestPoint(point, road.corners, &candidate.tangent);
        const float squared = LengthSquared(point - candidate.point);
        // The first street replaces the default, as `best` starts at infinity. After that a street
        // must be clearly nearer, or about as near and wider.
        if (squared < best - Tie || (squared <= best + Tie && candidate.halfWidth > nearest.halfWidth)) {
            nearest = candidate;
            best = squared;
        }
    }
    return nearest;
}

bool StreetNetwork::OnDriveableRoad(Vec3 position, float margin) const {
    return std::ranges::any_of(styledRoads_, [&](const StyledRoad& road) {
        return road.Near(position) && DistanceTo(Flat(position), road.corners) <= road.width / 2 + margin;
    });
}

bool StreetNetwork::RoadPaintClear(const StyledRoad& road, Vec3 point, Vec3 tangent, RoadBand band,
                                   float halfWidth) const {
    const RoadSpot spot{road, point, ClosestPoint(point, road.corners), tangent, band, halfWidth};
    if (band == RoadBand::Sidewalk) {
        // The same test decides where pavement may go, so it can't ask for pavement until the
        // street's finish is done; otherwise no strip could ever be laid.
        if (road.sidewalksReady && !road.pavement.Contains(point)) return false;
        if (plots_.BuildingWithin(point, halfWidth + 0.2f)) return false;
    } else if (Distance(spot.center, WorldMapLayout::Depot) < UnpaintedDepotRadius) {
        return false;
    }
    return std::ranges::none_of(styledRoads_, [&](const StyledRoad& other) {
        // The street is told from the others by address, so `road` must be the stored record; a
        // copy would be tested against its own original.
        return &other != &road && other.Near(point) && InTheWay(other, spot);
    });
}

bool StreetNetwork::StreetDecorationClear(const StyledRoad& road, Vec3 a, Vec3 b, float width, RoadBand band) const {
    if (FlatDistance(a, b) < 0.01f) return false;
    const bool sidewalk = band == RoadBand::Sidewalk;
    const Vec3 direction = Normalized(Flat(b - a));
    // On a 2 m step the samples lie 0.5 m apart, on a 4 m dash 1 m.
    for (const float fraction : {0.f, 0.25f, 0.5f, 0.75f, 1.f}) {
        const Vec3 sample = Lerp(a, b, fraction);
        if (!RoadPaintClear(road, sample, direction, band, width / 2)) return false;
        if (sidewalk && WorldMapLayout::IsWater(sample)) return false;
    }
    if (!sidewalk) return true;

    // Samples leave gaps between them, so a sidewalk or kerb is also tested as a whole footprint.
    const DressingFootprint strip = StripFootprint(a, b, width);
    return FootprintRoadClear(strip, width < 0.2f ? 0.08f : 0.14f) && !plots_.OverlapsBuilding(strip, 0.2f);
}

bool StreetNetwork::IsPedestrianSidewalkPoint(Vec3 point, float radius) const {
    constexpr float HalfSidewalk = WorldMapLayout::SidewalkWidth / 2;
    if (WorldMapLayout::IsWater(Flat(point)) || plots_.PedestrianInsideBuilding(point, radius)) return false;

    bool onSidewalk = false;
    for (const StyledRoad& road : styledRoads_) {
        if (!road.Near(point)) continue;
        Vec3 tangent;
        const float beyondEdge =
            FlatDistance(point, ClosestPoint(Flat(point), road.corners, &tangent)) - road.width / 2;
        // Coming too close to one carriageway settles it, even if another street's sidewalk has
        // already matched. That is why the loop doesn't stop at the first match.
        if (beyondEdge < radius + 0.1f) return false;
        // The band shrinks by the walker's radius, so that the whole body fits: at 0.3 m the
        // centre may stray from the sidewalk's middle by half its width less 0.28 m.
        const bool inBand = std::abs(beyondEdge - WorldMapLayout::SidewalkOffset) <= HalfSidewalk - radius + 0.02f;
        onSidewalk |= inBand && RoadPaintClear(road, point, tangent, RoadBand::Sidewalk, HalfSidewalk);
    }
    return onSidewalk;
}

}  // namespace lumora
