/*
 * Turns the current stage of the guide into directions: a route to a place, a marked point nearby,
 * or the help screen. The simulation keeps the stage; this code asks it to advance, and overrides
 * it while a carried parcel belongs in the van. Which direction is given then depends on whether
 * the owner drives, what he holds, and how far he or the van is from the place. Skipping and
 * acknowledging both cancel the navigation before they save.
 */
#include "control/OnboardingGuide.h"

#include "control/GameController.h"
#include "control/RouteGuidance.h"
#include "control/SupplyCarrying.h"
#include "facilities/SupplyViews.h"
#include "region/FacilityLayout.h"
#include "tablet/Screens.h"
#include "ui/GameUI.h"
#include "village/VillageWorld.h"

namespace lumora {
namespace {

// Metres within which the van, or the owner, counts as being there.
constexpr float VanAtTable = 16;
constexpr float OwnerAtWarehouse = 40;
constexpr float OwnerAtKitchen = 45;

}  // namespace

void OnboardingGuide::RefreshOnboardingGuide(bool allowModal) {
    if (!game_.Started()) return;
    // Saves only when the rules report a change, so frequent calls do not write each time.
    if (game_.Sim().UpdateOnboarding()) game_.SaveAndRefresh();

    const GameState& state = game_.State();
    // Worked out after the update, so a guide completed in this very call can be celebrated at
    // once.
    const bool celebrate =
        game_.Sim().OnboardingCompleted() && !state.onboardingCelebrationSeen && !state.onboardingSkipped;
    if (allowModal && celebrate && game_.Playing()) ShowOnboardingComplete(game_.UI());
}

OnboardingStage OnboardingGuide::OnboardingGuidanceStage() const {
    const Simulation& sim = game_.Sim();
    // A parcel in hand that is meant for the van comes before the rules' own stage. Directions and
    // VanThereFor both ask here, so they agree on it.
    if (sim.OnboardingActive() && game_.Parcels().CarriedSupplyTargetsVehicle()) return OnboardingStage::LoadSupply;
    return sim.CurrentOnboardingGuidanceStage();
}

bool OnboardingGuide::VanAtCooperative() const {
    return Distance(game_.World().Van().Position(), game_.World().Supplies().SupplyPickupPosition()) <= VanAtTable;
}

bool OnboardingGuide::VanThereFor(std::string_view targetId) const {
    // Once the guide is over nothing more is asked of the van. During pickup, a van 20 m from the
    // table is not yet there for "shop", while one at 16 m is.
    if (!game_.Sim().OnboardingActive()) return true;
    // At the cooperative the pickup asks the van nearer the table than the van's arrival at the place does.
    return OnboardingGuidanceStage() != OnboardingStage::PickupSupply || targetId != "shop" || VanAtCooperative();
}

void OnboardingGuide::SkipOnboarding() {
    // When the rules refuse, the navigation, the save and the open screen stay as they are.
    if (!game_.Sim().SkipOnboarding()) return;
    game_.Navigation().CancelNavigation();
    game_.Save();
    game_.UI().CloseToOwner();
    game_.UI().Toast("Panduan dilewati. Jam layanan berjalan normal; panduan bermain tetap ada di menu jeda.");
}

void OnboardingGuide::AcknowledgeOnboarding() {
    // The second condition makes repeated calls harmless: only the first one cancels directions
    // and saves.
    if (!game_.Sim().OnboardingCompleted() || game_.State().onboardingCelebrationSeen) return;
    game_.State().onboardingCelebrationSeen = true;
    game_.Navigation().CancelNavigation();
    game_.Save();
}

// Directions

void OnboardingGuide::NavigateOnboardingTarget() {
    if (!game_.Playing() || !game_.Sim().OnboardingActive()) return;
    // Advances first, so that the directions do not lead to a stage already finished.
    game_.Sim().UpdateOnboarding();

    switch (OnboardingGuidanceStage()) {
        case OnboardingStage::MoveLook: return ShowOnboardingHelp(game_.UI());
        case OnboardingStage::BuyIngredients: return RouteTo("shop");
        case OnboardingStage::PickupSupply: return GuideToPickup();
        case OnboardingStage::LoadSupply:
            // With a parcel in hand the way leads to the van, and with empty hands back to the
            // table for one.
            return game_.HoldingSupply() ? GuideToVanRear("Belakang truk") : GuideToPickupTable();
        case OnboardingStage::StoreSupply: return GuideToStorage();
        case OnboardingStage::Cook:
            // Without what cooking needs, the owner is sent to the shop; otherwise this stage
            // shares the cooking table with Stir.
            if (!game_.Sim().CanCook()) return RouteTo("shop");
            [[fallthrough]];
        case OnboardingStage::Stir: return GuideToOnboardingPoint("cook", "Meja masak RULO", "meja masak RULO");
        case OnboardingStage::Pack:
        case OnboardingStage::LoadMeals:
            return GuideToOnboardingPoint("pack", "Meja pengemasan RULO", "meja pengemasan RULO");
        case OnboardingStage::Deliver: return GuideToSchool();
        case OnboardingStage::Complete: return;
    }
}

void OnboardingGuide::RouteTo(std::string_view id) {
    game_.Navigation().StartNavigation(id);
}

void OnboardingGuide::GuideToPickup() {
    // Asked before whether the owner drives, so a driver who has brought the van near enough is
    // shown the table and no longer the road. On foot with the van elsewhere, he is sent to the
    // van first.
    if (VanAtCooperative()) return GuideToPickupTable();
    if (game_.InVehicle()) return RouteTo("shop");
    game_.Navigation().DirectOnboardingTarget("van", "Naik truk untuk mengambil belanjaan", "truk",
                                              game_.World().Van().Position());
}

void OnboardingGuide::GuideToPickupTable() {
    const Vec3 table = game_.World().Supplies().SupplyPickupPosition();
    game_.Navigation().DirectOnboardingTarget("pickup", "Meja pengambilan Kopdes", "meja pengambilan Kopdes", table);
}

void OnboardingGuide::GuideToVanRear(const char* title) {
    game_.Navigation().DirectOnboardingTarget("van", title, "belakang truk",
                                              game_.World().Supplies().VehicleSupplyDropPosition());
}

void OnboardingGuide::GuideToStorage() {
    if (game_.HoldingSupply()) return RouteTo("warehouse");

    const Simulation& sim = game_.Sim();
    // The van's load is stored only once the cooperative is empty. With 2 parcels there and 3 in
    // the van the way leads to the shop; with 0 and 3 it goes on below; with none in either place
    // it is the shop again.
    if (sim.SupplyParcelCount(SupplyLocation::Cooperative) > 0 || sim.SupplyParcelCount(SupplyLocation::Vehicle) == 0) {
        return RouteTo("shop");
    }
    const float distance = Distance(game_.World().Player().Position(), FacilityLayout::ReceivingPoint);
    // Only an owner on foot within 40 m of the receiving point is shown the van's rear; otherwise
    // he is first routed to the warehouse.
    if (game_.InVehicle() || distance > OwnerAtWarehouse) return RouteTo("warehouse");
    GuideToVanRear("Ambil paket di belakang truk");
}

void OnboardingGuide::GuideToSchool() {
    const Simulation& sim = game_.Sim();
    // The lowest-numbered unlocked school with something remaining wins. When there is none, no
    // new directions start.
    for (int school = 0; school < Simulation::SchoolCount; ++school) {
        if (sim.SchoolUnlocked(school) && sim.SchoolRemaining(school) > 0)
            return RouteTo(fmt::format("school{}", school));
    }
}

void OnboardingGuide::GuideToOnboardingPoint(std::string_view id, const char* title, const char* place) {
    const InteractionPoint* point = game_.World().Site().points.Find(id);
    if (!point) return;
    // At 50 m the owner gets the route to the kitchen, and from 45 m inward the exact table. An
    // unknown point id gives no directions.
    if (Distance(game_.World().Player().Position(), point->position) > OwnerAtKitchen) return RouteTo("rulo");
    game_.Navigation().DirectOnboardingTarget(id, title, place, point->position);
}

}  // namespace lumora
