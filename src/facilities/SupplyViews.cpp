/*
 * Keeps the scene in step with the supply records: one view per parcel, on the cooperative's table
 * or in the van, along with captions, van doors and drop zones. InitializeSupplyFacilities() must
 * run first, as it measures the van into cargo_ and creates the fittings that SyncSupplies()
 * fills. Each sync drops stale views, then walks the parcels in order, creating missing views and
 * giving each a place by its rank at its location, and last sets the doors, boards, stock and
 * meals. The remaining methods serve the carrying of a parcel: they find its view, name the
 * pick-up and drop points and test and light the zones.
 */
#include "facilities/SupplyViews.h"

#include <utility>

#include <fmt/format.h>

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "facilities/DrivenVan.h"
#include "facilities/FacilitySigns.h"
#include "facilities/SupplyParcelView.h"
#include "facilities/Vans.h"
#include "facilities/ViewTools.h"
#include "region/FacilityLayout.h"
#include "region/WorldMapLayout.h"
#include "rules/Simulation.h"
#include "text/PlayerTextViews.h"
#include "world/PositionResolver.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::SuppliesWorldCopy;
using FacilityLayout::ReceivingPoint;

constexpr float DoorOpeningDistance = 8;
constexpr float ParcelLayerHeight = 0.56f;
constexpr float VanParcelScale = 0.64f;
/// Across the van, from one parcel's middle to its neighbour's, unless a package is drawn wider than that allows.
constexpr float VanParcelSpacing = 0.66f;
/// Left between the widest packages that stand side by side in the van (metres).
constexpr float VanParcelGap = 0.02f;
/// From a zone's middle to its lettering, which so stays clear of the arrows.
constexpr Vec3 ZoneSignOffset{0, 0.015f, -0.48f};

struct DoorName {
    std::string_view name;
    float angle;
};

// Degrees from the shut pose. The two leaves of a pair have opposite signs, so they swing apart.
constexpr DoorName DoorNames[] = {
    {"SM_Veh_Car_Van_Door_l", -110},
    {"SM_Veh_Car_Van_Door_r", 110},
    {"RULO_BoxDoor_l", 110},
    {"RULO_BoxDoor_r", -110},
};

/// `offset` is measured from the middle of the zone's floor.
bool WithinDropZone(Vec3 offset, float halfWidth) {
    // The height range lets a point count while it is still well above the floor, up to 2.35 m, or
    // slightly below it.
    return std::abs(offset.x) <= halfWidth && std::abs(offset.z) <= VanCargoSpace::LoadZoneHalfDepth &&
           offset.y >= -0.2f && offset.y <= 2.35f;
}

bool EmployeesHandlingVan(const Simulation& sim) {
    return std::ranges::any_of(sim.State().employees, [](const EmployeeState& employee) {
        return employee.working && HandlesCargo(employee.job);
    });
}

void Shelve(SupplyParcelView& view, engine::Node& parent, Vec3 position, float scale) {
    engine::Node& package = view.Owner();
    // The parent changes when a parcel passes between table and van. The pose is local and set in
    // full afterwards, so nothing of the old place remains.
    if (package.Parent() != &parent) package.SetParent(parent);
    package.SetLocalPose(position, NoRotation, Vec3(scale));
}

}  // namespace

// Fittings

void SupplyViews::InitializeSupplyFacilities(const ReadyMealDisplay& packingRoom) {
    if (std::exchange(suppliesInitialized_, true)) return;
    // Comes before the fittings, since the load zone, the board and the meal views take their
    // places from cargo_. The van must exist by now.
    cargo_ = {positions_.VehicleBounds(site_.actors.van), site_.actors.van->GetBelow<RuloTruckBody>() != nullptr};
    FindDoors();
    BuildHandOverTable();
    BuildVanFittings();
    BuildWarehouseFittings();
    meals_.emplace(site_, packingRoom, cargo_);

    // Two parcels stand side by side in the van, and a slot fits every package there is: the cool box's handles make
    // it wider than the usual spacing leaves room for.
    float widest = 0;
    for (const Ingredient kind : AllIngredients) {
        widest = std::max(widest, models_.PackageBounds(kind).Size().x * VanParcelScale);
    }
    // The cool box's handles reach 0.54 to either side, so it is 1.08 * 0.64 = 0.691 wide in the
    // van. With the gap that makes 0.711, which wins over the usual 0.66.
    vanParcelSpacing_ = std::max(VanParcelSpacing, widest + VanParcelGap);
}

void SupplyViews::FindDoors() {
    site_.actors.van->Visit([&](engine::Node& node) {
        // The rotation found now is kept as the shut pose, so the doors must be shut when this
        // runs.
        const auto* door = std::ranges::find(DoorNames, node.Name(), &DoorName::name);
        if (door != std::end(DoorNames)) supplyVanDoors_.push_back({node, node.LocalRotation(), door->angle});
    });
    // Open, a leaf stands out beside the van's back, where the van's own box does not reach: it stops the owner itself.
    for (const SupplyDoor& door : supplyVanDoors_) {
        engine::Node& leaf = *door.leaf;
        // Measured in the leaf's own space, so the collider swings along with the leaf. A leaf
        // that draws nothing gets none.
        const Bounds drawn = engine::MeshBoundsBelow(leaf, leaf);
        if (!drawn.Empty()) leaf.Add<engine::BoxCollider>(drawn.Center(), drawn.Size());
    }
}

void SupplyViews::BuildHandOverTable() {
    constexpr auto Name = "Belanjaan di teras Koperasi";
    const SettlementPlot* lot = site_.plots.FindFacility(PlayerText::WorldCopy::KopdesSign);
    // Without the cooperative's plot, or before its structure stands, the table goes to the shop's
    // place on the map instead.
    engine::Node& table = lot && lot->structure ? lot->structure->CreateChild(Name, {-3.75, 0.2, -8.05})
                                                : site_.kit.Root().CreateChild(Name, WorldMapLayout::Shop);
    FacilityParts(site_, table)
        .Add({
            {"Meja serah belanjaan", {0, 0.19, 0}, {2.4, 0.34, 0.9}, "AD8057"},
            {"Permukaan serah belanjaan", {0, 0.38, 0}, {2.48, 0.06, 0.94}, "DCE3E6"},
            {"Papan ambil belanjaan", {0, 2.43, 0.38}, {2.48, 0.54, 0.045}, "2F7869"},
        });
    SupplySign(site_.kit, "Ambil belanjaan", {0, 2.54, 0.345}, 0.028f, "FFFCEB", table);
    cooperativeSupplyCaption_ = CountCaption<2>(SupplySign(site_.kit, "", {0, 2.32, 0.345}, 0.021f, "FFFCEB", table));
    cooperativeSupplyRoot_ = table;
}

void SupplyViews::BuildVanFittings() {
    WorldKit& kit = site_.kit;
    engine::Node& van = *site_.actors.van;
    vehicleSupplyRoot_ = van.CreateChild("Muatan bahan di mobil");

    const Vec2 zoneSize(std::max(2.4f, cargo_.bounds.Size().x + 0.4f), 2.2f);
    // The zone is a child of the van and moves with it, so IsVehicleSupplyDrop() can test points
    // in the van's space.
    vehicleSupplyZone_.emplace(kit, "Area muat bahan mobil", van, cargo_.DropPoint(), zoneSize);
    SupplySign(kit, "Muat bahan", ZoneSignOffset, 0.036f, "F8F1DD", vehicleSupplyZone_->Root(), 0, true);

    engine::Node& board =
        vehicleSupplyRoot_->CreateChild("Papan muatan bahan mobil", cargo_.FromRear({0, 2.35, -0.16}));
    kit.Box(board.Name(), Vec3(0), {1.6, 0.28, 0.035}, "2F7869", board);
    vehicleSupplyCaption_ = CountCaption<3>(SupplySign(kit, "", {0, 0, -0.025}, 0.021f, "FFFCEB", board));
    vehicleSupplyBoard_ = board;
}

void SupplyViews::BuildWarehouseFittings() {
    WorldKit& kit = site_.kit;
    engine::Node& root = kit.Root().CreateChild("Persediaan nyata gudang RULO");
    warehouseSupplyZone_.emplace(kit, "Area penerimaan bahan RULO", root, ReceivingPoint, Vec2(1.8f, 1.4f));
    // The interaction point's disc covers the middle of the zone, so the lettering is dark and lies on it: above the
    // top of the disc as it stands raised while the owner is near (0.095 m), or the two would flicker into each other.
    FacilityFitText(SupplySign(kit, "Terima bahan", ReceivingPoint + Axis::Up * 0.11f, 0.034f, "2F7869", root, 0, true),
                    {0.95f, 0.3f});
    stock_.emplace(kit, models_, root);
    site_.points.Point("warehouse", "Stok gudang", "Lihat persediaan dan ruang gudang.", ReceivingPoint, "EAB35E");
}

// Every frame

void SupplyViews::SyncSupplies(const Simulation& sim) {
    // Goes first, so that an id whose ingredient has changed gets a fresh view in the same pass.
    RemoveStaleViews(sim);

    int atCooperative = 0;
    int inVan = 0;
    const bool carriesMeals = sim.Cargo() > 0;
    for (const SupplyParcel& parcel : sim.State().supplies) {
        SupplyParcelView& view = ViewOf(parcel);
        view.SetQuantity(parcel.quantity);
        const bool loaded = parcel.location == SupplyLocation::Vehicle;
        // Counted before the check for held parcels, so a parcel in someone's hands keeps its
        // place and its share in the captions. If the second of three in the van is held, the
        // third stays at place 2 and does not slide into the gap.
        const int place = loaded ? inVan++ : atCooperative++;
        if (view.Held()) continue;
        loaded ? PlaceInVan(view, place, carriesMeals) : PlaceAtCooperative(view, place);
    }
    // With 12 parcels waiting, the caption receives 9 shown and 12 in total.
    cooperativeSupplyCaption_.Show(Copy::Pickup, std::min(atCooperative, CooperativeVisibleSupplies), atCooperative);
    vehicleSupplyCaption_.Show(Copy::Vehicle, inVan, sim.SupplyUnits(SupplyLocation::Vehicle),
                               sim.SupplyVehicleCapacity());

    const bool open = (inVan > 0 || carriesMeals) && DoorsOpen(sim);
    for (const SupplyDoor& door : supplyVanDoors_) {
        // Turned from the stored shut pose and not from the current one, or the angle would add up
        // frame after frame.
        if (door.leaf) door.leaf->SetLocalRotation(open ? door.closed * Yaw(door.angle) : door.closed);
    }
    // A box truck shows its boards only while its doors are open; other vans show them at all
    // times.
    const bool showBoards = open || !cargo_.boxTruck;
    vehicleSupplyBoard_->SetActive(showBoards);
    vehicleSupplyZone_->Root().SetActive(!driving_.VehicleOccupied());

    stock_->UpdateSupplyStock(sim);
    meals_->SyncMeals(sim, showBoards);
}

void SupplyViews::RemoveStaleViews(const Simulation& sim) {
    std::erase_if(supplyViews_, [&](const auto& entry) {
        const auto& [id, view] = entry;
        // The handle is empty when the view's node was destroyed elsewhere, so there is nothing
        // left to dismiss.
        if (!view) return true;
        const SupplyParcel* parcel = sim.FindSupply(id);
        if (parcel && parcel->ingredient == view->GetIngredient()) return false;
        Dismiss(view->Owner());
        return true;
    });
}

SupplyParcelView& SupplyViews::ViewOf(const SupplyParcel& parcel) {
    // Adds an empty handle for an unknown id, which the block below fills through this reference.
    engine::Handle<SupplyParcelView>& view = supplyViews_[parcel.id];
    if (!view) {
        // The model must be complete before the view is added, because the view collects the
        // package's meshes from the nodes it finds below itself.
        view =
            models_.CreateSupplyModel(parcel.ingredient, fmt::format("Paket bahan • {}", parcel.id), site_.kit.Root())
                .Add<SupplyParcelView>(site_, parcel);
    }
    return *view;
}

/// Three to a row, row upon row.
void SupplyViews::PlaceAtCooperative(SupplyParcelView& view, int place) const {
    // Place 5 is the third in the second row: x = 0.79 and y = 0.56 + 0.42 = 0.98. Parcels from
    // place 9 on are posed too, but hidden and not selectable.
    const int row = place / 3;
    const bool shown = place < CooperativeVisibleSupplies;
    Shelve(view, *cooperativeSupplyRoot_, {(place % 3 - 1) * 0.79f, row * ParcelLayerHeight + 0.42f, 0}, 0.78f);
    view.Owner().SetActive(shown);
    view.SetSelectable(shown);
}

/// Layers of two across and three deep.
void SupplyViews::PlaceInVan(SupplyParcelView& view, int place, bool behindMeals) const {
    // Place 9 falls in layer 1, and 9 % 6 = 3 gives row 1 on the positive side. It stands 1.1 from
    // the rear, or 1.95 when meals take up the space before it, and 0.56 above the floor layer.
    const int layer = place / 6;
    const int row = place % 6 / 2;
    const float floor = cargo_.boxTruck ? 0.94f : cargo_.bounds.min.y + 0.55f;
    const float depth = row * 0.58f + 0.52f + (behindMeals ? 0.85f : 0);
    const float across = vanParcelSpacing_ / 2;
    const Vec3 stack = cargo_.FromRear({place % 2 == 0 ? -across : across, 0, depth});
    Shelve(view, *vehicleSupplyRoot_, WithY(stack, floor + layer * ParcelLayerHeight), VanParcelScale);
    // A parcel from beyond the table's visible nine arrives switched off.
    view.Owner().SetActive(true);
    view.SetSelectable(!driving_.VehicleOccupied());
}

/// Of a van with a load.
bool SupplyViews::DoorsOpen(const Simulation& sim) const {
    // Driving comes before everything else: the doors stay shut even with the player near or
    // employees loading.
    if (driving_.VehicleOccupied()) return false;
    return Distance(site_.actors.player->Position(), VehicleSupplyDropPosition()) < DoorOpeningDistance ||
           EmployeesHandlingVan(sim);
}

// For whoever carries a parcel

SupplyParcelView* SupplyViews::GetSupplyView(int id) const {
    // A lookup with [] would add an empty entry for an unknown id.
    const auto entry = supplyViews_.find(id);
    return entry == supplyViews_.end() ? nullptr : entry->second.Get();
}

Vec3 SupplyViews::SupplyPickupPosition() const {
    return cooperativeSupplyRoot_ ? cooperativeSupplyRoot_->Position() : WorldMapLayout::Shop;
}

Vec3 SupplyViews::VehicleSupplyDropPosition() const {
    if (!site_.actors.van) return Vec3(0);
    // Measures the van afresh instead of reading cargo_, so the answer also holds before the
    // fittings are built. Without a van it is the world's origin.
    return site_.actors.van->ToWorldPoint(VanCargoSpace{positions_.VehicleBounds(site_.actors.van)}.DropPoint());
}

Bounds SupplyViews::DrawnVanBounds() const {
    Bounds drawn = positions_.VehicleBounds(site_.actors.van);
    if (!site_.actors.van) return drawn;
    for (const SupplyDoor& door : supplyVanDoors_) {
        // Measured in the van's space with the leaf as it is turned now, so an open door enlarges
        // the box.
        if (door.leaf) drawn.Include(engine::MeshBoundsBelow(*door.leaf, *site_.actors.van));
    }
    return drawn;
}

bool SupplyViews::IsVehicleSupplyDrop(Vec3 point) const {
    if (!suppliesInitialized_ || !site_.actors.van || driving_.VehicleOccupied()) return false;
    // At least 0.15 m more on either side than is drawn: a van 2.2 m wide has a zone reaching 1.3
    // m from the middle, while points up to 1.5 m count.
    const float halfWidth = std::max(1.5f, cargo_.bounds.Extents().x + 0.35f);
    return WithinDropZone(site_.actors.van->ToLocalPoint(point) - cargo_.DropPoint(), halfWidth);
}

bool SupplyViews::IsWarehouseSupplyDrop(Vec3 point) {
    return WithinDropZone(point - ReceivingPoint, 1.45f);
}

void SupplyViews::SetSupplyDropHighlights(bool vehicle, bool warehouse) {
    // The zones do not exist until the fittings are built.
    if (!suppliesInitialized_) return;
    vehicleSupplyZone_->SetHighlighted(vehicle);
    warehouseSupplyZone_->SetHighlighted(warehouse);
}

}  // namespace lumora
