#pragma once

#include <functional>

#include "core/Sequence.h"
#include "world/Lots.h"

namespace lumora {

class StreetBuilder;

/// Where the village plants trees of its own, in x and z.
inline constexpr Vec2 VillageTrees[] = {{55, 15}, {-68, 21}, {17, 48}, {-92, -93}, {112, -66}, {-17, 92}, {44, -75}};

/// What the settlements need of the builders above them. Any of these may be empty.
struct SettlementBuilders {
    FacilityBuilders facilities;
    /// Gives a new house its look at night.
    std::function<void(const SettlementPlot& house)> houseLighting;
};

/// The district roads, the public lots with their interaction points, the houses, and last the finish of every street.
/// Throws `std::runtime_error` when a public building finds no lot.
Sequence BuildSettlementsIncrementally(WorldSite& site, StreetBuilder& streets, SettlementBuilders builders);

}  // namespace lumora
