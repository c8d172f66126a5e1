#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Model.h"
#include "world/BuildingPlots.h"
#include "world/StreetNetwork.h"

/// What the added houses and the urban blocks have in common: a lot beside a road that turns its front to it.
namespace lumora {

class Ground;
struct WorldSite;

/// Gives a new lot its lit windows and its porch lantern.
using HouseLighting = std::function<void(const SettlementPlot& plot, bool farm)>;

/// A place beside a road.
struct RoadsideSpot {
    std::span<const Vec3> path;
    float distance = 0;  ///< Along the path.
    int side = 1;        ///< 1 to the right of the path's direction, -1 to the left.
};

/// A lot that may be built, and the street it would face.
struct LotCandidate {
    DressingFootprint outline;
    StreetPoint street;

    Vec3 Entrance() const { return outline.InFront(1.1f); }
    float StreetDistance() const { return FlatDistance(outline.center, street.point); }
};

/// Whether every lot of a district is sound, with a line of text on each.
struct DistrictReport {
    bool passed = false;
    std::string text;
};

/// A lot of that size with its front `setback` metres from the asphalt, turned to the street that is nearest to it.
LotCandidate ProposeLot(const StreetNetwork& streets, const RoadsideSpot& spot, Vec2 size, float setback);

/// Makes the lot's empty node, named `prefix` and then `name`, and registers its plot.
const SettlementPlot& OpenLot(WorldSite& site, const LotCandidate& lot, std::string_view prefix, std::string name);

/// A copy of the model with its own colliders switched off: one box on the lot stands in for them.
engine::Node& PlaceLotModel(const SettlementPlot& plot, const engine::Model& model, std::string name, Vec3 offset,
                            float scale);

/// Points from `door` to `kerb`, at most 1.5 m apart; those between them follow the ground.
std::vector<Vec3> AccessPath(const Ground& ground, Vec3 door, Vec3 kerb);

/// Whether the lot still stands with its collider on, faces its road and can be walked to from there.
bool LotUsable(const WorldSite& site, const SettlementPlot& plot, const engine::Component* collider);

/// The start of a lot's line in a `DistrictReport`, up to its size.
std::string DescribeLot(bool passed, const SettlementPlot& plot, std::string_view source);

}  // namespace lumora
