/*
 * Turns a region level into a service range, and a school into road metres and courier seconds,
 * with the routes measured once on first use.
 */
#include "region/DeliveryRegions.h"

#include "core/Numbers.h"
#include "region/WorldMapLayout.h"

namespace lumora::DeliveryRegions {
namespace {

constexpr int VillageRoundTripSeconds = 24;
constexpr double CourierMetresPerSecond = 10;
constexpr int HandOverSeconds = 8;

// Entry i belongs to school i, so the map's routes must keep school order and number no more than
// SchoolCount.
std::array<int, SchoolCount> MeasureRoutes() {
    std::array<int, SchoolCount> metres{};
    // Summing 4 m segments overshoots a whole length by a hair, which would cost a whole metre.
    std::ranges::transform(WorldMapLayout::Routes(), metres.begin(),
                           [](const Polyline& route) { return CeilToInt(WorldMapLayout::Length(route) - 0.01); });
    return metres;
}

}  // namespace

int ServiceRange(int level) {
    return Ranges[Clamp(level, 1, MaxLevel) - 1];
}

int RoadDistance(int school) {
    static const auto distances = MeasureRoutes();
    return IsSchool(school) ? distances[school] : 0;
}

// A 1000 m route takes 2 * 1000 / 10 + 8 = 208 seconds; schools of level 1 take a flat 24.
int RoundTripSeconds(int school) {
    if (RequiredLevel(school) == 1) return VillageRoundTripSeconds;
    return CeilToInt(2 * RoadDistance(school) / CourierMetresPerSecond) + HandOverSeconds;
}

}  // namespace lumora::DeliveryRegions
