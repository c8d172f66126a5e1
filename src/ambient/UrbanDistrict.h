#pragma once

#include <optional>

#include "ambient/LotSiteClearance.h"
#include "core/Sequence.h"

namespace lumora {

/// Where a block may stand.
struct UrbanSite {
    RoadsideSpot spot;
    float height = 0;   ///< What the block should reach.
    float setback = 0;  ///< From the asphalt to its front.
};

/// A model scaled for a site.
struct UrbanModel {
    engine::ModelPtr model;
    Bounds bounds;      ///< Before scaling.
    Vec2 footprint{0};  ///< After scaling, like `height`.
    float scale = 1;
    float height = 0;
};

struct UrbanBuildingLot {
    const SettlementPlot& plot;
    std::string sourceModel;
    float height = 0;
    float uniformScale = 1;
    engine::Handle<engine::Component> collider;
};

/// Twelve chosen sites on the two nearer service routes, then sites spread over the outer lanes and district roads.
std::vector<UrbanSite> CreateUrbanSites();

/// Scales a model toward the target height. Nothing for one that is missing, squat, or would be distorted by it.
std::optional<UrbanModel> TryUrbanModel(const engine::ModelPtr& model, float targetHeight);

/// The apartment and office blocks outside the village core. Without their catalogue there are none.
class UrbanDistrict {
public:
    static constexpr int UrbanLotTarget = 54;

    UrbanDistrict(WorldSite& site, LotSiteClearance& clearance) : site_(site), clearance_(clearance) {}

    /// Only the first run builds anything.
    Sequence BuildUrbanDistrictIncrementally(HouseLighting lighting = {});

    DistrictReport ValidateUrbanDistrict() const;

    std::span<const UrbanBuildingLot> UrbanLots() const { return urbanLots_; }
    bool UrbanCatalogAvailable() const { return urbanCatalogAvailable_; }
    const PlacementTally& Tally() const { return tally_; }

private:
    Sequence FillSite(const UrbanSite& site, std::span<const engine::ModelPtr> models, TimeSlice& slice);
    bool TryLot(const UrbanSite& site, float shift, const UrbanModel& model);
    void AddUrbanLot(const UrbanModel& model, const LotCandidate& lot);
    void Pave(const SettlementPlot& plot, float roadHalfWidth);

    WorldSite& site_;
    LotSiteClearance& clearance_;
    HouseLighting lighting_;
    std::vector<UrbanBuildingLot> urbanLots_;
    PlacementTally tally_;
    bool urbanDistrictBuilt_ = false;
    bool urbanCatalogAvailable_ = false;
};

}  // namespace lumora
