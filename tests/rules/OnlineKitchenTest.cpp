/*
 * Checks how a Simulation behaves once a command router is set: commands go out through the router
 * and leave the kitchen as it was, while records and delivery receipts come in through the two
 * authoritative calls. The same incoming calls have no effect before a router is set. The last
 * test follows the generation number, which tells one record from the one that replaced it.
 */
#include <gmock/gmock.h>

#include "rules/SaveCheck.h"
#include "support/rules/Kitchens.h"

namespace lumora {
namespace {

TEST(OnlineKitchen, HandsEveryCommandToTheServiceAndChangesNothing) {
    Simulation kitchen(GameClosedForGood());
    NoticeLog log(kitchen);
    std::vector<OnlineSimulationCommand> sent;
    kitchen.SetOnlineCommandRouter([&](const OnlineSimulationCommand& command) { sent.push_back(command); });

    // Each call runs while the array is built, and braces evaluate from top to bottom, so the sent
    // commands line up with the rows. A closed kitchen refuses commands such as SettleRoadIncident
    // when offline; here they must reach the router all the same.
    const std::pair<bool, OnlineSimulationCommand> commands[]{
        {kitchen.UpgradeRegion(), {"upgradeRegion"}},
        {kitchen.Buy(Ingredient::Ayam, 7), {.action = "buySupplies", .entityId = 2, .quantity = 7}},
        {kitchen.BuyBasket(), {"buyBasket"}},
        {kitchen.BuyUpgrade(Upgrade::Pengemasan), {"buyUpgrade", 3}},
        {kitchen.Cook(), {"cook"}},
        {kitchen.Stir(), {"stir"}},
        {kitchen.Clean(), {"clean"}},
        {kitchen.Pack(), {"pack"}},
        {kitchen.Load(), {"loadMeals"}},
        {kitchen.SetMenu(2), {.action = "setMenu", .menuIndex = 2}},
        {kitchen.Deliver(1, true), {.action = "deliver", .schoolIndex = 1, .flag = true}},
        {kitchen.CollectTrays(1), {.action = "collectTrays", .schoolIndex = 1}},
        {kitchen.Dispatch(4, true), {.action = "courierDispatch", .schoolIndex = 4, .flag = true}},
        {kitchen.Recall(), {"courierRecall"}},
        {kitchen.HandleEvent(true), {.action = "handleEvent", .flag = true}},
        {kitchen.RequestStudentExpansion(), {"requestStudentExpansion"}},
        {kitchen.CancelStudentExpansion(), {"cancelStudentExpansion"}},
        {kitchen.HireSecurity(3), {"hireSecurity", 3}},
        {kitchen.HireEmployee(EmployeeTask::Delivery), {"hireEmployee", 4}},
        {kitchen.UpgradeEmployee(9, EmployeeTask::Loading, 2),
         {.action = "upgradeEmployee", .entityId = 9, .auxIndex = 2}},
        {kitchen.AssignEmployee(9, EmployeeTask::Loading), {.action = "assignEmployee", .entityId = 9, .auxIndex = 3}},
        {kitchen.SetEmployeeActive(9, true), {.action = "employeeActive", .entityId = 9, .flag = true}},
        {kitchen.FireEmployee(9), {"fireEmployee", 9}},
        {kitchen.PayEmployeeWages(), {"payWages", -1}},
        {kitchen.CleanLitter(5), {"cleanLitter", 5}},
        {kitchen.StrikeIntruder(), {"strikeIntruder"}},
        {kitchen.CompleteIntruderEscape(), {"intruderEscaped"}},
        {kitchen.ReportCrime(), {"reportCrime"}},
        {kitchen.SettleProtest(5), {"settleProtest", 5}},
        {kitchen.SettleRoadIncident(), {"settleRoadIncident"}},
        {kitchen.TryLoadSupply(5), {"loadSupplies", 5}},
        {kitchen.TryUnloadSupply(5), {"storeSupplies", 5}},
        {kitchen.ReturnSupplyToCooperative(5), {"returnSupplies", 5}},
        {kitchen.NextDay(), {"nextDay"}},
    };
    // Has to be fatal: with a command missing or sent twice the rows would no longer match, and a
    // surplus would make the loop read past the table.
    ASSERT_EQ(sent.size(), std::size(commands));
    for (std::size_t index = 0; index < sent.size(); ++index) {
        EXPECT_FALSE(commands[index].first);
        EXPECT_EQ(WriteJson(sent[index]), WriteJson(commands[index].second));
    }
    EXPECT_TRUE(log.notices.empty());
    EXPECT_TRUE(kitchen.State() == GameClosedForGood());
}

TEST(OnlineKitchen, TakesTheServicesRecordsAndReceiptsOnlyWhileOnline) {
    GameState answer;
    answer.cash = 5;
    answer.supplies.missing = true;
    ASSERT_TRUE(ValidSave(answer));

    Simulation kitchen;
    int receipts = 0;
    const auto paid = kitchen.DeliveryPaid.Connect([&](std::int64_t, int, int) { ++receipts; });
    // The offline round must come first, because the router set in the second round stays in
    // place.
    for (const bool online : {false, true}) {
        if (online) kitchen.SetOnlineCommandRouter([](const OnlineSimulationCommand&) {});
        kitchen.ApplyAuthoritativeOnlineState(answer);
        kitchen.PresentAuthoritativeDelivery(5000, 0, 1);
        // Just one of the two receipts raises DeliveryPaid once online, hence a count of 1 and not
        // 2.
        kitchen.PresentAuthoritativeDelivery(5000, 1, 1);
        EXPECT_EQ(kitchen.State().cash == 5, online);
        EXPECT_EQ(receipts, online ? 1 : 0);
    }
    // Applying a record also brings it up to date: the answer went in with supplies.missing set
    // and comes out with it cleared.
    EXPECT_THAT(kitchen.State().returned, testing::SizeIs(Simulation::SchoolCount));
    EXPECT_FALSE(kitchen.State().supplies.missing);
}

TEST(Generation, ChangesOnlyWhenTheRecordIsReplaced) {
    Simulation kitchen;
    // Two separate kitchens must already differ here, or the final count would come to 3.
    std::set seen{Simulation().Generation(), kitchen.Generation()};
    kitchen.BuyBasket();
    kitchen.CloseDay();
    // insert reports false for a number already in the set, so neither the purchase nor the
    // closing changed it.
    EXPECT_FALSE(seen.insert(kitchen.Generation()).second);
    kitchen.NextDay();
    seen.insert(kitchen.Generation());
    kitchen.SetOnlineCommandRouter([](const OnlineSimulationCommand&) {});
    // The kitchen gets its own record back, so a replacement counts even when it brings nothing
    // new. After the two numbers from the start and the one from NextDay, this is the fourth.
    kitchen.ApplyAuthoritativeOnlineState(kitchen.State());
    seen.insert(kitchen.Generation());
    EXPECT_EQ(seen.size(), 4u);
}

}  // namespace
}  // namespace lumora
