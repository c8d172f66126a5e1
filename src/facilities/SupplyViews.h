#pragma once

#include <map>
#include <optional>
#include <vector>

#include "facilities/MealViews.h"
#include "facilities/SupplyFloorZone.h"
#include "facilities/SupplyModels.h"
#include "facilities/WarehouseStockView.h"

namespace lumora {

class DrivenVan;
class PositionResolver;
class SupplyParcelView;

/// The way of the ingredients, from the cooperative's table over the van to the warehouse, and the places where a
/// carried parcel may be put down. It only reads the rules.
class SupplyViews {
public:
    static constexpr int CooperativeVisibleSupplies = 9;

    SupplyViews(WorldSite& site, const PositionResolver& positions, const DrivenVan& driving)
        : site_(site), positions_(positions), driving_(driving), models_(site) {}

    /// Builds the fixed fittings once the van stands; later calls do nothing.
    void InitializeSupplyFacilities(const ReadyMealDisplay& packingRoom);
    /// Shows parcels, stock and meals; needs the fittings. Cheap when nothing changed.
    void SyncSupplies(const Simulation& sim);

    /// Null when there is none.
    SupplyParcelView* GetSupplyView(int id) const;
    int SupplyViewCount() const { return static_cast<int>(supplyViews_.size()); }

    /// The cooperative's hand-over table.
    Vec3 SupplyPickupPosition() const;
    /// The middle of the load zone behind the van.
    Vec3 VehicleSupplyDropPosition() const;
    /// The van as it is drawn now, its doors open or shut, in its own unscaled space.
    Bounds DrawnVanBounds() const;

    // Both accept somewhat more than the zone that is drawn.

    bool IsVehicleSupplyDrop(Vec3 point) const;
    static bool IsWarehouseSupplyDrop(Vec3 point);

    void SetSupplyDropHighlights(bool vehicle, bool warehouse);

private:
    struct SupplyDoor {
        engine::NodeRef leaf;
        Quat closed;
        float angle;  ///< Of opening, about its own vertical.
    };

    void FindDoors();
    void BuildHandOverTable();
    void BuildVanFittings();
    void BuildWarehouseFittings();

    void RemoveStaleViews(const Simulation& sim);
    SupplyParcelView& ViewOf(const SupplyParcel& parcel);
    void PlaceAtCooperative(SupplyParcelView& view, int place) const;
    void PlaceInVan(SupplyParcelView& view, int place, bool behindMeals) const;
    bool DoorsOpen(const Simulation& sim) const;

    WorldSite& site_;
    const PositionResolver& positions_;
    const DrivenVan& driving_;
    SupplyModels models_;
    std::map<int, engine::Handle<SupplyParcelView>> supplyViews_;  // by parcel id
    bool suppliesInitialized_ = false;

    engine::NodeRef cooperativeSupplyRoot_;
    CountCaption<2> cooperativeSupplyCaption_;

    VanCargoSpace cargo_;
    float vanParcelSpacing_ = 0;  ///< Across, from middle to middle (metres).
    std::vector<SupplyDoor> supplyVanDoors_;
    engine::NodeRef vehicleSupplyRoot_;
    engine::NodeRef vehicleSupplyBoard_;
    CountCaption<3> vehicleSupplyCaption_;
    std::optional<SupplyFloorZone> vehicleSupplyZone_;

    std::optional<SupplyFloorZone> warehouseSupplyZone_;
    std::optional<WarehouseStockView> stock_;
    std::optional<MealViews> meals_;
};

}  // namespace lumora
