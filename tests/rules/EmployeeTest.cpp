/*
 * Runs staffed kitchens through the rules for hiring, pay, work and training, and checks the state
 * after ticks of chosen length. Staffed hires through one Simulation and hands back its state,
 * which a test may adjust before it starts a second Simulation from it. Employees then act by
 * themselves during Tick, and some of them stand idle until GrantStaffAccess has been called.
 * Several tests end with ValidSave, so a state reached in play also has to pass the check for
 * saves.
 */
#include <gmock/gmock.h>

#include "rules/SaveCheck.h"
#include "support/rules/Kitchens.h"
#include "text/PlayerTextEmployees.h"

namespace lumora {
namespace {

namespace Training = PlayerText::EmployeeProgressionCopy;
using enum EmployeeTask;

/// Hires in the order given, so the ids start at 1.
GameState Staffed(GameState state, std::initializer_list<EmployeeTask> roles, int level = 1) {
    Simulation kitchen(std::move(state));
    for (const EmployeeTask role : roles) kitchen.HireEmployee(role);
    // Writes the levels straight into the state, so neither the cost nor the requirements of
    // training apply.
    for (EmployeeState& employee : kitchen.State().employees)
        employee.roleLevels[static_cast<int>(employee.task)] = level;
    return kitchen.State();
}

TEST(Roster, HasLimitedPlacesAndNeverReusesAnId) {
    Simulation kitchen(Staffed(NewGame(), {Cooking, Cooking, Cooking}));
    EXPECT_EQ(kitchen.EmployeeHireReason(Security), PlayerText::EmployeeCopy::RosterFull);
    // Each round fires the newest employee and hires another: firing 3 brings 4, and so on until
    // firing 8 brings 9.
    for (int id = 3; id < 9; ++id) ASSERT_TRUE(kitchen.FireEmployee(id) && kitchen.HireEmployee(Security));
    EXPECT_EQ(kitchen.Employees().back().name, "Sari 9");
    EXPECT_EQ(kitchen.DailyEmployeeWages(), 80'000);
}

TEST(Wages, RoundUpAndCreditTheFraction) {
    Simulation kitchen(Staffed(NewGame(), {Cooking}));
    EmployeeState& cook = kitchen.State().employees[0];
    // Paying rounds 100.4 up to 101. The surplus of 0.6 covers what the cook earns in the next
    // 0.05 s, so the accrued amount stays at 0.
    cook.accruedWages = 100.4;
    ASSERT_TRUE(kitchen.PayEmployeeWages(1));
    EXPECT_EQ(kitchen.State().employeeWagesPaid, 101);
    kitchen.Tick(0.05f);
    EXPECT_EQ(cook.accruedWages, 0);

    cook.wageDebt = 5000;
    cook.accruedWages = 1000.2;
    // Debt and accrued wages make 6000.2, which rounds up to 6001, so 6000 is one short and the
    // cook can't be fired.
    kitchen.State().cash = 6000;
    EXPECT_FALSE(kitchen.FireEmployee(1));
    kitchen.State().cash = 6001;
    EXPECT_TRUE(kitchen.FireEmployee(1));
    EXPECT_EQ(kitchen.State().cash, 0);
}

TEST(Wages, HighestWageStaysWithinTheSaveCheckAllDay) {
    for (const int speed : {1, 3, 5}) {
        Simulation kitchen(Staffed(NewGame(), {Security}, 5));
        PlayToEndOfDay(kitchen, speed);
        EXPECT_EQ(kitchen.EmployeeAccruedWages(), 48'000);
        EXPECT_TRUE(ValidSave(kitchen.State()));
    }
}

TEST(Wages, UnpaidPackerLeavesTheTableUntilPaid) {
    Simulation kitchen(Staffed(GameWithStock(), {Cooking, Loading}));
    kitchen.Tick(9);
    ASSERT_EQ(kitchen.Employee(2)->job, EmployeeJob::PackMeals);
    // Without cash the payment fails, and within a second the packer stops and waits; the state
    // must stay valid with the packing interrupted.
    kitchen.State().cash = 0;
    EXPECT_FALSE(kitchen.PayEmployeeWages());
    kitchen.Tick(1);
    EXPECT_TRUE(ValidSave(kitchen.State()));
    EXPECT_EQ(kitchen.EmployeeStatus(kitchen.Employee(2)), "Menunggu gaji · tunggakan Rp63");

    kitchen.State().cash = 1000;
    EXPECT_TRUE(kitchen.PayEmployeeWages());
    kitchen.Tick(0.1f);
    EXPECT_EQ(kitchen.Employee(2)->job, EmployeeJob::PackMeals);
}

TEST(Jobs, SkilledCookIsFasterBetterAndSilent) {
    Simulation kitchen(Staffed(GameWithStock(), {Cooking}, 3));
    NoticeLog log(kitchen);
    kitchen.Tick(10);
    const MealBatch& batch = kitchen.State().prepared.at(0);
    EXPECT_FLOAT_EQ(batch.cookedAt, 6.4f);
    EXPECT_EQ(batch.quality, 80 + 4 + 10);
    EXPECT_THAT(log.notices, testing::ElementsAre(PlayerText::SimulationCopy::FoodReady));
}

TEST(Jobs, CookIsCreditedWhenAPackerTakesTheBatchAtOnce) {
    // The packer comes first in the roster, and by second 8 the ten cooked portions are already in
    // packing. The cook's credit therefore can't depend on finding them among the prepared food.
    Simulation kitchen(Staffed(GameWithStock(), {Loading, Cooking}));
    kitchen.Tick(8);
    ASSERT_EQ(kitchen.Packing(), 10);
    EXPECT_EQ(kitchen.Employee(2)->jobsCompleted, 1);
}

TEST(Jobs, OnlyOnePackerHoldsTheTableWhenItChangesHands) {
    GameState state = Staffed(NewGame(), {Loading, Loading});
    state.dailyStudentTarget = 20;
    state.prepared = {{.quantity = 20}};
    // Keeps the first packer busy for a second, so the second packer gets the table first and the
    // first one takes over for the other ten portions.
    state.employees[0].taskRemaining = 1;
    Simulation kitchen(state);
    kitchen.Tick(5);
    EXPECT_EQ(kitchen.Employee(1)->job, EmployeeJob::PackMeals);
    EXPECT_EQ(kitchen.Employee(2)->jobsCompleted, 1);
    EXPECT_TRUE(ValidSave(kitchen.State()));
}

TEST(Jobs, PackerIsReleasedWhenTheCourierClosesTheKitchenAsPackingEnds) {
    GameState state = Staffed(NewGame(), {Loading});
    state.dailyStudentTarget = 200;
    state.driverLevel = 1;
    state.elapsed = 300;
    state.packed = {{.quantity = 60}};
    Simulation kitchen(state);
    ASSERT_TRUE(kitchen.Dispatch(0, true));
    kitchen.Tick(7.5f);
    // Added 7.5 s into the trip so that packing these ten ends around the time the courier's
    // delivery closes the kitchen.
    kitchen.State().prepared = {{.quantity = 10}};
    kitchen.Tick(10);
    ASSERT_TRUE(kitchen.OperationalClosure());
    EXPECT_EQ(kitchen.Packed(), 10);
    EXPECT_TRUE(ValidSave(kitchen.State()));
}

TEST(Jobs, CleanersShareTheWork) {
    GameState state = Staffed(GameWithIntruder(), {Cleaning, Cleaning}, 2);
    state.litter.resize(1);
    state.hygiene = 50;
    state.nextLitterSpawn = 200;
    Simulation kitchen(state);
    kitchen.Tick(7);
    EXPECT_TRUE(kitchen.State().litter.empty());
    EXPECT_NEAR(kitchen.State().hygiene, 50 + 0.65 + 38, 0.1);
    for (const EmployeeState& cleaner : kitchen.Employees()) EXPECT_EQ(cleaner.jobsCompleted, 1);
}

TEST(Jobs, WarehouseNeedsTheParkedVanAndLeavesThePlayersParcel) {
    Simulation kitchen(GameWithStaff());
    const int carried = kitchen.State().supplies[0].id;
    // Marks the parcel as held by the player. The other two wait until access is granted, and this
    // one stays even then.
    kitchen.SetEmployeeExcludedSupplyId(carried);
    kitchen.Tick(10);
    EXPECT_EQ(kitchen.State().supplies.size(), 3u);
    GrantStaffAccess(kitchen);
    kitchen.Tick(20);
    EXPECT_THAT(kitchen.State().supplies, testing::ElementsAre(testing::Field(&SupplyParcel::id, carried)));
}

TEST(Jobs, GuardDrivesOffAThiefOnlyFromThePost) {
    Simulation kitchen(Staffed(GameWithIntruder(), {Security}, 5));
    kitchen.Tick(10);
    EXPECT_EQ(kitchen.State().crimeHits, 0);
    GrantStaffAccess(kitchen);
    kitchen.Tick(3.5f);
    EXPECT_TRUE(kitchen.State().crimeFleeing);
    // Two hits put the intruder to flight, and each counts as a job.
    EXPECT_EQ(kitchen.Employee(1)->jobsCompleted, 2);
}

TEST(Jobs, TripOfADismissedCourierStillCompletes) {
    Simulation kitchen(Staffed(GameWithLoadedVan(), {Delivery}, 5));
    GrantStaffAccess(kitchen);
    kitchen.Tick(1);
    EXPECT_EQ(kitchen.State().courierTripDuration, 15);
    EXPECT_EQ(kitchen.EmployeeStatus(kitchen.Employee(1)), "Mengantar ke SD Tunas Bangsa");
    ASSERT_TRUE(kitchen.FireEmployee(1));
    kitchen.Tick(14);
    EXPECT_EQ(kitchen.State().returned[0], 5);
    EXPECT_TRUE(ValidSave(kitchen.State()));
}

TEST(Training, NamesTheFirstUnmetRequirementThenRaisesTheWage) {
    Simulation kitchen(Staffed(NewGame(), {Cooking}));
    NoticeLog log(kitchen);
    EXPECT_EQ(kitchen.EmployeeUpgradeReason(1), "Belum memenuhi syarat: Pekerjaan juru masak berhasil 0/6.");
    EmployeeState& cook = kitchen.State().employees[0];
    cook.jobsCompleted = cook.roleJobsCompleted[0] = 6;
    EXPECT_EQ(kitchen.EmployeeUpgradeReason(1), Training::RequirementMissing(Training::StoveInstalled));
    kitchen.BuyUpgrade(Upgrade::Kompor);

    // The role and level name the offer the player saw; a cook asked to train as a cleaner is
    // refused as out of date.
    EXPECT_FALSE(kitchen.UpgradeEmployee(1, Cleaning, 2));
    EXPECT_EQ(log.Last(), Training::OutOfDate);
    EXPECT_TRUE(kitchen.UpgradeEmployee(1));
    EXPECT_EQ(log.Last(), "Sari 1 naik ke level 2 juru masak. Pelatihan Rp45.000; gaji baru Rp28.750 per hari penuh.");
    kitchen.AssignEmployee(1, Security);
    // Levels belong to a role, so the level 2 cook starts as a level 1 guard.
    EXPECT_EQ(cook.skillLevel(), 1);
}

TEST(Training, EveryRoleCanReachTheTopInAGrownKitchen) {
    GameState state = GameWithStaff();
    state.successfulDays = 10;
    for (EmployeeState& employee : state.employees)
        employee.jobsCompleted = employee.roleJobsCompleted[static_cast<int>(employee.task)] = 80;
    Simulation kitchen(state);
    for (const EmployeeState& employee : kitchen.Employees()) {
        for (int level = 2; level <= 5; ++level) EXPECT_TRUE(kitchen.UpgradeEmployee(employee.id, level));
        EXPECT_EQ(kitchen.EmployeeUpgradeReason(employee.id), Training::MaximumLevel);
    }
    // The simulation works on its own copy, so state still holds the starting cash. The six sums
    // are what levels 2 to 5 cost for one employee each, 2,950,000 together.
    EXPECT_EQ(state.cash - kitchen.State().cash, 545'000 + 385'000 + 450'000 + 415'000 + 610'000 + 545'000);
}

}  // namespace
}  // namespace lumora
