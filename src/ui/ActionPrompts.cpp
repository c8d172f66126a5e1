/*
 * Works out which action the owner is offered at the moment, with its label, icon and whether it
 * is possible. The game controller supplies what is carried, cleaned, driven or stood next to, and
 * the first matching case wins. WorkOnOffer decides whether there is an offer at all,
 * ContextualWorkPrompt words it and ContextualHudIcon pictures it, so a new kind of action usually
 * needs a place in all three. Cooking and packing need only the Simulation and have prompts of
 * their own.
 */
#include "ui/ActionPrompts.h"

#include "control/GameController.h"
#include "control/Interactions.h"
#include "control/LitterCleaning.h"
#include "control/ProtestTalks.h"
#include "control/SecurityBaton.h"
#include "control/SupplyCarrying.h"
#include "control/VanDriving.h"
#include "region/DeliveryRegions.h"
#include "text/PlayerTextHud.h"
#include "village/VillageWorld.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::HudCopy;
namespace Kitchen = PlayerText::KitchenProgression;

// Just under 100, so that a tiny loss of hygiene doesn't already count as dirt.
constexpr float SpotlessHygiene = 99.99f;

/// The points that only open a screen.
constexpr std::pair<std::string_view, const char*> ScreenLabels[] = {
    {"shop", Copy::Shop}, {"office", Copy::Office}, {"security", Copy::Guards}, {"warehouse", Copy::Warehouse}};

// Ids missing here end up with the Interact icon in ContextualHudIcon.
constexpr std::pair<std::string_view, HudActionIcon> PointIcons[] = {
    {"cook", HudActionIcon::Cook},           {"load", HudActionIcon::Load},     {"pack", HudActionIcon::Load},
    {"packing", HudActionIcon::Load},        {"shop", HudActionIcon::Shop},     {"clean", HudActionIcon::Wash},
    {"warehouse", HudActionIcon::Warehouse}, {"office", HudActionIcon::Tablet}, {"security", HudActionIcon::Security},
};

/// Empty away from every point.
std::string_view NearbyId(const GameController& game) {
    // The view refers to the point's own id, so use it at once and don't store it.
    const InteractionPoint* point = game.Stations().Nearby();
    return point ? std::string_view(point->id) : "";
}

// Gives a number only when the id is a numbered school point and DeliveryRegions knows that
// school; otherwise the id is treated like any other point.
std::optional<int> SchoolAt(std::string_view id) {
    const std::optional<int> school = NumberedPoint(id, "school");
    return school && DeliveryRegions::IsSchool(*school) ? school : std::nullopt;
}

ActionPrompt WashingPrompt(const GameState& state) {
    // Either cause is enough: dirty trays make washing possible even at full hygiene. Cash matters
    // only for enabling it, so a dirty kitchen without money still shows the washing label, greyed
    // out.
    const bool dirty = state.hygiene < SpotlessHygiene || state.dirtyTrays > 0;
    return {dirty ? Copy::Wash : Copy::AlreadyClean, dirty && state.cash >= Simulation::CleaningCost,
            Copy::WashCaption};
}

ActionPrompt PointPrompt(const Simulation& sim, std::string_view id) {
    if (id == "cook") return CookingActionPrompt(sim);
    if (id == "pack") return PackingActionPrompt(sim);
    if (id == "clean") return WashingPrompt(sim.State());
    if (const std::optional<int> school = SchoolAt(id)) {
        if (sim.SchoolUnlocked(*school)) return {Copy::OpenSchool, true, Copy::SchoolCaption};
        // A locked school stays enabled, with a caption for the region in place of the one for the
        // school.
        return {Copy::LockedSchool, true, Copy::RegionCaption};
    }
    for (const auto& [point, label] : ScreenLabels) {
        // No caption is given, so the button falls back to the one that belongs to its icon.
        if (id == point) return {label, true};
    }
    return {Copy::WorkAction(id), true};
}

}  // namespace

bool WorkOnOffer(const GameController& game) {
    // Comes first, so a swing withdraws the offer even when something else would apply.
    if (game.Baton().SecuritySwinging()) return false;
    if (game.HoldingSupply()) return true;
    const std::string_view id = NearbyId(game);
    if (id == "cook" && game.State().cookingRemaining > 0) return false;  // the cooking panel has the stir button
    // From the van only schools count; litter and the kitchen's points are for an owner on foot.
    if (game.InVehicle()) return id.starts_with("school");
    return !id.empty() || game.Litter().IsCleaningLitter() || game.Litter().LitterActionAvailable();
}

ActionPrompt ContextualWorkPrompt(const GameController& game) {
    // A carried parcel outranks everything nearby. The button stays visible but disabled where it
    // can't be put down.
    if (SupplyCarrying& parcels = game.Parcels(); parcels.HoldingSupply()) {
        const bool possible = parcels.CanPlaceCarriedSupply();
        if (parcels.CarriedSupplyTargetsVehicle()) return {Copy::LoadParcel, possible, Copy::LoadCaption};
        return {Copy::StoreParcel, possible, Copy::StoreCaption};
    }
    const LitterCleaning& litter = game.Litter();
    // Progress runs from 0 to 1 and is shown as a percentage, so 0.456 reads as 46. It is disabled
    // because the work is already under way.
    if (litter.IsCleaningLitter()) return {Copy::Cleaning(RoundToInt(litter.CleaningProgress() * 100)), false};

    const std::string_view id = NearbyId(game);
    if (const std::optional<int> protest = NumberedPoint(id, "protest")) {
        return {Copy::Talk, game.Protests().CanApproachProtest(*protest)};
    }
    if (!game.InVehicle() && litter.LitterActionAvailable()) {
        return {Copy::CleanLitter(Simulation::LitterName(litter.NearbyLitter()->kind)), true};
    }
    // Away from every point the default prompt is returned: empty label, disabled.
    return id.empty() ? ActionPrompt{} : PointPrompt(game.Sim(), id);
}

HudActionIcon ContextualHudIcon(const GameController& game) {
    using enum HudActionIcon;
    if (game.HoldingSupply()) return game.Parcels().CarriedSupplyTargetsVehicle() ? Load : Warehouse;
    if (game.Litter().IsCleaningLitter()) return Clean;

    // In the order of `Interactions::Interact`, so that the button shows what it does.
    const std::string_view id = NearbyId(game);
    if (id.starts_with("protest")) return Talk;
    if (game.Litter().LitterActionAvailable()) return Clean;
    if (const std::optional<int> school = SchoolAt(id)) return game.Sim().SchoolUnlocked(*school) ? Deliver : Overview;
    for (const auto& [point, icon] : PointIcons) {
        if (id == point) return icon;
    }
    return Interact;
}

ActionPrompt CookingActionPrompt(const Simulation& sim) {
    const int portions = sim.CookingBatchSize();
    // One batch takes as many units of each menu ingredient as it has portions: a batch of 20 with
    // 19 of one ingredient isn't stocked.
    const bool stocked =
        std::ranges::all_of(sim.MenuIngredients(), [&](Ingredient item) { return sim.Stock(item) >= portions; });
    // Counts a portion at every stage from cooked to served, so moving food along doesn't make
    // room for more cooking. The first term is widened so that the whole sum is done in 64 bits.
    // With 10 prepared, 20 packed, 30 in the van and 40 served, the total is 100, which meets a
    // target of 100.
    const std::int64_t produced =
        std::int64_t{sim.Prepared()} + sim.Packed() + sim.Packing() + sim.Cargo() + sim.InTransit() + sim.Served();
    // Asked only when stocked; with too few ingredients the cooking label stays, disabled.
    if (stocked && produced >= sim.Target()) return {Copy::EnoughCooked, false};
    return {Kitchen::Cooking(portions), stocked};
}

// Goes through the stages in order: pack if possible, else load what is packed, else report a
// batch in progress. With none of these, the packing label is shown disabled.
ActionPrompt PackingActionPrompt(const Simulation& sim) {
    if (sim.CanPack())
        return {Kitchen::Pack(std::min(sim.Prepared(), sim.PackingBatchSize())), true, Copy::PackCaption};
    if (sim.Packed() > 0) {
        // With a capacity of 100 and 90 on board, 10 of 30 packed portions are offered. A full van
        // gives 0 and disables the button.
        const int room = std::max(0, sim.VehicleCapacity() - sim.Cargo());
        return {Copy::LoadPortions(std::min(sim.Packed(), room)), room > 0, Copy::LoadCaption};
    }
    if (sim.Packing() == 0) return {Copy::PackFood, false, Copy::PackCaption};
    return {Kitchen::PackingProgress(sim.Packing(), CeilToInt(sim.State().packingRemaining)), false, Copy::PackCaption};
}

bool VehicleOnOffer(const GameController& game) {
    if (game.HoldingSupply() || game.HandsBusy()) return false;
    return game.InVehicle() || game.Driving().WithinReach();
}

ActionPrompt ContextualVehiclePrompt(const GameController& game) {
    if (!game.InVehicle()) return {Copy::GetIn, true};
    // A moving van is reported before the exit is looked for, so the search for a free spot
    // happens only when parked.
    if (!game.Driving().Parked()) return {Copy::StopFirst, false};
    const bool clear = game.World().Driving().TryVehicleExit().has_value();
    return {clear ? Copy::GetOut : Copy::ExitBlocked, clear};
}

}  // namespace lumora
