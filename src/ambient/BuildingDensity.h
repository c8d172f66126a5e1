#pragma once

#include <array>

#include "ambient/LotSiteClearance.h"
#include "core/Random.h"
#include "core/Sequence.h"

namespace lumora {

struct DressingPlacement;

/// A house or farm building of the catalogue, measured at scale 1.
struct BuildingDensityArt {
    std::string id;
    engine::ModelPtr model;
    Vec2 footprint{0};  ///< Along the road and away from it.
    float height = 0;
    bool farm = false;
};

struct BuildingDensityLot {
    const SettlementPlot& plot;
    std::string sourceId;
    bool farm = false;
    int area = 0;
    float height = 0;
    float uniformScale = 1;
    engine::Handle<engine::Component> collider;
};

/// The houses and farms that line the roads beyond the settlement's own. Without their catalogue there are none.
class BuildingDensity {
public:
    /// Area 0 is the village; areas 1 to 3 are the regions of the three outer schools.
    static constexpr int AreaCount = 4;

    struct AreaCounts {
        int houses = 0;
        int farms = 0;

        int Of(bool farm) const { return farm ? farms : houses; }
    };

    BuildingDensity(WorldSite& site, LotSiteClearance& clearance) : site_(site), clearance_(clearance) {}

    /// Only the first run builds anything. The same catalogue always gives the same lots.
    Sequence BuildBuildingDensityIncrementally(HouseLighting lighting = {});

    /// `props` is the dressing that has been placed since.
    DistrictReport ValidateBuildingDensity(std::span<const DressingPlacement> props) const;

    std::span<const BuildingDensityLot> DensityLots() const { return densityLots_; }
    const std::array<AreaCounts, AreaCount>& DensityAreaCounts() const { return counts_; }
    bool BuildingDensityCatalogAvailable() const { return densityCatalogAvailable_; }
    const PlacementTally& Tally() const { return tally_; }

private:
    using Models = std::span<const BuildingDensityArt>;

    /// The models are all houses or all farms.
    Sequence PopulateDensityIncrementally(std::vector<RoadsideSpot> sites, Models models, int area, Random& random);
    bool TryLot(const RoadsideSpot& spot, float setback, const BuildingDensityArt& art, float scale, int area);
    void AddDensityLot(const BuildingDensityArt& art, int area, float scale, const LotCandidate& lot);
    void BuildDensityFrontage(const SettlementPlot& plot, float roadHalfWidth);
    bool Sound(const BuildingDensityLot& lot, std::span<const DressingPlacement> props) const;

    WorldSite& site_;
    LotSiteClearance& clearance_;
    HouseLighting lighting_;
    std::vector<BuildingDensityLot> densityLots_;
    std::array<AreaCounts, AreaCount> counts_;
    PlacementTally tally_;
    bool densityBuilt_ = false;
    bool densityCatalogAvailable_ = false;
};

}  // namespace lumora
