/*
 * Plays the kitchen at random from a seed. Play gives one command per call: three times in five
 * Work picks the next useful step, otherwise Meddle picks a command blindly, with arguments from
 * Any and AnyId that may be out of range. MoveAbout changes what the staff can reach.
 * DescribeKitchen turns the resulting state into text, looking up names through at(), so that an
 * index gone wrong throws instead of passing unnoticed.
 */
#include "rules/KitchenBot.h"

#include <fmt/format.h>

#include "region/DeliveryRegions.h"
#include "support/rules/Kitchens.h"
#include "text/PlayerTextHazards.h"

namespace lumora {

// One call in ten returns a value from the list, such as 5 for a count of 5; the rest lie between
// 0 and count - 1.
int KitchenBot::Any(int count) {
    const std::array outside{-1, count, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    return random_.Next(10) == 0 ? outside[random_.Next(outside.size())] : random_.Next(count);
}

int KitchenBot::AnyId(const auto& items) {
    const int index = Any(items.size());
    // An index outside the list is returned as if it were an id. With an empty list this happens
    // to whatever Any returns.
    return index >= 0 && index < std::ssize(items) ? items[index].id : index;
}

KitchenBot::Move KitchenBot::Play(Simulation& kitchen) {
    return random_.Next(5) < 3 ? Work(kitchen) : Meddle(kitchen);
}

void KitchenBot::MoveAbout(Simulation& kitchen) {
    // Access is granted first and then withdrawn at random; the other way round, nothing would
    // stay withdrawn.
    GrantStaffAccess(kitchen);
    kitchen.State().inVehicle = random_.Next(8) == 0;
    if (random_.Next(8) == 0) kitchen.SetEmployeeWarehouseAccess(false);
    if (random_.Next(8) == 0) kitchen.SetEmployeeLoadingAccess(false);
    if (random_.Next(8) == 0) kitchen.EmployeeSecurityAccessIds().clear();
    kitchen.SetEmployeeExcludedSupplyId(AnyId(kitchen.State().supplies));
}

// The first step that applies is taken, so the order of the checks sets the priority: parcels,
// packing, cooking, then delivery and loading, restocking and litter.
KitchenBot::Move KitchenBot::Work(Simulation& kitchen) {
    const GameState& state = kitchen.State();
    const int school = random_.Next(kitchen.ActiveSchools());
    if (kitchen.PendingProtests() > 0 && random_.Next(30) == 0)
        return {"settle", kitchen.SettleProtest(kitchen.ActiveProtests()[0].id)};
    if (!state.supplies.empty()) {
        // A copy, as the command may change the list it comes from.
        const SupplyParcel parcel = state.supplies[0];
        if (parcel.location == SupplyLocation::Vehicle) return {"store", kitchen.TryUnloadSupply(parcel.id)};
        // A parcel loaded by this call is in the vehicle at the next and gets stored then, as long
        // as it's still first in the list.
        if (kitchen.SupplyParcelCount(SupplyLocation::Vehicle) < 3) return {"fetch", kitchen.TryLoadSupply(parcel.id)};
    }
    if (kitchen.CanPack()) return {"pack", kitchen.Pack()};
    if (kitchen.CanCook()) return {"cook", kitchen.Cook()};
    // Delivery and loading get their turn one time in four, so food also has the chance to wait
    // and age.
    if (kitchen.Cargo() > 0 && random_.Next(4) == 0) return {"deliver", kitchen.Deliver(school)};
    if (kitchen.Packed() > 0 && random_.Next(4) == 0) return {"load", kitchen.Load()};
    for (const Ingredient item : kitchen.MenuIngredients()) {
        // Goods on order count as well, or each call would buy them again. With a batch of 10, 4
        // in stock and 3 on order, 3 are bought.
        const int lacking = kitchen.CookingBatchSize() - kitchen.Stock(item) - kitchen.PendingSupply(item);
        if (lacking > 0) return {"restock", kitchen.Buy(item, std::min(lacking, 200))};
    }
    return {"sweep", kitchen.CleanLitter(AnyId(state.litter))};
}

KitchenBot::Move KitchenBot::Meddle(Simulation& kitchen) {
    const GameState& state = kitchen.State();
    // These arguments are drawn in a fixed order, whichever command follows.
    const int school = Any(Simulation::SchoolCount);
    const int parcel = AnyId(state.supplies);
    const int employee = AnyId(state.employees);
    // An enum value that names no role can result, and the simulation has to refuse it.
    const auto role = static_cast<EmployeeTask>(Any(Simulation::EmployeeProfessionCount));
    const int choice = Any(4);
    const int amount = Any(60);
    const bool flag = random_.Next(2) == 0;
    // Where rarely is false, && skips the command altogether and the move counts as failed. This
    // holds such commands back to one in twelve of their turns.
    const bool rarely = random_.Next(12) == 0;

    // 35 falls to the default, so each of the 36 commands has the same chance.
    switch (random_.Next(36)) {
        case 0: return {"Buy", rarely && kitchen.Buy(static_cast<Ingredient>(choice), amount)};
        case 1: return {"BuyBasket", rarely && kitchen.BuyBasket()};
        case 2: return {"TryLoadSupply", kitchen.TryLoadSupply(parcel)};
        case 3: return {"TryUnloadSupply", kitchen.TryUnloadSupply(parcel)};
        case 4: return {"ReturnSupplyToCooperative", kitchen.ReturnSupplyToCooperative(parcel)};
        case 5: return {"SetMenu", kitchen.SetMenu(choice)};
        case 6: return {"Cook", kitchen.Cook()};
        case 7: return {"Stir", kitchen.Stir()};
        case 8: return {"Clean", rarely && kitchen.Clean()};
        case 9: return {"Pack", kitchen.Pack()};
        case 10: return {"Load", kitchen.Load()};
        case 11: return {"Deliver", kitchen.Deliver(school, flag)};
        case 12: return {"CollectTrays", kitchen.CollectTrays(school)};
        case 13: return {"Dispatch", kitchen.Dispatch(school, flag)};
        case 14: return {"Recall", rarely && kitchen.Recall()};
        case 15: return {"HandleEvent", kitchen.HandleEvent(flag)};
        case 16: return {"BuyUpgrade", rarely && kitchen.BuyUpgrade(static_cast<Upgrade>(choice))};
        case 17: return {"UpgradeRegion", kitchen.UpgradeRegion()};
        case 18: return {"RequestStudentExpansion", rarely && kitchen.RequestStudentExpansion()};
        case 19: return {"CancelStudentExpansion", kitchen.Target() >= 50 && kitchen.CancelStudentExpansion()};
        case 20: return {"HireEmployee", kitchen.HireEmployee(role)};
        case 21: return {"AssignEmployee", flag && kitchen.AssignEmployee(employee, role)};
        case 22: return {"SetEmployeeActive", kitchen.SetEmployeeActive(employee, choice != 0)};
        case 23: return {"FireEmployee", rarely && kitchen.FireEmployee(employee)};
        case 24: return {"PayEmployeeWages", kitchen.PayEmployeeWages(flag ? -1 : employee)};
        case 25:
            return {"UpgradeEmployee",
                    flag ? kitchen.UpgradeEmployee(employee) : kitchen.UpgradeEmployee(employee, role, choice)};
        case 26: return {"StrikeIntruder", kitchen.StrikeIntruder()};
        case 27: return {"CompleteIntruderEscape", kitchen.CompleteIntruderEscape()};
        case 28: return {"ReportCrime", kitchen.ReportCrime()};
        case 29: return {"HireSecurity", rarely && kitchen.HireSecurity(choice)};
        case 30: return {"SettleProtest", kitchen.SettleProtest(AnyId(state.schoolProtests))};
        case 31:
            // amount usually runs from 0 to 59, which gives -10.5 to 48.5, so negative values
            // occur too.
            return {"ReportPedestrianCollision", rarely && kitchen.ReportPedestrianCollision(choice, amount - 10.5f)};
        case 32: return {"SettleRoadIncident", kitchen.SettleRoadIncident()};
        case 33: kitchen.RecordOnboardingMovement(amount, choice); return {"RecordOnboardingMovement", true};
        case 34: return {"RecordOnboardingSupplyPickup", kitchen.RecordOnboardingSupplyPickup(parcel)};
        default: return {"SkipOnboarding", rarely && kitchen.SkipOnboarding()};
    }
}

std::string DescribeKitchen(const Simulation& kitchen) {
    const GameState& state = kitchen.State();
    // The region level counts from 1, so level 1 reads entry 0, and level 0 would throw in at().
    std::string text = fmt::format(
        "{} {} {} {}, risk {}, {} spoiled, {} poisoned, {} complaints, wages {} + {}. {}\n", kitchen.ClockText(),
        DeliveryRegions::Names.at(state.ruloLevel - 1), Simulation::MenuNames.at(state.selectedMenu),
        Simulation::EventTitles.at(kitchen.EventIndex()), kitchen.CurrentRisk(), kitchen.SpoiledPortions(),
        kitchen.PoisonedStudents(), kitchen.PendingServiceViralPoints(), kitchen.EmployeeWageDebt(),
        kitchen.EmployeeAccruedWages(), kitchen.SupplyBasketPurchaseReason());
    // A negative school means that no trip is under way.
    if (state.courierSchool >= 0) text += Simulation::SchoolNames.at(state.courierSchool);
    for (const auto* food : state.FoodLists()) {
        for (const MealBatch& batch : *food) text += Simulation::MenuNames.at(batch.menu);
    }
    for (const EmployeeState& employee : state.employees)
        text += kitchen.EmployeeStatus(employee) + kitchen.EmployeeUpgradeReason(employee.id);
    for (const SchoolProtest& protest : state.schoolProtests) {
        text += PlayerText::FoodSafetyCopy::ProtestDetails(protest, kitchen.ProtestSecondsRemaining(protest.id),
                                                           kitchen.ProtestPointReduction(protest.id));
    }
    return text;
}

}  // namespace lumora
