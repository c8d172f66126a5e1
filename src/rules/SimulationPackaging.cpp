/*
 * Carries meal batches from the cooked food over the packing table to the packed stock and into
 * the vehicle. Pack fills the table and starts its timer, FinishPacking empties it once the timer
 * has run out, and Load fills the vehicle. Pack and Load take part of a list through MovePortions,
 * so batches may be split but no portion is lost.
 */
#include "rules/RecordTools.h"
#include "rules/Simulation.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::SimulationCopy;
namespace PackagingCopy = PlayerText::PackagingCopy;

}  // namespace

// Before there was a packing table, cooked food was ready to load.
void Simulation::InitializePackaging(bool resumed) {
    if (!state_.packagingInitialized && resumed) MoveAll(state_.prepared, state_.packed);
    state_.packagingInitialized = true;
}

int Simulation::MealBatchRecordLimitForTarget(int target) {
    // Added in 64 bits, so that a very large target cannot overflow before Saturate.
    return std::max(MealBatchRecordLimit, Saturate<int>(std::int64_t{target} + TargetSlack));
}

int Simulation::Prepared() const {
    return Portions(state_.prepared);
}

int Simulation::Packing() const {
    return Portions(state_.packingBatches);
}

int Simulation::Packed() const {
    return Portions(state_.packed);
}

int Simulation::Cargo() const {
    return Portions(state_.cargo);
}

int Simulation::InTransit() const {
    return Portions(state_.courierCargo);
}

int Simulation::KitchenPortions() const {
    return Saturate<int>(std::int64_t{Prepared()} + Packing() + Packed());
}

// Takes from the front, splitting the last batch if need be, and returns how many portions it moved.
int Simulation::MovePortions(std::vector<MealBatch>& from, std::vector<MealBatch>& to, int portions) const {
    // Asking for 60 from batches of 30 and 50 moves 30 and 30, leaves 20 and returns 60. The two
    // lists must be different ones, because adding to the list being walked would invalidate the
    // loop.
    int moved = 0;
    for (MealBatch& batch : from) {
        MealBatch share = batch;
        share.quantity = std::min(portions - moved, batch.quantity);
        if (share.quantity <= 0) break;
        // The share gets a fixed expiry, so moving food never makes it fresher.
        share.expiresAt = BatchExpiry(batch);
        to.push_back(share);
        batch.quantity -= share.quantity;
        moved += share.quantity;
    }
    RemoveEmpty(from);
    return moved;
}

bool Simulation::CanPack() const {
    return ServiceOpen() && state_.packingRemaining <= 0 && Prepared() > 0;
}

bool Simulation::Pack() {
    if (Intercepted({.action = "pack"})) return false;
    if (state_.dayClosed) return Refuse(Copy::DayClosed);
    if (state_.packingRemaining > 0) return Refuse(PackagingCopy::Busy(Packing()));
    if (Prepared() == 0) return Refuse(PackagingCopy::NeedsCookedFood);

    // The oldest food goes to the front, where MovePortions takes from, so it is packed first.
    std::ranges::stable_sort(state_.prepared, {}, &MealBatch::cookedAt);
    MovePortions(state_.prepared, state_.packingBatches, PackingBatchSize());
    state_.packingDuration = state_.packingRemaining = PackingDuration();
    return Say(PackagingCopy::Started(Packing()));
}

bool Simulation::FinishPacking() {
    if (state_.packingRemaining > 0 || state_.packingBatches.empty()) return false;
    // Counted before the move, which empties the table and would leave 0 for the message.
    const int portions = Packing();
    MoveAll(state_.packingBatches, state_.packed);
    state_.packingDuration = 0;
    return Say(PackagingCopy::Ready(portions));
}

bool Simulation::Load() {
    if (Intercepted({.action = "loadMeals"})) return false;
    if (state_.dayClosed || Packed() == 0) return Refuse(Copy::NothingToLoad(state_.dayClosed));
    if (Cargo() >= VehicleCapacity()) return Refuse(Copy::VehicleFull);
    // Only the free room is filled: with space for 40 and 25 on board, 15 more are taken and the
    // rest stays packed.
    MovePortions(state_.packed, state_.cargo, VehicleCapacity() - Cargo());
    return Say(Copy::FoodLoaded(Cargo()));
}

}  // namespace lumora
