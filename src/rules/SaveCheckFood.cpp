/*
 * Checks the food in a saved record along its way: bought goods, cooked batches, packing and the
 * courier's trip. Each public check covers one stage and reads the record without changing it.
 * Cooked and packed food share the same batch rules, with the portion limit and the latest cooking
 * time passed in by the caller. The trip length defined here also bounds employee jobs.
 */
#include "region/DeliveryRegions.h"
#include "rules/RecordTools.h"
#include "rules/SaveCheckGroups.h"
#include "rules/Simulation.h"

namespace lumora {
namespace {

constexpr int LegacyPackedBatchSize = 60;

// Serves stock lots and parcels alike, as both name an ingredient, a quantity and a day of
// purchase. An empty lot is rejected, and so is one bought after today.
bool ValidGoods(const auto& goods, int mostUnits, int today) {
    return IsDefined(goods.ingredient) && Within(goods.quantity, 1, mostUnits) && Within(goods.boughtDay, 1, today);
}

// The defaults suit a batch on the stove; the list checks pass their own limits.
bool ValidBatch(const MealBatch& batch, int mostPortions = Simulation::EquipmentBatchLimit,
                float cookedBy = Simulation::DayDuration) {
    return Within(batch.quantity, 1, mostPortions) && Within(batch.menu, 0, Simulation::MenuCount - 1) &&
           Within(batch.risk, 0, MaxScore) && Within(batch.quality, 0, Simulation::MaximumMealQuality) &&
           Within(batch.cookedAt, 0, cookedBy);
}

// `mostPortions` limits each batch by itself, not the sum of the list. The number of batches has
// its own limit, which follows the student target.
bool ValidBatches(const GameState& state, std::span<const MealBatch> batches, int mostPortions, float cookedBy) {
    return std::ssize(batches) <= Simulation::MealBatchRecordLimitForTarget(Simulation::StateStudentTarget(state)) &&
           std::ranges::all_of(batches,
                               [=](const MealBatch& batch) { return ValidBatch(batch, mostPortions, cookedBy); });
}

}  // namespace

bool ValidSupplySave(const GameState& state) {
    const int target = Simulation::StateStudentTarget(state);
    const int capacity = Simulation::WarehouseCapacityFor(state);
    const auto validLot = [&](const StockLot& lot) { return ValidGoods(lot, capacity, state.day); };
    const auto validParcel = [&](const SupplyParcel& parcel) {
        return parcel.id > 0 && IsDefined(parcel.location) &&
               ValidGoods(parcel, Simulation::SupplyParcelCapacityForTarget(target), state.day);
    };
    // Room is counted per ingredient, and parcels take it up wherever they are. With a capacity of
    // 100, a stock of 80 leaves room for parcels of 20 units in all, not 21.
    const auto fits = [&](Ingredient item) {
        return QuantityWhere(state.stock, &StockLot::ingredient, item) +
                   QuantityWhere(state.supplies, &SupplyParcel::ingredient, item) <=
               capacity;
    };
    const auto vanParcels = std::ranges::count(state.supplies, SupplyLocation::Vehicle, &SupplyParcel::location);
    const auto vanUnits = QuantityWhere(state.supplies, &SupplyParcel::location, SupplyLocation::Vehicle);

    // A counter of 0 is accepted while there are no parcels; once one exists, the counter must be
    // at least 1.
    return state.nextSupplyId >= (state.supplies.empty() ? 0 : 1) &&
           state.supplies.size() <= Simulation::OutstandingSupplyParcelLimit &&
           std::ranges::all_of(state.stock, validLot) && std::ranges::all_of(state.supplies, validParcel) &&
           DistinctIds(state.supplies) && std::ranges::all_of(AllIngredients, fits) &&
           vanParcels <= Simulation::SupplyVehicleParcelCapacity &&
           vanUnits <= Simulation::SupplyVehicleCapacityForTarget(target);
}

bool ValidMealSave(const GameState& state) {
    for (const auto* food : {&state.prepared, &state.cargo, &state.courierCargo}) {
        if (!ValidBatches(state, *food, Simulation::EquipmentBatchLimit, Simulation::DayDuration)) return false;
    }
    // The duration is bounded first because it is then the upper bound for the time remaining.
    if (!Within(state.cookingDuration, 0, Simulation::BaseCookingDuration) ||
        !Within(state.cookingRemaining, 0, state.cookingDuration))
        return false;

    // A batch whose time is up still goes on to the packing table, so it is checked like one that cooks.
    const int onStove = state.cookingBatch ? std::max(0, state.cookingBatch->quantity) : 0;
    // With nothing on the stove, its timer must stand at 0. A quantity of 0 or less counts as
    // nothing, so such a batch is not checked further.
    if (onStove > 0 ? !ValidBatch(*state.cookingBatch) : state.cookingRemaining > 0) return false;

    // Lists that pass one by one can still be too much together: 22 batches of 100,000,000
    // portions exceed the largest `int`.
    const auto portions = Sum(state.FoodLists(), [](const auto* food) { return Sum(*food, &MealBatch::quantity); });
    return std::in_range<int>(portions + onStove);
}

bool ValidPackagingSave(const GameState& state) {
    if (!Within(state.packingDuration, 0, Simulation::BasePackingDuration) ||
        !Within(state.packingRemaining, 0, state.packingDuration))
        return false;
    // Stricter than for the stove: food on the packing table needs time left, and an empty table
    // needs a duration of 0, which also forces the remaining time to 0.
    if (state.packingBatches.empty() ? state.packingDuration != 0 : state.packingRemaining == 0) return false;
    if (!state.packagingInitialized) return state.packed.empty() && state.packingBatches.empty();

    const int mostPortions = std::max(LegacyPackedBatchSize, Simulation::StateStudentTarget(state) + TargetSlack);
    for (const auto* food : {&state.packed, &state.packingBatches}) {
        // Packed food cannot have been cooked later than the current time of day, whereas the
        // cooked lists are held to the day's length.
        if (food->missing || !ValidBatches(state, *food, mostPortions, state.elapsed)) return false;
    }
    // All batches on the table together must fit one packing run. The stored level is one below
    // the level that the capacity function takes, hence the + 1.
    return Portions(state.packingBatches) <=
           Simulation::EquipmentCapacityAtLevel(Upgrade::Pengemasan, state.packingLevel + 1);
}

int LongestRecordedTrip(int school) {
    return DeliveryRegions::RoundTripSeconds(school) + 1;
}

bool ValidCourierSave(const GameState& state) {
    const int school = state.courierSchool;
    const int duration = state.courierTripDuration;
    if (!Within(school, -1, Simulation::SchoolCount - 1)) return false;
    if (!Within(state.courierRemaining, 0, LongestRecordedTrip(Simulation::SchoolCount - 1))) return false;
    // Without a trip its length and flags must be cleared, but the school may keep its last value.
    if (state.courierRemaining == 0)
        return duration == 0 && !state.courierDeliveryAttempted && !state.courierUnsafeApproved;
    if (!Within(school, 0, state.Level())) return false;

    // Older saves did not record the length of a trip.
    if (duration != 0) {
        // The lower bound depends on the driver: for an employee it is the time at the highest
        // level, otherwise the fixed minimum.
        const int shortest = state.employeeCourierId > 0
                                 ? Simulation::EmployeeCourierDuration(Simulation::EmployeeMaximumLevel, school)
                                 : Simulation::MinimumCourierDuration;
        if (!Within(duration, shortest, LongestRecordedTrip(school)) ||
            state.courierRemaining > duration + TimerTolerance)
            return false;
    }
    // Until the delivery is attempted the van must carry food. Afterwards it is on the way back,
    // so at most half the trip may remain: 20.001 s of a 40 s trip.
    if (!state.courierDeliveryAttempted) return !state.courierCargo.empty();
    const int trip = duration != 0 ? duration : DeliveryRegions::RoundTripSeconds(school);
    return state.courierRemaining <= 0.5f * trip + TimerTolerance;
}

}  // namespace lumora
