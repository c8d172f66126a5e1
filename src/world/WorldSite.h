#pragma once

#include <vector>

#include "engine/render/Environment.h"
#include "world/BuildingPlots.h"
#include "world/FacilitySurfaces.h"
#include "world/FloorPlan.h"
#include "world/Ground.h"
#include "world/InteractionPoints.h"
#include "world/People.h"
#include "world/StreetBatches.h"
#include "world/StreetNetwork.h"
#include "world/WorldActors.h"
#include "world/WorldKit.h"

namespace lumora {

/// What the builders and views of the village share: the tools, and the record of what stands where so far.
/// The root stands at the origin, so its space is the world's.
struct WorldSite {
    explicit WorldSite(engine::Node& root) : kit(root) {}
    WorldSite(const WorldSite&) = delete;
    WorldSite& operator=(const WorldSite&) = delete;

    WorldKit kit;
    FacilitySurfaces surfaces{kit.Materials()};
    Ground ground;
    InteractionPoints points{kit, ground};
    BuildingPlots plots;
    StreetNetwork streets{plots};
    StreetBatches batches{kit};
    People people{kit};
    WorldActors actors;

    std::vector<Vec3> housePlots;           ///< The centre of every house, in the order of building.
    std::vector<engine::NodeRef> interior;  ///< Roof groups, which the overview takes off.
    std::vector<engine::Enclosure> sealed;  ///< The buildings under those roofs, sealed while they are on.
    std::vector<engine::NodeRef> steam;     ///< Puffs over the cooking pots.
    FloorPlan kitchenPlan;                  ///< The kitchen's walls, as they are built.
    FloorPlan cooperativePlan;              ///< And the cooperative's.
};

}  // namespace lumora
