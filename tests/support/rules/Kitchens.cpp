/*
 * Plays short stretches of the real Simulation and returns the resulting state by value. The
 * builders feed each other: the stocked game leads to the loaded van, and that to the poisoning
 * and to the finished first day, so a change to an early one shifts the later ones.
 */
#include "support/rules/Kitchens.h"

namespace lumora {

GameState NewGame() {
    return Simulation().State();
}

GameState GameWithStock() {
    Simulation kitchen;
    kitchen.BuyBasket();
    StoreParcels(kitchen);
    return kitchen.State();
}

GameState GameWithLoadedVan() {
    Simulation kitchen(GameWithStock());
    CookBatch(kitchen);
    PackBatch(kitchen);
    kitchen.Load();
    return kitchen.State();
}

GameState GameWithIntruder() {
    Simulation kitchen;
    kitchen.Tick(100);
    return kitchen.State();
}

GameState GameAfterPoisoning() {
    Simulation kitchen(GameWithLoadedVan());
    // Waiting out the whole shelf life makes the loaded meals spoil before they are delivered.
    kitchen.Tick(kitchen.MealShelfLife());
    kitchen.Deliver(0, true);
    return kitchen.State();
}

GameState GameAfterFirstDay() {
    Simulation kitchen(GameWithLoadedVan());
    for (const int school : {0, 1}) {
        kitchen.Deliver(school);
        kitchen.CollectTrays(school);
    }
    kitchen.CloseDay();
    return kitchen.State();
}

GameState GameClosedForGood() {
    Simulation kitchen;
    for (int pedestrian = 0; pedestrian < 3; ++pedestrian) kitchen.ReportPedestrianCollision(pedestrian, 25);
    return kitchen.State();
}

GameState GameWithStaff() {
    GameState grown = NewGame();
    grown.cash = 5'000'000;
    grown.ruloLevel = 4;
    grown.stoveLevel = 1;
    grown.coolerLevel = 5;
    grown.studentTier = 3;
    grown.dailyStudentTarget = Simulation::StudentTargetForTier(grown.studentTier);

    Simulation kitchen(grown);
    for (const EmployeeTask role : AllEmployeeTasks) kitchen.HireEmployee(role);
    for (const Ingredient item : kitchen.MenuIngredients()) kitchen.Buy(item, 80);
    // Storing comes between the two purchases, so the 80 of each ingredient go to the warehouse
    // while the later 20 stay in the van. Together they cover the target of 100.
    StoreParcels(kitchen);
    for (const Ingredient item : kitchen.MenuIngredients()) kitchen.Buy(item, 20);
    for (const SupplyParcel& parcel : kitchen.State().supplies) kitchen.TryLoadSupply(parcel.id);
    return kitchen.State();
}

void StoreParcels(Simulation& kitchen) {
    // Loops over a copy, so the loop holds even if storing a parcel changes the simulation's own
    // list. Parcels already in the van skip the loading step.
    for (const SupplyParcel& parcel : std::vector(kitchen.State().supplies)) {
        if (parcel.location == SupplyLocation::Cooperative) kitchen.TryLoadSupply(parcel.id);
        kitchen.TryUnloadSupply(parcel.id);
    }
}

void CookBatch(Simulation& kitchen) {
    kitchen.Cook();
    kitchen.Tick(kitchen.State().cookingRemaining / 2);
    kitchen.Stir();
    // The remaining time is read again, as half has passed: with 8 seconds to go, this ticks 4,
    // stirs and ticks 4 more.
    kitchen.Tick(kitchen.State().cookingRemaining);
}

void PackBatch(Simulation& kitchen) {
    kitchen.Pack();
    kitchen.Tick(kitchen.State().packingRemaining);
}

void GrantStaffAccess(Simulation& kitchen) {
    kitchen.SetEmployeeWarehouseAccess(true);
    kitchen.SetEmployeeLoadingAccess(true);
    auto& guards = kitchen.EmployeeSecurityAccessIds();
    // Cleared first, since this runs every frame and the ids would otherwise pile up.
    guards.clear();
    for (const EmployeeState& employee : kitchen.Employees()) {
        if (employee.task == EmployeeTask::Security) guards.push_back(employee.id);
    }
}

void PlayToEndOfDay(Simulation& kitchen, int speed) {
    kitchen.SkipOnboarding();
    while (kitchen.ServiceOpen() && !kitchen.ServiceTimeElapsed()) {
        GrantStaffAccess(kitchen);
        kitchen.TickRealSeconds(1 / 60.f, speed, true);
    }
}

// Both handlers capture this, so the log must stay at one address, which is why it cannot be
// copied.
NoticeLog::NoticeLog(Simulation& kitchen)
    : onNotice_(kitchen.Notice.Connect([this](const std::string& notice) { notices.push_back(notice); })),
      onFailure_(kitchen.ActionFailed.Connect([this] { ++failures; })) {}

}  // namespace lumora
