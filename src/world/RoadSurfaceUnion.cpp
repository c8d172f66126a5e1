/*
 * Lays convex footprints into a mesh without drawing any area twice: Add cuts away what earlier
 * footprints cover and draws only the rest. Order matters, since the earlier footprint keeps its
 * shape and the later one gives way, whatever their heights. Add and Covers both look up
 * candidates in cells_, whose indices must match the positions in footprints_, so the two are
 * filled together.
 */
#include "world/RoadSurfaceUnion.h"

namespace lumora {
namespace {

using Polygon = RoadSurfaceUnion::Polygon;

constexpr float AreaEpsilon = 0.0001f;  ///< Square metres.

// Signed by the winding, which Add stores so that corners may run either way round. Fewer than
// three points give 0.
float Area(const Polygon& points) {
    float twice = 0;
    for (std::size_t k = 2; k < points.size(); ++k) {
        twice += Cross(XZ(points[k - 1] - points[0]), XZ(points[k] - points[0]));
    }
    return twice / 2;
}

/// Not negative on the inner side of the edge from `a` to `b` of a polygon with that winding.
float Edge(Vec3 a, Vec3 b, Vec3 point, float winding) {
    return Cross(XZ(b - a), XZ(point - a)) * winding;
}

/// The part of a polygon on the inner side of an edge.
Polygon Clip(const Polygon& points, Vec3 a, Vec3 b, float winding) {
    Polygon kept;
    // Starting from the last corner includes the closing edge. The polygon must not be empty.
    Vec3 previous = points.back();
    float previousSide = Edge(a, b, previous, winding);
    for (const Vec3 point : points) {
        const float side = Edge(a, b, point, winding);
        if ((side >= 0) != (previousSide >= 0)) {
            // The signs differ, so the divisor is never zero: sides of 3 and -1 put the cut at 3 /
            // 4 of the way.
            kept.push_back(Lerp(previous, point, previousSide / (previousSide - side)));
        }
        if (side >= 0) kept.push_back(point);
        previous = point;
        previousSide = side;
    }
    return kept;
}

/// Appends the convex pieces of `subject` that lie outside `blocker`.
void Subtract(const Polygon& subject, const Polygon& blocker, float winding, std::vector<Polygon>& output) {
    std::vector<Polygon> pieces;
    Polygon shared = subject;
    // Each round splits off what lies outside one edge and carries on with the rest, so the pieces
    // never overlap. A 2 by 2 blocker centred in a 4 by 4 subject leaves pieces of 4, 3, 3 and 2,
    // together 16 - 4 = 12.
    for (std::size_t k = 0; k < blocker.size(); ++k) {
        const Vec3 a = blocker[k];
        const Vec3 b = blocker[(k + 1) % blocker.size()];
        Polygon outside = Clip(shared, a, b, -winding);
        if (std::abs(Area(outside)) >= AreaEpsilon) pieces.push_back(std::move(outside));
        shared = Clip(shared, a, b, winding);
        if (std::abs(Area(shared)) < AreaEpsilon) {
            // They only lie close. Cutting along the blocker's edges would leave needless slivers.
            output.push_back(subject);
            // The pieces gathered so far are dropped, as the whole subject has been output in
            // their place.
            return;
        }
    }
    std::ranges::move(pieces, std::back_inserter(output));
}

}  // namespace

void RoadSurfaceUnion::Add(const Polygon& footprint, float height, StreetMesh& mesh) {
    const float area = Area(footprint);
    if (std::abs(area) < AreaEpsilon) return;

    QueryBounds box = QueryBounds::Segment(footprint[0], footprint[1]);
    for (const Vec3 corner : footprint) box.Encapsulate(QueryBounds::Segment(corner, corner));

    std::vector<Polygon> pieces{footprint};
    for (const int index : cells_.Query(box)) {
        std::vector<Polygon> uncovered;
        const Footprint& earlier = footprints_[index];
        for (const Polygon& piece : pieces) Subtract(piece, earlier.corners, earlier.winding, uncovered);
        pieces = std::move(uncovered);
    }
    for (const Polygon& piece : pieces) mesh.Polygon(piece, height);

    // The whole footprint is stored, even when nothing of it was left to draw, so later cuts and
    // Covers see its full outline.
    footprints_.push_back({footprint, Sign(area)});
    cells_.Add(box);
}

bool RoadSurfaceUnion::Covers(Vec3 point) const {
    return std::ranges::any_of(cells_.Query(point), [&](int index) {
        const auto& [corners, winding] = footprints_[index];
        Vec3 previous = corners.back();
        for (const Vec3 corner : corners) {
            // A point on the outline counts as covered; written this way round, the test also
            // turns down NaN.
            if (!(Edge(previous, corner, point, winding) >= 0)) return false;
            previous = corner;
        }
        return true;
    });
}

}  // namespace lumora
