#pragma once

#include <array>

#include "facilities/CountCaption.h"
#include "facilities/Kitchen.h"
#include "facilities/VanCargoSpace.h"

namespace lumora {

class Simulation;

/// The cooked food: trays on the packing table, boxes on the trolley, and portion boxes at the back of the van.
class MealViews {
public:
    MealViews(WorldSite& site, ReadyMealDisplay packingRoom, const VanCargoSpace& cargo);

    /// `showBoard` is for the board behind the van.
    void SyncMeals(const Simulation& sim, bool showBoard);

private:
    static constexpr int VanBoxCount = 6;

    void InitializeVehicleMeals(WorldSite& site, const VanCargoSpace& cargo);
    void SyncPackingRoom(const Simulation& sim);
    void SyncVan(const Simulation& sim);

    ReadyMealDisplay packingRoom_;
    CountCaption<3> packingCaption_;
    std::array<engine::NodeRef, VanBoxCount> vehicleMealBoxes_;
    std::array<engine::Handle<engine::WorldText>, VanBoxCount> vehicleMealLabels_;
    engine::NodeRef vehicleMealBoard_;
    CountCaption<2> vehicleMealCaption_;
};

}  // namespace lumora
