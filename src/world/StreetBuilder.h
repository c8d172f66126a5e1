#pragma once

#include <string_view>

#include "core/Sequence.h"
#include "region/WorldMapLayout.h"
#include "world/RoadSurfaceUnion.h"

namespace lumora {

struct WorldSite;

/// Lays the streets of one world.
class StreetBuilder {
public:
    explicit StreetBuilder(WorldSite& site) : site_(site) {}

    /// Records the street and lays its verge and asphalt wherever no earlier street has. A path of fewer than two
    /// points makes none.
    void BuildStreet(std::string_view name, const Polyline& path, float width, bool local);

    /// Adds sidewalks and kerbs to every street, and paint to the service routes. They give way to other streets and to
    /// lots, so this comes after both; they show after the next flush of the street batches.
    Sequence BuildStreetFinishIncrementally();

private:
    WorldSite& site_;
    RoadSurfaceUnion vergeUnion_;
};

}  // namespace lumora
