/*
 * Leads a new player through the first day, from looking around to the first meal served. The
 * stored stage is a high-water mark: UpdateOnboarding works out from the game state how far the
 * player has come, and RaiseOnboardingStage lets it go forward only.
 * CurrentOnboardingGuidanceStage answers a different question, what to do now, and may point back
 * to an earlier step. The comparisons rely on the order of the stages in the enum.
 */
#include "rules/Simulation.h"

namespace lumora {
namespace {

void AddProgress(float& progress, float amount, float required) {
    // Infinite, NaN and negative amounts are ignored, so one bad input cannot spoil the saved
    // progress, which stops at the required amount.
    if (std::isfinite(amount) && amount > 0) progress = std::min(required, progress + amount);
}

}  // namespace

bool Simulation::OnboardingActive() const {
    return state_.onboardingEnabled && !state_.onboardingSkipped &&
           state_.onboardingStage < OnboardingStage::Complete && state_.day == 1 && ServiceOpen();
}

bool Simulation::OnboardingCompleted() const {
    return state_.onboardingEnabled && !state_.onboardingSkipped && state_.onboardingStage == OnboardingStage::Complete;
}

bool Simulation::EnableOnboarding() {
    const bool untouched = onboardingFreshGame_ && state_.day == 1 && state_.elapsed == 0 && ServiceOpen();
    if (!untouched || state_.onboardingEnabled) return false;
    // Set before the update, which does nothing while onboarding is inactive.
    state_.onboardingEnabled = true;
    UpdateOnboarding();
    return true;
}

bool Simulation::SkipOnboarding() {
    if (!OnboardingActive()) return false;
    state_.onboardingSkipped = true;
    return true;
}

bool Simulation::RecordOnboardingMovement(float metres, float lookDegrees) {
    if (!OnboardingActive()) return false;
    AddProgress(state_.onboardingMovementMetres, metres, OnboardingMovementRequired);
    AddProgress(state_.onboardingLookDegrees, lookDegrees, OnboardingLookRequired);
    return UpdateOnboarding();
}

bool Simulation::RecordOnboardingSupplyPickup(int parcelId) {
    // ReachedOnboardingStage does not return LoadSupply, so picking up a parcel has to raise that
    // stage from here.
    return OnboardingActive() && FindSupply(parcelId) && RaiseOnboardingStage(OnboardingStage::LoadSupply);
}

bool Simulation::UpdateOnboarding() {
    return OnboardingActive() && RaiseOnboardingStage(ReachedOnboardingStage());
}

bool Simulation::RaiseOnboardingStage(OnboardingStage stage) {
    if (stage <= state_.onboardingStage) return false;
    state_.onboardingStage = stage;
    return true;
}

// The step that the food farthest along calls for, once there is food or the means to cook it.
std::optional<OnboardingStage> Simulation::FoodOnboardingStage() const {
    // Tested from the end of the chain backwards: with meals in the vehicle and more on the stove,
    // the answer is Deliver.
    if (Cargo() > 0 || InTransit() > 0) return OnboardingStage::Deliver;
    if (Packing() > 0 || Packed() > 0) return OnboardingStage::LoadMeals;
    if (Prepared() > 0) return OnboardingStage::Pack;
    // Once stirred, the food needs nothing more until it is cooked, so the next step is already
    // shown.
    if (state_.cookingRemaining > 0) return state_.stirred ? OnboardingStage::Pack : OnboardingStage::Stir;
    if (CanCook()) return OnboardingStage::Cook;
    return std::nullopt;
}

OnboardingStage Simulation::ReachedOnboardingStage() const {
    // Tested from the latest step to the earliest, so a player who ran ahead skips the steps
    // between.
    if (Served() > 0) return OnboardingStage::Complete;
    if (const auto stage = FoodOnboardingStage()) return *stage;
    if (SupplyParcelCount(SupplyLocation::Vehicle) > 0 || WarehouseUsed() > 0) return OnboardingStage::StoreSupply;
    if (!state_.supplies.empty()) return OnboardingStage::PickupSupply;
    const bool lookedAround = state_.onboardingMovementMetres >= OnboardingMovementRequired &&
                              state_.onboardingLookDegrees >= OnboardingLookRequired;
    return lookedAround ? OnboardingStage::BuyIngredients : OnboardingStage::MoveLook;
}

OnboardingStage Simulation::CurrentOnboardingGuidanceStage() const {
    // Before Cook the stored stage is the guide. From Cook on the player can run out of food, and
    // then has to be sent back.
    if (!OnboardingActive() || state_.onboardingStage < OnboardingStage::Cook) return state_.onboardingStage;
    if (const auto stage = FoodOnboardingStage()) return *stage;
    if (SupplyParcelCount(SupplyLocation::Vehicle) > 0) return OnboardingStage::StoreSupply;
    if (!state_.supplies.empty()) return OnboardingStage::PickupSupply;
    // With nothing cooking, no parcels and an empty warehouse, the round starts again with buying,
    // even if the stored stage is Pack.
    return WarehouseUsed() == 0 ? OnboardingStage::BuyIngredients : OnboardingStage::StoreSupply;
}

}  // namespace lumora
