/*
 * Plays the kitchen's day by command and clock, from buying and cooking to packing, delivery,
 * equipment and growth. Food takes a fixed path through the state: parcels become stock, Cook
 * turns stock into cookingBatch, time moves that to prepared, and packing to packed, from where
 * Load puts it in cargo for Deliver or a courier. Many tests place food at one of these stages by
 * writing the state directly, then issue a command or a Tick and compare what remains. Time is
 * given in game seconds through Tick, or in real seconds scaled by speed.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/Numbers.h"
#include "core/Text.h"
#include "rules/SaveCheck.h"
#include "support/rules/Kitchens.h"
#include "text/PlayerTextDaily.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::SimulationCopy;
using testing::ElementsAre;
using testing::HasSubstr;
using enum Ingredient;

TEST(Clock, RunsAtTheChosenSpeedAndWrapsAtMidnight) {
    Simulation kitchen;
    // Each real second gives 1.6 game seconds per speed step: 3 gives 4.8, and 9 is held at 5,
    // which gives 8. The call with false adds nothing.
    kitchen.TickRealSeconds(1, 3, true);
    kitchen.TickRealSeconds(1, 9, true);
    kitchen.TickRealSeconds(1, 1, false);
    // Adding NaN would leave the clock at NaN for good, so the tick must be ignored.
    kitchen.Tick(std::nanf(""));
    EXPECT_FLOAT_EQ(kitchen.State().elapsed, 4.8f + 8);

    kitchen.State().elapsed = 60;
    kitchen.ConfigureServiceClock(-0.5f, 0, true);
    kitchen.ConfigureServiceClock(9, 0, false);
    EXPECT_EQ(kitchen.ClockHour(), 0);
    EXPECT_EQ(kitchen.ClockText(), "00:00");
    EXPECT_EQ(kitchen.ServiceDurationSeconds(), 15);
}

TEST(Clock, DailyEventCostsMoneyAndTime) {
    GameState state = NewGame();
    state.day = 2;
    state.elapsed = 66;
    state.cash = 29'999;
    Simulation kitchen(state);
    EXPECT_FALSE(kitchen.HandleEvent(false));
    ++kitchen.State().cash;
    EXPECT_TRUE(kitchen.HandleEvent(false));
    EXPECT_EQ(kitchen.State().cash, 0);
    EXPECT_EQ(kitchen.State().elapsed, 101);
    EXPECT_FALSE(kitchen.EventAvailable());
}

TEST(Guide, FollowsTheFirstServiceWhileTheClockStandsStill) {
    using enum OnboardingStage;
    Simulation kitchen;
    ASSERT_TRUE(kitchen.EnableOnboarding());
    // Each action relies on the ones before it, since all share one kitchen. The first pair stays
    // at MoveLook, as 1.5 of movement isn't enough until another 0.5 is added.
    const std::pair<std::function<void()>, OnboardingStage> steps[]{
        {[&] { kitchen.RecordOnboardingMovement(1.5f, 40); }, MoveLook},
        {[&] { kitchen.RecordOnboardingMovement(0.5f, 0); }, BuyIngredients},
        {[&] { kitchen.BuyBasket(); }, PickupSupply},
        {[&] { kitchen.RecordOnboardingSupplyPickup(1); }, LoadSupply},
        {[&] { kitchen.TryLoadSupply(1); }, StoreSupply},
        {[&] { StoreParcels(kitchen); }, Cook},
        {[&] { kitchen.Cook(); }, Stir},
        {[&] { kitchen.Tick(50); }, Pack},
        {[&] { PackBatch(kitchen); }, LoadMeals},
        {[&] { kitchen.Load(); }, Deliver},
        {[&] { kitchen.Deliver(0); }, Complete},
    };
    for (const auto& [act, stage] : steps) {
        act();
        EXPECT_EQ(kitchen.CurrentOnboardingStage(), stage);
    }
    // The Tick(50) above cooked the food without moving the clock; with the guide complete, time
    // runs again, from 0.
    kitchen.Tick(1);
    EXPECT_EQ(kitchen.State().elapsed, 1);
    EXPECT_FALSE(Simulation(NewGame()).EnableOnboarding());
}

TEST(Guide, PointsBackToTheShopAfterARecallAndEndsWithTheDay) {
    GameState state = GameWithLoadedVan();
    state.onboardingEnabled = true;
    Simulation kitchen(state);
    // Brings the stage up to Deliver, to match the loaded van. Recall then empties the van, so the
    // guidance returns to buying while the stage stays where it was.
    kitchen.UpdateOnboarding();
    kitchen.Recall();
    EXPECT_EQ(kitchen.CurrentOnboardingStage(), OnboardingStage::Deliver);
    EXPECT_EQ(kitchen.CurrentOnboardingGuidanceStage(), OnboardingStage::BuyIngredients);
    kitchen.CloseDay();
    EXPECT_TRUE(kitchen.State().onboardingSkipped);
}

TEST(Supplies, ComeInParcelsThatFitTheVanAndTheWarehouse) {
    Simulation kitchen;
    NoticeLog log(kitchen);
    // 50 is split into parcels of 20, 20 and 10, with ids 1 to 3.
    ASSERT_TRUE(kitchen.Buy(Sayur, 50));
    EXPECT_EQ(kitchen.FindSupply(3)->quantity, 10);
    EXPECT_EQ(kitchen.SupplyPurchaseReason(Sayur, 71), Copy::IngredientStorageFull);
    EXPECT_EQ(kitchen.SupplyPurchaseReason(Beras, 201), Copy::SupplyInvalidPurchase);

    // Four more parcels of 20 get ids 4 to 7. The first six hold 110 units; the seventh would make
    // 130, over the van's 120.
    ASSERT_TRUE(kitchen.Buy(Beras, 80));
    for (int id = 1; id <= 7; ++id) EXPECT_EQ(kitchen.TryLoadSupply(id), id < 7);
    EXPECT_THAT(log.Last(), HasSubstr("maksimal 120 unit dalam 12 paket"));

    // Forty single units bring the count to 47 parcels. 20 more units fit in one parcel, the 48th,
    // but 21 need two.
    for (int parcels = 7; parcels < 47; ++parcels) kitchen.Buy(Tempe, 1);
    EXPECT_EQ(kitchen.SupplyPurchaseReason(Ayam, 21), Copy::SupplyOutstandingFull);
    EXPECT_TRUE(kitchen.CanBuySupply(Ayam, 20));
}

TEST(Supplies, FreshGoodsSpoilOvernightButRiceKeeps) {
    GameState state = NewGame();
    state.day = 3;
    state.stock = {{Beras, 5, 1}, {Tempe, 5, 2}, {Tempe, 5, 3}};
    state.supplies = {{1, Sayur, 5, 2}, {2, Sayur, 5, 3}};
    Simulation kitchen(state);
    kitchen.CloseDay();
    kitchen.NextDay();
    // Goods bought on day 2 are gone on day 4, those from day 3 still keep, and rice from day 1
    // stays too.
    EXPECT_THAT(kitchen.State().stock, ElementsAre(state.stock[0], state.stock[2]));
    EXPECT_THAT(kitchen.State().supplies, ElementsAre(state.supplies[1]));
}

TEST(Cooking, UsesTheOldestStockWhoseAgeCostsTasteAndSafety) {
    GameState state = NewGame();
    state.day = 3;
    state.hygiene = 75;
    state.stock = {{Sayur, 10, 3}, {Sayur, 10, 1}, {Tempe, 10, 3}, {Beras, 10, 1}};
    Simulation kitchen(state);
    ASSERT_TRUE(kitchen.Cook());
    EXPECT_THAT(kitchen.State().stock, ElementsAre(state.stock[0]));
    EXPECT_TRUE(kitchen.Stir());
    EXPECT_FALSE(kitchen.Stir());
    // One long tick must record the moment cooking ended, 8, and not 100; expiry follows 240 s
    // later.
    kitchen.Tick(100);
    EXPECT_THAT(kitchen.State().prepared,
                ElementsAre(MealBatch{.quantity = 10, .quality = 66 - 3, .risk = 24, .cookedAt = 8, .expiresAt = 248}));
    EXPECT_EQ(kitchen.State().elapsed, 100);
}

TEST(Cooking, MenuCardsNameTheIngredientsAndTheTasteThatCookingGives) {
    for (int menu = 0; menu < Simulation::MenuCount; ++menu) {
        SCOPED_TRACE(menu);
        GameState state = NewGame();
        state.selectedMenu = menu;
        state.stock = {{Beras, 10, 1}, {Simulation::MenuProtein(menu), 10, 1}, {Sayur, 10, 1}};
        Simulation kitchen(state);
        ASSERT_TRUE(kitchen.Cook());

        std::string ingredients;
        for (const Ingredient item : kitchen.MenuIngredients()) {
            ingredients += (ingredients.empty() ? "" : " + ") + Copy::IngredientLabel(item);
        }
        // The card's first line must list the ingredients and its last the taste before any
        // stirring, so changing either rule means changing these texts.
        const std::string_view description = PlayerText::MenuCopy::Descriptions[menu];
        EXPECT_TRUE(EqualsIgnoreCase(description.substr(0, description.find('\n')), ingredients)) << description;
        EXPECT_THAT(description, testing::EndsWith(fmt::format("\nNilai rasa: {} / 100",
                                                               RoundToInt(kitchen.State().cookingBatch->quality))));
    }
}

TEST(Cooking, BadStirCannotMakeTasteNegative) {
    Simulation kitchen(GameWithStock());
    kitchen.Cook();
    kitchen.State().cookingBatch->quality = 0;
    kitchen.Stir();
    EXPECT_TRUE(ValidSave(kitchen.State()));
}

TEST(Packing, TakesTheOldestFoodUpToItsCapacityAndTheVanUpToIts) {
    GameState state = NewGame();
    state.dailyStudentTarget = 100;
    state.elapsed = 9;
    state.prepared = {{.quantity = 6, .cookedAt = 9}, {.quantity = 6, .cookedAt = 2}};
    state.packed = {{.quantity = 60}};
    Simulation kitchen(state);
    PackBatch(kitchen);
    // All 6 of the older batch and 4 of the newer one make the ten that were packed. That gives 70
    // packed; the van takes 60 and leaves 10.
    EXPECT_THAT(kitchen.State().prepared, ElementsAre(MealBatch{.quantity = 2, .cookedAt = 9, .expiresAt = 249}));
    EXPECT_TRUE(kitchen.Load());
    EXPECT_FALSE(kitchen.Load());
    EXPECT_EQ(kitchen.Packed(), 10);
}

TEST(Delivery, StatusFollowsEachSchoolsDeadline) {
    using enum SchoolDeliveryStatus;
    Simulation kitchen;
    for (const auto& [minute, first, second] :
         {std::tuple{599, Waiting, Waiting}, {600, DueSoon, Waiting}, {630, Urgent, DueSoon}, {650, Overdue, Urgent}}) {
        // Two game seconds make a clock minute, counted from minute 420 or 07:00: minute 600 is
        // second 360.
        kitchen.State().elapsed = 2 * (minute - 420);
        EXPECT_EQ(kitchen.GetSchoolDeliveryStatus(0), first) << minute;
        EXPECT_EQ(kitchen.GetSchoolDeliveryStatus(1), second) << minute;
    }
    EXPECT_EQ(kitchen.GetSchoolDeliveryStatus(2), Locked);
}

TEST(Delivery, RiskyFoodMakesSomeIllDependingOnDayAndSchool) {
    for (const auto& [day, risk, victims] : {std::tuple{2, 40, 0}, {3, 40, 8}, {3, 29, 0}, {3, 64, 13}}) {
        GameState state = NewGame();
        state.day = day;
        state.dailyStudentTarget = 100;
        state.cargo = {{.quantity = 60, .quality = 80, .risk = static_cast<float>(risk)}};
        Simulation kitchen(state);
        EXPECT_TRUE(kitchen.Deliver(1));
        EXPECT_EQ(kitchen.PoisonedStudents(), victims) << "day " << day << ", risk " << risk;
        EXPECT_EQ(kitchen.Cargo(), 10);
    }
}

GameState GameWithCourier() {
    GameState state = GameWithLoadedVan();
    state.driverLevel = 1;
    return state;
}

TEST(Courier, TakesFromAParkedVanAndDeliversHalfwayThroughTheTrip) {
    Simulation kitchen(GameWithCourier());
    NoticeLog log(kitchen);
    EXPECT_FALSE(kitchen.Dispatch(1));
    EXPECT_EQ(log.Last(), Copy::CourierVehicleUnavailable);
    kitchen.SetEmployeeLoadingAccess(true);
    ASSERT_TRUE(kitchen.Dispatch(1));
    EXPECT_EQ(kitchen.State().cash, 1'149'000 - 15'000);

    kitchen.Tick(11);
    EXPECT_EQ(kitchen.SchoolInTransit(1), 5);
    // Second 12 is half of the 24 s trip, when the food is handed over. The van is back at 24, and
    // until then another dispatch fails.
    kitchen.Tick(1);
    EXPECT_EQ(kitchen.SchoolReceived(1), 5);
    EXPECT_FALSE(kitchen.Dispatch(0));
    kitchen.Tick(12);
    EXPECT_TRUE(kitchen.Dispatch(0));
    EXPECT_TRUE(kitchen.Recall());
    EXPECT_EQ(kitchen.State().wasted, 5);
    EXPECT_EQ(Simulation::CourierDurationForLevel(0, 3), 19);
}

TEST(Courier, BringsBackFoodThatSpoiledOnTheWay) {
    Simulation kitchen(GameWithCourier());
    // The food has about 6 s left when the courier leaves, and the handover would come after 12,
    // so all 5 portions return spoiled to the packed food.
    kitchen.Tick(230);
    kitchen.SetEmployeeLoadingAccess(true);
    ASSERT_TRUE(kitchen.Dispatch(0));
    kitchen.Tick(24);
    EXPECT_EQ(kitchen.Served(), 0);
    EXPECT_EQ(kitchen.PackedSpoiledPortions(), 5);
}

TEST(Van, RunningCostIsTakenForEveryFiftyMetresTheCashCoversAndNotOnline) {
    const struct {
        std::int64_t cash;
        float metres;
        std::int64_t charged;
        float left;
    } cases[] = {{10'000, 120, 3000, 20}, {1000, 120, 0, 120}, {3000, 170, 3000, 70}, {10'000, 49.5f, 0, 49.5f}};
    // Each full 50 m costs 1500, and the return value is the distance not yet charged. With 3000
    // in cash, 170 m would cost 4500; two steps are charged and 70 m stay owed.
    for (const auto& [cash, metres, charged, left] : cases) {
        SCOPED_TRACE(testing::Message() << cash << " in cash, " << metres << " m");
        Simulation kitchen;
        NoticeLog log(kitchen);
        kitchen.State().cash = cash;
        const std::int64_t expenses = kitchen.State().expenses;
        EXPECT_FLOAT_EQ(kitchen.ChargeDrivenDistance(metres), left);
        EXPECT_EQ(kitchen.State().cash, cash - charged);
        EXPECT_EQ(kitchen.State().expenses, expenses + charged);
        EXPECT_TRUE(log.notices.empty());
    }

    Simulation online;
    std::vector<OnlineSimulationCommand> sent;
    online.SetOnlineCommandRouter([&](const OnlineSimulationCommand& command) { sent.push_back(command); });
    const GameState before = online.State();
    // With a router set, the distance is dropped rather than kept for later: 0 remains, no command
    // goes out and the state is unchanged.
    EXPECT_FLOAT_EQ(online.ChargeDrivenDistance(120), 0);
    EXPECT_TRUE(sent.empty()) << "the service knows no running cost";
    EXPECT_TRUE(online.State() == before);
}

TEST(Equipment, EachLevelCostsMoreAndHoldsMore) {
    Simulation kitchen;
    ASSERT_TRUE(kitchen.BuyUpgrade(Upgrade::Kompor) && kitchen.BuyUpgrade(Upgrade::Kompor));
    // The second level costs 1.75 times the first. Both leave 155,000, with which the cooler is
    // refused.
    EXPECT_EQ(kitchen.State().development, 650'000 - 180'000 - 315'000);
    EXPECT_EQ(kitchen.EquipmentCapacity(Upgrade::Kompor), 50);
    EXPECT_EQ(kitchen.CookingDuration(), 3.125f);
    EXPECT_FALSE(kitchen.BuyUpgrade(Upgrade::Pendingin));
    kitchen.State().driverLevel = 3;
    EXPECT_EQ(kitchen.UpgradeCost(Upgrade::Kurir), 1'393'437);
    EXPECT_EQ(kitchen.VehicleCapacity(), 600);
}

TEST(Progression, RegionAndTargetGrowTomorrow) {
    Simulation kitchen(GameWithStock());
    NoticeLog log(kitchen);
    kitchen.BuyUpgrade(Upgrade::Pendingin);
    EXPECT_FALSE(kitchen.UpgradeRegion());
    EXPECT_THAT(log.Last(), HasSubstr("Butuh 2 hari berhasil; baru 0"));
    kitchen.State().successfulDays = 2;
    EXPECT_FALSE(kitchen.UpgradeRegion());
    EXPECT_THAT(log.Last(), HasSubstr("mencapai 65"));
    kitchen.State().publicTrust = 65;
    ASSERT_TRUE(kitchen.UpgradeRegion());
    EXPECT_EQ(kitchen.State().development, 50'000);
    EXPECT_FALSE(kitchen.SchoolUnlocked(2));

    // report is a reference, so the expansion requested after closing shows up in it.
    const DayReport& report = kitchen.CloseDay();
    ASSERT_TRUE(kitchen.RequestStudentExpansion());
    EXPECT_EQ(report.nextStudentTarget, 20);
    kitchen.NextDay();
    EXPECT_EQ(kitchen.State().studentTier, 1);
    // 20 among three schools is 6 each, and the 2 left over go to the first two. School 3 gets
    // none.
    for (const auto& [school, share] : {std::pair{0, 7}, {1, 7}, {2, 6}, {3, 0}})
        EXPECT_EQ(kitchen.SchoolTarget(school), share);
}

}  // namespace
}  // namespace lumora
