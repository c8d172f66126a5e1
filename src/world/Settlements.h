#pragma once

#include <functional>

#include "core/Sequence.h"
#include "world/Lots.h"

namespace lumora {

class StreetBuilder;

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
