#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "ambient/PlacementTally.h"
#include "core/Sequence.h"
#include "engine/scene/Handle.h"
#include "world/FootprintQueryGrid.h"
#include "world/Solidity.h"

namespace lumora {

struct DressingArt;
struct WorldSite;

struct DressingPlacement {
    std::string id;
    Bounds bounds;
    DressingFootprint footprint;
};

/// The kind of soft thing that a prop of the catalogue is, if it is one.
std::optional<SoftKind> SoftDressing(std::string_view id);

/// The box around a footprint that reaches `height` above it.
Bounds StandingBounds(const DressingFootprint& footprint, float height);

/// The small things that stand about the village: where one is allowed, which there are, and their merged meshes.
class DressingProps {
public:
    explicit DressingProps(WorldSite& site) : site_(site) {}

    /// Takes stock of the catalogue's props and of the lots and large solids that they keep away from.
    void Prepare(std::span<const DressingArt> catalogue);

    /// Stands a prop on the ground at the point. False for an unknown id and for a place that is not allowed.
    bool PlaceDressing(std::string_view id, Vec3 point, float yaw, float scale = 1);

    /// Whether something may stand there: above the water, off roads, ways, buildings and other props, and not on a
    /// slope. Low plants, known by their id, may crowd closer.
    PlacementVerdict DressingAllowed(const Bounds& bounds, const DressingFootprint& footprint,
                                     std::string_view id) const;

    /// Moves a node into the sector of `center`, to be merged with the props there.
    void RegisterGardenObject(engine::Node& node, Vec3 center);

    /// Replaces what was placed and registered by one mesh for each sector and material, drawn as far as its sector. A
    /// prop keeps its node, undrawn, for the colliders on it.
    Sequence CombineVillageDressingIncrementally();

    std::span<const DressingPlacement> DressingPlacements() const { return dressingPlacements_; }
    int DressingMeshBatches() const { return dressingMeshBatches_; }

private:
    struct SectorProps {
        engine::NodeRef sector;
        std::vector<engine::NodeRef> nodes;
    };

    bool Crowded(const DressingFootprint& footprint, bool lowPlant) const;
    void Combine(const SectorProps& props);

    WorldSite& site_;
    std::map<std::string, const DressingArt*, std::less<>> dressingArt_;
    FootprintSet dressingBuildings_;
    std::vector<DressingPlacement> dressingPlacements_;
    FootprintQueryGrid dressingPlacementQueries_;
    std::vector<SectorProps> dressingChunks_;
    int dressingMeshBatches_ = 0;
};

}  // namespace lumora
