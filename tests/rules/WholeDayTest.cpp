/*
 * Plays whole service days through the public commands and checks the money, points and texts that
 * come out at the end. Within a day the order matters: supplies are stored, cooked, packed and
 * loaded before a delivery, and CloseDay has to come before NextDay. The expected sums are exact,
 * so a changed price or wage shows up in several tests at once.
 */
#include <gmock/gmock.h>

#include "rules/SaveCheck.h"
#include "support/rules/Kitchens.h"
#include "text/PlayerTextHazards.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::SimulationCopy;
using testing::ElementsAre;

TEST(WholeDay, FirstDayFromPurchaseToReport) {
    Simulation kitchen;
    // A live view of the kitchen, which is why the same reference shows the figures of day 2 after
    // NextDay.
    const GameState& state = kitchen.State();
    std::vector<std::int64_t> payments;
    const auto paid = kitchen.DeliveryPaid.Connect([&](std::int64_t amount, int, int) { payments.push_back(amount); });

    ASSERT_TRUE(kitchen.BuyBasket());
    // A new kitchen starts with 1,200,000, and the basket costs 51,000.
    EXPECT_EQ(state.cash, 1'149'000);
    StoreParcels(kitchen);
    CookBatch(kitchen);
    PackBatch(kitchen);
    ASSERT_TRUE(kitchen.Load());
    for (const int school : {0, 1}) ASSERT_TRUE(kitchen.Deliver(school) && kitchen.CollectTrays(school));
    EXPECT_THAT(payments, ElementsAre(50'000, 50'000));

    // Kept as a copy, so that the second CloseDay below is compared with the first result and not
    // with itself.
    const DayReport report = kitchen.CloseDay();
    EXPECT_EQ(report.income, 100'000);
    // 51,000 for the basket and 10,000 charged on closing. Cash goes from 1,149,000 up by the
    // 100,000 earned and down by that 10,000 to 1,239,000.
    EXPECT_EQ(report.expenses, 61'000);
    EXPECT_EQ(report.netIncome, 39'000);
    EXPECT_EQ(report.developmentIncome, 15'000);
    EXPECT_EQ(report.students, 90);
    EXPECT_NEAR(report.publicTrust, 73.337, 0.001);
    EXPECT_EQ(report.explanation, Copy::ReportComplete);
    // Closing again returns the same report and charges nothing more, as the cash on the next line
    // shows.
    EXPECT_EQ(kitchen.CloseDay(), report);
    EXPECT_EQ(state.cash, 1'239'000);
    EXPECT_EQ(state.development, 665'000);
    EXPECT_EQ(state.successfulDays, 1);

    ASSERT_TRUE(kitchen.NextDay());
    EXPECT_EQ(state.day, 2);
    EXPECT_EQ(state.cash, 1'239'000);
    EXPECT_EQ(state.expenses, 0);
    EXPECT_EQ(state.previousMenu, 0);
    EXPECT_NEAR(state.hygiene, 84.916, 0.001) << "ten trays were left unwashed";
    EXPECT_THAT(state.delivered, ElementsAre(0, 0, 0, 0, 0));
    // Day 2 has not been closed yet, so there is no moving on.
    EXPECT_FALSE(kitchen.NextDay());
}

TEST(WholeDay, PoisoningAndItsProtest) {
    Simulation kitchen(GameWithLoadedVan());
    const GameState& state = kitchen.State();
    NoticeLog log(kitchen);
    // Long enough for the meals in the van to go off and for the security loss to be booked.
    kitchen.Tick(240);
    EXPECT_EQ(state.securityLoss, 85'000);

    EXPECT_FALSE(kitchen.Deliver(0));
    EXPECT_EQ(log.Last(), Copy::UnsafeFood);
    // The second argument overrides the refusal just seen; the spoiled meals are then served and
    // still paid for.
    ASSERT_TRUE(kitchen.Deliver(0, true));
    EXPECT_EQ(log.Last(),
              "Keracunan di SD Tunas Bangsa: 5 siswa terdampak. Rating turun, +175 viral point. Orang tua datang "
              "berdemo di depan RULO.");
    // 1,149,000 less the loss of 85,000 plus 50,000 for five portions.
    EXPECT_EQ(state.cash, 1'114'000);
    EXPECT_EQ(state.students, 25);

    // Stops one second short of the next rise: 215 points hold at 74 seconds, and the 75th adds
    // 40.
    kitchen.Tick(74);
    EXPECT_EQ(kitchen.ViralPoints(), 215);
    kitchen.Tick(1);
    EXPECT_EQ(kitchen.ViralPoints(), 255);
    // Settling costs 150,000 and clears all 255 points. With no protest left, a second attempt is
    // refused.
    ASSERT_TRUE(kitchen.SettleProtest(1));
    EXPECT_FALSE(kitchen.SettleProtest(1));
    EXPECT_EQ(kitchen.ViralPoints(), 0);
    EXPECT_EQ(state.cash, 964'000);

    const DayReport& report = kitchen.CloseDay();
    EXPECT_EQ(report.expenses, 51'000 + 85'000 + 150'000 + 10'000);
    // Income of 50,000 against expenses of 296,000.
    EXPECT_EQ(report.netIncome, -246'000);
    EXPECT_EQ(report.developmentIncome, 7500);
    EXPECT_EQ(report.poisonedStudents, 5);
    EXPECT_EQ(report.leftovers, 5);
    EXPECT_EQ(report.serviceViralChange, 125);
    EXPECT_EQ(report.students, 7.5f);
    EXPECT_EQ(report.explanation, Copy::ReportFoodComplaint);
    EXPECT_EQ(state.cash, 954'000);
    EXPECT_EQ(state.successfulDays, 0);
}

TEST(WholeDay, StaffServeItAloneForExactlyOneWageAtAnySpeed) {
    // The same totals at all three speeds show that wages and work do not depend on how the day is
    // cut into steps.
    for (const int speed : {1, 3, 5}) {
        Simulation kitchen(GameWithStock());
        for (const auto role : {EmployeeTask::Cooking, EmployeeTask::Loading, EmployeeTask::Delivery})
            kitchen.HireEmployee(role);
        // Attached after the hiring, so failures counts what goes wrong from then on.
        NoticeLog log(kitchen);
        PlayToEndOfDay(kitchen, speed);

        const DayReport& report = kitchen.CloseDay();
        EXPECT_EQ(log.failures, 0);
        EXPECT_EQ(report.served, 10);
        EXPECT_EQ(report.students, 90) << "the cook stirs on time";
        EXPECT_EQ(kitchen.State().dirtyTrays, 10) << "the courier brings the trays back";
        EXPECT_EQ(kitchen.State().employeeWagesPaid, 25'000 + 20'000 + 30'000);
        EXPECT_EQ(report.expenses, 51'000 + 60'000 + 85'000 + 75'000 + 10'000);
        // 1,200,000 less expenses of 281,000 plus 100,000 for ten portions.
        EXPECT_EQ(kitchen.State().cash, 1'019'000);
        // Ids follow the order of hiring from 1, so 3 is the courier, with one job for each of the
        // two schools.
        EXPECT_EQ(kitchen.Employee(3)->jobsCompleted, 2);
    }
}

TEST(WholeDay, ClosureEndsTheGame) {
    Simulation kitchen;
    NoticeLog log(kitchen);
    EXPECT_FALSE(kitchen.ReportPedestrianCollision(1.99f));
    // The sign does not matter: -4.5 counts as a collision, while 1.99 was too little.
    ASSERT_TRUE(kitchen.ReportPedestrianCollision(-4.5f) && kitchen.ReportPedestrianCollision(25));
    EXPECT_EQ(kitchen.ViralPoints(), 145 + 350);
    ASSERT_TRUE(kitchen.SettleRoadIncident());
    EXPECT_EQ(kitchen.ViralPoints(), 350) << "the oldest is settled first";
    ASSERT_TRUE(kitchen.ReportPedestrianCollision(90) && kitchen.ReportPedestrianCollision(25));
    EXPECT_EQ(log.Last(), PlayerText::ViralCopy::ClosureDescription);
    EXPECT_EQ(kitchen.ViralLevel(), 4);

    EXPECT_FALSE(kitchen.SettleRoadIncident());
    EXPECT_EQ(log.Last(), Copy::KitchenClosed);
    // Time stands still in a closed kitchen, so elapsed keeps its 0.
    kitchen.Tick(10);
    EXPECT_EQ(kitchen.State().elapsed, 0);

    const DayReport& report = kitchen.CloseDay();
    // 150,000 for the one settlement and 10,000 on closing, with no income.
    EXPECT_EQ(report.netIncome, -160'000);
    EXPECT_EQ(kitchen.State().cash, 1'040'000);
    EXPECT_NEAR(report.publicTrust, 0.65 * (62 - 2.9 - 21), 0.001);
    EXPECT_EQ(report.explanation, Copy::ReportClosure);
    EXPECT_FALSE(kitchen.NextDay());
    EXPECT_TRUE(ValidSave(kitchen.State()));
}

TEST(WholeDay, LateMealsAddViralPointsThatAPerfectDayTakesBack) {
    Simulation kitchen(GameWithStock());
    kitchen.State().coolerLevel = 1;
    kitchen.ConfigureServiceClock(11, 30, true);
    // Closes the day as well, so each call must be followed by NextDay before the next one. The
    // report is returned by value and outlives the change of day.
    const auto serve = [&] {
        CookBatch(kitchen);
        PackBatch(kitchen);
        kitchen.Load();
        kitchen.Deliver(0);
        kitchen.Deliver(1);
        return kitchen.CloseDay();
    };
    const DayReport late = serve();
    EXPECT_EQ(late.serviceViralChange, 100);
    // 90 - 0.35 * 21 = 82.65, where 21 is the mean of 36 and 6.
    EXPECT_NEAR(late.students, 90 - 0.35 * (36 + 6) / 2, 0.001);
    EXPECT_EQ(late.explanation, Copy::ReportLate);

    kitchen.NextDay();
    kitchen.ConfigureServiceClock(7, 30, true);
    kitchen.BuyBasket();
    StoreParcels(kitchen);
    const DayReport punctual = serve();
    EXPECT_EQ(punctual.serviceViralChange, -50);
    // The 100 points from the late day carry over, and 50 are taken off.
    EXPECT_EQ(punctual.viralPoints, 50);
    EXPECT_EQ(punctual.students, 85) << "yesterday's menu again";
}

TEST(WholeDay, SeventhDayReviewsTheBonusAndPaysItInWholePercent) {
    GameState sunday = GameWithLoadedVan();
    sunday.day = 7;
    sunday.publicTrust = 100;
    // Six scores stand for the days before; closing day 7 completes the week, and the review
    // empties the list.
    sunday.weekScores.assign(6, 100);
    Simulation kitchen(sunday);
    for (const int school : {0, 1}) kitchen.Deliver(school);

    const DayReport& report = kitchen.CloseDay();
    EXPECT_TRUE(report.weeklyReview);
    // On the first day 100,000 of income brought 15,000; a week of full scores raises the share.
    EXPECT_EQ(report.developmentIncome, 35'000);
    EXPECT_TRUE(kitchen.State().weekScores.empty());
}

}  // namespace
}  // namespace lumora
