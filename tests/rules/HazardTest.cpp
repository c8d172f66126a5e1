/*
 * Lets trouble build up in a kitchen, from litter and thieves to ageing food and protests, and
 * checks what it costs and when it stops. Long ticks cross several events at once, so the exact
 * times and sums expected here depend on each event being handled at its own moment within the
 * tick. NoticeLog shows which messages went with them.
 */
#include <gmock/gmock.h>

#include "rules/SaveCheck.h"
#include "support/rules/Kitchens.h"

namespace lumora {
namespace {

using testing::ElementsAre;

TEST(Litter, FillsTheYardSpotBySpotAndIsAnnouncedOnce) {
    Simulation kitchen;
    NoticeLog log(kitchen);
    kitchen.Tick(18);
    EXPECT_THAT(kitchen.State().litter,
                ElementsAre(LitterItem{.id = 1, .kind = 2, .x = -19.5f, .z = 3, .spawnedAt = 18}));
    EXPECT_EQ(kitchen.State().nextLitterSpawn, 18 + 34);
    kitchen.Tick(982);
    EXPECT_EQ(kitchen.State().litter.size(), 18u);
    // Eighteen items have appeared, but the player is told just once.
    EXPECT_EQ(std::ranges::count(log.notices, PlayerText::SimulationCopy::LitterAppeared), 1);
    EXPECT_NEAR(kitchen.Cleanliness(), 90 - 7 - 72, 0.01);
    EXPECT_TRUE(kitchen.CleanLitter(1));
    EXPECT_FALSE(kitchen.CleanLitter(1));
    EXPECT_EQ(log.Last(), "Botol plastik dibuang. Kebersihan dan kepercayaan meningkat.");
}

TEST(Intruder, WhoFleesTakesNothingUnlessTheDayClosesFirst) {
    for (const bool leaves : {true, false}) {
        Simulation kitchen(GameWithIntruder());
        EXPECT_EQ(kitchen.SecurityScore(), 48);
        EXPECT_FALSE(kitchen.CompleteIntruderEscape());
        ASSERT_TRUE(kitchen.StrikeIntruder() && kitchen.StrikeIntruder());
        EXPECT_FALSE(kitchen.StrikeIntruder());
        kitchen.Tick(200);
        EXPECT_EQ(kitchen.SecurityScore(), 65);
        if (leaves) kitchen.CompleteIntruderEscape();
        kitchen.CloseDay();
        // The intruder was hit in both cases. Unless the escape is completed, closing the day
        // still takes the loss.
        EXPECT_EQ(kitchen.State().securityLoss, leaves ? 0 : 85'000);
    }
}

TEST(Intruder, PoliceAndOneReportBuyTime) {
    GameState state = NewGame();
    state.day = 2;
    state.cash = 100'000;
    Simulation kitchen(state);
    ASSERT_TRUE(kitchen.HireSecurity(2));
    kitchen.Tick(180);
    EXPECT_EQ(kitchen.IntruderHitsRequired(), 3);
    EXPECT_TRUE(kitchen.ReportCrime());
    EXPECT_FALSE(kitchen.ReportCrime());
    EXPECT_EQ(kitchen.State().crimeDeadline, 180 + 90 + 25 + 30);
    // Brings the clock to 180 + 145 = 325, the deadline checked above; the theft is then limited
    // to the remaining cash.
    kitchen.Tick(145);
    EXPECT_EQ(kitchen.State().securityLoss, 30'000) << "all that was left";
}

TEST(Freshness, CoolerSlowsTheRiskButDoesNotExtendCookedFood) {
    Simulation kitchen(GameWithLoadedVan());
    kitchen.Tick(196);
    EXPECT_FLOAT_EQ(kitchen.CurrentRisk(), 50 * 0.11f);
    kitchen.BuyUpgrade(Upgrade::Pendingin);
    EXPECT_FLOAT_EQ(kitchen.CurrentRisk(), 50 * 0.11f / 2.45f);
    // The cooler divides the risk by 2.45 but leaves 40 s to expiry; after those the risk jumps to
    // 100.
    EXPECT_EQ(kitchen.NextMealExpirySeconds(kitchen.State().cargo), 40);
    kitchen.Tick(40);
    EXPECT_EQ(kitchen.SpoiledPortions(), 10);
    EXPECT_EQ(kitchen.CurrentRisk(), 100);
}

TEST(Protest, LeftAloneClosesTheKitchenAndStopsTime) {
    Simulation kitchen(GameAfterPoisoning());
    const float start = kitchen.State().elapsed;
    kitchen.Tick(2000);
    EXPECT_TRUE(kitchen.OperationalClosure());
    // The clock stops after 45 + 600 = 645 s of the 2000 asked for.
    EXPECT_EQ(kitchen.State().elapsed, start + 45 + 20 * 30);
    EXPECT_TRUE(ValidSave(kitchen.State()));
}

TEST(Protest, ClockStillRunsFrameByFrameAfterAYear) {
    GameState state = NewGame();
    state.day = 366;
    state.protestClock = 365 * Simulation::DayDuration;
    Simulation kitchen(state);
    for (int frame = 0; frame < 3600; ++frame) kitchen.TickRealSeconds(1 / 60.f, 1, true);
    // 60 real seconds at 1.6 game seconds each make 96. A clock too coarse for a year's total
    // would lose or distort steps of about 0.027.
    EXPECT_NEAR(kitchen.ProtestClock() - state.protestClock, 96, 0.2);
}

}  // namespace
}  // namespace lumora
