/*
 * Lets the player pick up a supply parcel, carry it before the camera and put it down in the van
 * or the warehouse. The simulation owns the parcel's record and the world its view; this class
 * holds the id of the one and a handle to the other, and checks both as either may go.
 * UpdateSupplyLogistics runs the frame, either moving the held parcel or looking for one to
 * highlight. A carry starts in TryBeginSupplyDrag and ends through CancelSupplyDrag, whether the
 * parcel was delivered, returned or lost. Delivery goes through CheckPlacement, which also
 * supplies the hint shown on the way.
 */
#include "control/SupplyCarrying.h"

#include "control/GameController.h"
#include "control/LitterCleaning.h"
#include "control/SecurityBaton.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "facilities/SupplyParcelView.h"
#include "facilities/SupplyViews.h"
#include "region/FacilityLayout.h"
#include "text/PlayerTextController.h"
#include "ui/GameUI.h"
#include "village/VillageWorld.h"
#include "world/ZoduzorCharacterActions.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::SupplyDrag;

constexpr float SupplyReach = 3.4f;  // metres, on the level
constexpr float PickRayLength = 5.4f;
constexpr float SupplyCarryScale = 0.62f;
constexpr Vec3 SupplyCarryOffset{0, -0.56f, 1.1f};  // from the camera

}  // namespace

SupplyCarrying::SupplyCarrying(GameController& game) : game_(game), world_(game.World()), probe_(world_, 96) {}

bool SupplyCarrying::CanHandleSupplies() const {
    return game_.InControl() && !game_.InVehicle();
}

// Looked up anew on each call instead of keeping a pointer, so a record that has gone shows up as
// null.
const SupplyParcel* SupplyCarrying::HeldRecord() const {
    return heldId_ ? game_.Sim().FindSupply(*heldId_) : nullptr;
}

// The parcel's present location decides its destination: from the cooperative it goes into the
// van, from anywhere else to the warehouse.
bool SupplyCarrying::CarriedSupplyTargetsVehicle() const {
    const SupplyParcel* parcel = HeldRecord();
    return parcel && parcel->location == SupplyLocation::Cooperative;
}

void SupplyCarrying::UpdateSupplyLogistics(bool running) {
    // UpdateHeldSupply dereferences held_ without a test, so a carry that lost its view, its
    // record or the player's control is cancelled before anything else.
    if (HoldingSupply() && !(CanHandleSupplies() && HeldRecord() && held_)) CancelSupplyDrag();
    world_.SyncSupplies(game_.Sim());
    UpdatePlayerSupplyBodyAction();
    HoldingSupply() ? UpdateHeldSupply() : UpdateHover(running);
}

void SupplyCarrying::UpdatePlayerSupplyBodyAction() {
    const auto action = HoldingSupply() ? ZoduzorBodyAction::Carry : ZoduzorBodyAction::Locomotion;
    auto* actions = world_.PlayerVisual().GetBelow<ZoduzorCharacterActions>();
    // Set on a change alone, since this runs on every update.
    if (actions && actions->Action() != action) actions->SetAction(action);
}

// Reaching for a parcel

bool SupplyCarrying::SupplyWithinReach(Vec3 point) const {
    // Height does not count, so a parcel up in the cargo box is as near as one on the ground below
    // it.
    return FlatDistance(world_.Player().Position(), point) <= SupplyReach;
}

bool SupplyCarrying::StandsAtLoadZone() const {
    return world_.Supplies().IsVehicleSupplyDrop(world_.Player().Position() + Axis::Up * 0.7f);
}

/// From the load zone the whole cargo box is within reach.
bool SupplyCarrying::SupplyPickupWithinReach(const SupplyParcelView& view) const {
    if (SupplyWithinReach(view.Owner().Position())) return true;
    const SupplyParcel* parcel = game_.Sim().FindSupply(view.parcelId);
    return parcel && parcel->location == SupplyLocation::Vehicle && view.Owner().IsUnder(world_.Van()) &&
           StandsAtLoadZone() && SupplyWithinReach(world_.Supplies().VehicleSupplyDropPosition());
}

/// The parcel whose package the ray meets first, short of anything solid. A pointer box stands proud of its package,
/// so a ray over one crate on its way to the next may cross that box before it reaches the package it points at; only
/// where it meets no package does the nearest box decide.
SupplyParcelView* SupplyCarrying::PickSupply(Vec2 screenPosition) {
    const Ray ray = world_.Camera().ScreenPointToRay(screenPosition);
    const auto hits = probe_.Cast(ray, PickRayLength, 0, {.triggers = true});
    // An overflowed cast may lack the hit that matters, such as a wall in front, so nothing is
    // picked.
    if (probe_.Overflowed()) return nullptr;

    const bool looksIntoVan = StandsAtLoadZone();
    float solid = Infinity;
    // A pass of its own, so that the nearest solid distance is known before any parcel is judged,
    // whatever the order of the hits. Triggers and parcels do not block, nor does the van for a
    // player at its load zone.
    for (const engine::Hit& hit : hits) {
        const engine::Node& node = hit.collider->Owner();
        if (node.GetAbove<SupplyParcelView>() || hit.collider->IsTrigger() ||
            (looksIntoVan && node.IsUnder(world_.Van())))
            continue;
        solid = std::min(solid, hit.distance);
    }

    SupplyParcelView* nearestBox = nullptr;
    SupplyParcelView* nearestPackage = nullptr;
    // Both start at the solid distance, so nothing behind it can win. Say the ray crosses crate
    // A's box at 1.8 without meeting its package, then B's box at 2.2 and B's package at 2.3: B is
    // picked. With a wall at 2.0, B drops out and A's box decides.
    float boxDistance = solid;
    float packageDistance = solid;
    for (const engine::Hit& hit : hits) {
        auto* parcel = hit.collider->Owner().GetAbove<SupplyParcelView>();
        if (!parcel || hit.distance >= solid) continue;
        if (hit.distance < boxDistance) {
            nearestBox = parcel;
            boxDistance = hit.distance;
        }
        if (const auto met = parcel->PackageEntry(ray); met && *met < packageDistance) {
            nearestPackage = parcel;
            packageDistance = *met;
        }
    }
    return nearestPackage ? nearestPackage : nearestBox;
}

void SupplyCarrying::UpdateHover(bool running) {
    const Vec2 mouse = game_.Controls().MousePosition();
    const bool pointing = running && CanHandleSupplies() && game_.UI().AllowsWorldPointer(mouse);
    SupplyParcelView* view = pointing ? PickSupply(mouse) : nullptr;
    // Null when not pointing, out of reach or paused, which also takes the highlight off the last
    // parcel.
    SetHovered(view && SupplyPickupWithinReach(*view) ? view : nullptr);
}

void SupplyCarrying::SetHovered(SupplyParcelView* view) {
    if (hovered_ && hovered_.Get() != view) hovered_->SetHighlighted(false);
    if (view) view->SetHighlighted(true);
    hovered_ = view;
    hint_ = view ? Copy::PickUp : "";
}

bool SupplyCarrying::TryBeginSupplyDrag(Vec2 screenPosition, int pointerId) {
    if (!CanHandleSupplies() || HoldingSupply()) return false;
    if (game_.Baton().SecurityToolEquipped() || game_.Litter().IsCleaningLitter()) return false;

    SupplyParcelView* view = PickSupply(screenPosition);
    if (!view) return false;
    if (!SupplyPickupWithinReach(*view)) {
        // Said only when a parcel was really pointed at; a press on anything else returns false
        // silently.
        game_.UI().Toast(Copy::Approach);
        return false;
    }
    const int id = view->parcelId;
    if (!game_.Sim().FindSupply(id)) return false;

    // Has to precede the highlight below, as it would switch that off again for this same parcel.
    SetHovered(nullptr);
    held_ = view;
    heldId_ = id;
    pointer_ = pointerId;
    view->SetHeld(true);
    view->SetHighlighted(true);
    // Stays set for as long as the parcel is carried; CancelSupplyDrag puts it back to -1.
    game_.Sim().SetEmployeeExcludedSupplyId(id);
    if (game_.Sim().RecordOnboardingSupplyPickup(id)) game_.Save();

    UpdatePlayerSupplyBodyAction();
    // Moves the parcel to the hands at once instead of at the next update.
    UpdateHeldSupply();
    game_.UI().Refresh();
    game_.Play(GameSound::Pickup);
    return true;
}

// Carrying it

bool SupplyCarrying::UpdateSupplyDrag(int pointerId) {
    if (pointer_ != pointerId) return false;
    CanHandleSupplies() && held_ ? UpdateHeldSupply() : CancelSupplyDrag();
    return true;
}

bool SupplyCarrying::EndSupplyDrag(int pointerId) {
    if (!UpdateSupplyDrag(pointerId)) return false;
    // Lifting the pointer lets go of the pointer alone. The parcel stays in the hands until it is
    // placed, put down or cancelled.
    pointer_.reset();
    return true;
}

void SupplyCarrying::UpdateHeldSupply() {
    const engine::Node& eye = world_.Camera().Owner();
    engine::Node& parcel = held_->Owner();
    const Vec3 held = CarryPoint(eye);
    // Held nearer, it is smaller by as much, so that it looks the same and still clears what came between.
    const float size = SupplyCarryScale * Distance(eye.Position(), held) / Length(SupplyCarryOffset);
    parcel.SetPose(held, eye.Rotation());
    // Divides out the parent's scale so that size holds in the world: under a parent scaled by 2,
    // a size of 0.62 becomes 0.31 locally. The lower bound prevents a division by zero.
    parcel.SetLocalScale(size / glm::max(glm::abs(parcel.Parent()->WorldScale()), 0.0001f));

    const Placement placement = CheckPlacement();
    // Lights the zone only while releasing there would work, and at most one of the two.
    world_.Supplies().SetSupplyDropHighlights(placement.possible && placement.intoVehicle,
                                              placement.possible && !placement.intoVehicle);
    hint_ = placement.hint;
}

/// Held before the eyes, or nearer where a wall, a post or the van's body comes between: nothing passes through it.
Vec3 SupplyCarrying::CarryPoint(const engine::Node& eye) {
    constexpr float Radius = SupplyCarryScale / 2;  // the carried parcel's half size, which only shrinks nearer
    constexpr float Nearest = 0.12f;                // from the eye, beyond the near plane
    const Vec3 from = eye.Position(), hands = eye.ToWorldPoint(SupplyCarryOffset);
    const float reach = Distance(from, hands);
    const Ray way{from, (hands - from) / reach};
    float free = reach;
    for (const engine::Hit& hit : probe_.Cast(way, reach, Radius)) {
        // Parcels do not shorten the way; otherwise the held one could push itself towards the
        // eye.
        if (!hit.collider->Owner().GetAbove<SupplyParcelView>()) free = std::min(free, hit.distance);
    }
    // With an unscaled camera the hands are about 1.23 from the eye. A wall met at 0.6 holds the
    // parcel there, and one met at 0.05 still leaves it at 0.12.
    return way.At(Clamp(free, Nearest, reach));
}

// Putting it down

SupplyCarrying::Placement SupplyCarrying::CheckPlacement() {
    if (!HeldRecord() || !CanHandleSupplies()) return {.hint = Copy::InvalidDrop};

    const SupplyViews& zones = world_.Supplies();
    const bool vehicle = CarriedSupplyTargetsVehicle();
    // A fixed point in the destination zone, not where the player looks, so aim plays no part in
    // placing.
    const Vec3 target =
        (vehicle ? zones.VehicleSupplyDropPosition() : FacilityLayout::ReceivingPoint) + Axis::Up * 0.72f;
    const bool atZone =
        vehicle ? zones.IsVehicleSupplyDrop(target) && StandsAtLoadZone() : zones.IsWarehouseSupplyDrop(target);

    // Distance is judged before obstruction, so a far player is told to come closer and not that
    // the way is blocked.
    if (!SupplyWithinReach(target) || !atZone) {
        return {false, vehicle, vehicle ? Copy::ApproachVehicle : Copy::ApproachWarehouse};
    }
    if (!SupplyPathClear(target, vehicle)) return {false, vehicle, Copy::BlockedDrop};
    return {true, vehicle, vehicle ? Copy::ReleaseVan : Copy::ReleaseWarehouse};
}

bool SupplyCarrying::SupplyPathClear(Vec3 target, bool vehicleHandoff) {
    const Vec3 hands = world_.Player().Position() + Axis::Up * 1.45f;
    // Hands practically at the target count as clear without a probe. Other parcels are ignored,
    // and so is the van when loading, as the target lies inside it.
    return Distance(hands, target) < 0.01f || probe_.WayClear(hands, target, 0.14f, [&](const engine::Node& node) {
        return node.GetAbove<SupplyParcelView>() || (vehicleHandoff && node.IsUnder(world_.Van()));
    });
}

bool SupplyCarrying::PlaceCarriedSupply() {
    if (!HoldingSupply()) return false;
    const Placement placement = CheckPlacement();
    if (!placement.possible) {
        game_.UI().Toast(
            fmt::format("{} {}", placement.hint, Copy::ReturnInstruction(game_.UI().ScreenControlsEnabled())));
        game_.Play(GameSound::Error);
        return false;
    }

    Simulation& sim = game_.Sim();
    // The simulation has the last word. If it refuses, the parcel stays in the hands and the UI is
    // refreshed.
    if (!(placement.intoVehicle ? sim.TryLoadSupply(*heldId_) : sim.TryUnloadSupply(*heldId_))) {
        game_.UI().Refresh();
        return false;
    }
    // Comes after the record has changed, since it forgets heldId_ and then syncs the views, which
    // now find the parcel in its new place.
    CancelSupplyDrag();
    game_.Play(placement.intoVehicle ? GameSound::Load : GameSound::Place);
    game_.SaveAndRefresh();
    return true;
}

bool SupplyCarrying::PutDownCarriedSupply() {
    if (!HoldingSupply()) return false;
    const SupplyParcel* parcel = HeldRecord();
    // Read before the cancel, which clears the id needed to find the record. The location itself
    // is not changed, so the parcel goes back to where it was taken from.
    const bool fromVehicle = parcel && parcel->location == SupplyLocation::Vehicle;
    CancelSupplyDrag();
    game_.Play(GameSound::Place);
    game_.UI().Refresh();
    game_.UI().Toast(fromVehicle ? Copy::ReturnedVehicle : Copy::ReturnedCooperative);
    return true;
}

// The fields are cleared before the body action and the views are updated, as those must already
// see empty hands. held_ may be null if the view has gone; the rest is still reset.
void SupplyCarrying::CancelSupplyDrag() {
    game_.Sim().SetEmployeeExcludedSupplyId(-1);
    if (held_) {
        held_->SetHeld(false);
        held_->SetHighlighted(false);
    }
    held_ = nullptr;
    heldId_.reset();
    pointer_.reset();
    hint_ = {};
    UpdatePlayerSupplyBodyAction();
    world_.SyncSupplies(game_.Sim());
    world_.Supplies().SetSupplyDropHighlights(false, false);
}

}  // namespace lumora
