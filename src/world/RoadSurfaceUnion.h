#pragma once

#include <vector>

#include "world/FootprintQueryGrid.h"
#include "world/StreetMesh.h"

namespace lumora {

/// The area that one layer of the streets has paved so far. Streets that cross share one surface instead of stacking
/// two that would flicker: the earlier one keeps the shared area.
class RoadSurfaceUnion {
public:
    /// Convex, in either winding; heights are ignored.
    using Polygon = std::vector<Vec3>;

    /// Appends to `mesh` whatever of the footprint is not paved yet.
    void Add(const Polygon& footprint, float height, StreetMesh& mesh);

    /// Whether the point lies over the paved area, edges included.
    bool Covers(Vec3 point) const;

private:
    struct Footprint {
        Polygon corners;
        float winding;  ///< The sign of its area.
    };

    std::vector<Footprint> footprints_;
    FootprintQueryGrid cells_;
};

}  // namespace lumora
