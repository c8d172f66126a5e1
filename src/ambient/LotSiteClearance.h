#pragma once

#include "ambient/PlacementTally.h"
#include "ambient/RoadsideLot.h"
#include "world/FootprintQueryGrid.h"

namespace lumora {

struct GroundSurvey {
    bool clear = false;
    float spread = 0;  ///< Between the highest and the lowest point that was measured.
};

/// The paved strip before an added house.
DressingFootprint CourtyardFootprint(const DressingFootprint& house);
/// The room that an urban block needs for its paved strip.
DressingFootprint ForecourtFootprint(const DressingFootprint& block);

/// The tests that an added house or an urban block must pass before it is built. Each runs from cheap to costly.
class LotSiteClearance {
public:
    /// What a lot and its paving keep from the asphalt: the sidewalk and a little more.
    static constexpr float RoadsideMargin = 2.3f;

    explicit LotSiteClearance(const WorldSite& site) : site_(site) {}

    /// Each notes where trees, rice fields and dykes lie, the first time it is called.
    void CacheDensityLandscape();
    void CacheUrbanLandscapeFootprints();
    void ReleaseUrbanLandscape() { urbanExistingLandscape_ = {}; }
    const FootprintSet& DensityLandscape() const { return densityLandscape_; }

    PlacementVerdict DensitySiteClear(const LotCandidate& lot) const;
    /// Whether the footprint leaves free the ways and aprons of all lots but `ignore`, and the kitchen's surroundings.
    bool DensityExistingAccessClear(const DressingFootprint& footprint, const SettlementPlot* ignore = nullptr) const;
    /// Off the roads but near a street, dry and level.
    GroundSurvey DensityGroundClear(const DressingFootprint& footprint) const;

    PlacementVerdict UrbanSiteClear(const LotCandidate& lot) const;
    /// Off the roads, dry and level.
    GroundSurvey UrbanGroundAndRoadClear(const DressingFootprint& footprint) const;

private:
    bool AccessClear(const DressingFootprint& footprint) const;
    bool CourtyardClear(const DressingFootprint& courtyard) const;
    bool ForecourtClear(const DressingFootprint& forecourt) const;
    bool NearStreet(Vec3 point) const;
    /// Whether something solid stands over the footprint between the two heights above the ground.
    bool Occupied(const DressingFootprint& footprint, float from, float to) const;

    const WorldSite& site_;
    FootprintSet densityLandscape_;
    FootprintSet urbanExistingLandscape_;
    bool densityLandscapeCached_ = false;
    bool urbanLandscapeCached_ = false;
};

}  // namespace lumora
