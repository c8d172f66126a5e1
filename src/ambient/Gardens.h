#pragma once

#include "ambient/DressingProps.h"
#include "core/Random.h"

namespace lumora {

struct VillageGardenBed {
    std::string title;
    Bounds bounds;
    DressingFootprint footprint;
    bool edged = false;  ///< Soil within a kerb whose outer edge is the footprint's; otherwise a paved surface.
};

/// The paved corners and planted beds among the village's props. An area's own height is ignored.
class Gardens {
public:
    Gardens(WorldSite& site, DressingProps& props) : site_(site), props_(props) {}

    /// A flat surface; an edged one is soil within a kerb. False where props are not allowed or a surface lies already.
    bool CreateGardenSurface(std::string_view title, std::string_view color, bool edged, DressingFootprint area);
    /// An edged surface with two rows of plants along its length.
    void CreateGardenBed(std::string_view title, Random& random, const DressingFootprint& area);

    /// Whether any surface comes closer to the footprint than `gap`.
    bool Overlaps(const DressingFootprint& footprint, float gap) const { return outlines_.Overlaps(footprint, gap); }
    std::span<const VillageGardenBed> GardenBeds() const { return gardenBeds_; }
    const PlacementTally& Tally() const { return tally_; }

private:
    void LayKerb(const DressingFootprint& area);

    WorldSite& site_;
    DressingProps& props_;
    std::vector<VillageGardenBed> gardenBeds_;
    FootprintSet outlines_;
    PlacementTally tally_;
};

}  // namespace lumora
