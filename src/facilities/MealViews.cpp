/*
 * Shows the simulation's meal counts as trays and boxes that are built once and then switched on
 * or off. The constructor takes over the packing room's display and builds the van's boxes, labels
 * and board under the van's node, so they travel with it. SyncMeals then updates both places, and
 * the captions double as change detectors: when Show returns false, the props are left as they
 * are.
 */
#include "facilities/MealViews.h"

#include "core/Numbers.h"
#include "facilities/FacilitySigns.h"
#include "rules/Simulation.h"
#include "text/PlayerTextViews.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::MealsWorldCopy;

constexpr int PortionsPerReadyBox = 20;
constexpr int MinimumPortionsPerVanBox = 10;

int BoxesFor(int portions, int perBox) {
    // Rounds up, so a part-filled box still counts: 21 portions at 20 per box need 2 boxes, 0 need
    // none. Dividing as integers would lose the remainder.
    return CeilToInt(static_cast<double>(portions) / perBox);
}

/// Shows the first `visible` and hides the rest.
void SetMealViews(std::span<const engine::NodeRef> views, int visible) {
    // A count above the number of views shows them all, and zero or less hides them all.
    for (const engine::NodeRef& view : views) view->SetActive(visible-- > 0);
}

}  // namespace

MealViews::MealViews(WorldSite& site, ReadyMealDisplay packingRoom, const VanCargoSpace& cargo)
    : packingRoom_(std::move(packingRoom)), packingCaption_(*packingRoom_.readyMealCaption) {
    InitializeVehicleMeals(site, cargo);
}

void MealViews::InitializeVehicleMeals(WorldSite& site, const VanCargoSpace& cargo) {
    const FacilityParts load(site, site.actors.van->CreateChild("Muatan makanan di mobil"));
    const float lowest = cargo.boxTruck ? 1.05f : cargo.bounds.min.y + 0.94f;
    for (int i = 0; i < VanBoxCount; ++i) {
        // Two boxes to a layer, left and right, filled from the bottom: box 5 is on layer 2, 0.54
        // above the lowest.
        const int layer = i / 2;
        const Vec3 stack = cargo.FromRear({i % 2 == 0 ? -0.39 : 0.39, 0, 0.43});
        const FacilityParts box = load.Group("Kotak makanan di mobil", WithY(stack, lowest + layer * 0.27f));
        box.Add({
            {"Kotak porsi makanan", {0, 0, 0}, {0.72, 0.23, 0.62}, "E6DBC0"},
            {"Tutup kotak makanan", {0, 0.12, 0}, {0.75, 0.035, 0.65}, "F5F1DF"},
            {"Label porsi makanan", {0, 0, -0.318}, {0.52, 0.12, 0.012}, "2F7869"},
        });
        vehicleMealLabels_[i] = SupplySign(site.kit, "", {0, 0, -0.328}, 0.021f, "FFFCEB", box.Parent());
        vehicleMealBoxes_[i] = box.Parent();
        box.Parent().SetActive(false);
    }

    const FacilityParts board = load.Group("Papan muatan makanan mobil", cargo.FromRear({0, 2.66, -0.16}));
    board.Add({board.Parent().Name(), {0, 0, 0}, {1.8, 0.28, 0.035}, "2F7869"});
    vehicleMealCaption_ = CountCaption<2>(SupplySign(site.kit, "", {0, 0, -0.025}, 0.019f, "FFFCEB", board.Parent()));
    vehicleMealBoard_ = board.Parent();
    vehicleMealBoard_->SetActive(!cargo.boxTruck);
}

void MealViews::SyncMeals(const Simulation& sim, bool showBoard) {
    SyncPackingRoom(sim);
    SyncVan(sim);
    vehicleMealBoard_->SetActive(showBoard);
}

void MealViews::SyncPackingRoom(const Simulation& sim) {
    // The props below depend on these three counts alone. A prop that used another number would
    // have to pass it to Show as well, or it would go stale.
    if (!packingCaption_.Show(Copy::Prepared, sim.Prepared(), sim.Packing(), sim.Packed())) return;
    SetMealViews(packingRoom_.readyMealTrays, sim.Prepared() + sim.Packing());
    SetMealViews(packingRoom_.readyMealBoxes, BoxesFor(sim.Packed(), PortionsPerReadyBox));
}

void MealViews::SyncVan(const Simulation& sim) {
    const int portions = sim.Cargo();
    if (!vehicleMealCaption_.Show(Copy::Cargo, portions, sim.VehicleCapacity())) return;

    // A capacity of 100 gives 17 per box, so 40 portions show as 17, 17 and 6. A capacity of 30
    // would give 5, which the minimum raises to 10.
    const int perBox = std::max(MinimumPortionsPerVanBox, BoxesFor(sim.VehicleCapacity(), VanBoxCount));
    SetMealViews(vehicleMealBoxes_, BoxesFor(portions, perBox));
    for (int i = 0; i < VanBoxCount; ++i) {
        vehicleMealLabels_[i]->SetText(Copy::Box(Clamp(portions - i * perBox, 0, perBox)));
    }
}

}  // namespace lumora
