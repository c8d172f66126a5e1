/*
 * Walks through the pages for events, food protests, road incidents and closure, each from a
 * prepared game state, and checks the outcome mostly in the save. Cash, day and clock are set
 * directly on the live state to reach the edge of each rule, and the page is opened again
 * afterwards to show it.
 */
#include "tablet/HazardPages.h"

#include "facilities/ProtestView.h"
#include "support/game/ScreenTest.h"
#include "support/rules/Kitchens.h"
#include "text/PlayerTextIncidents.h"

namespace lumora {
namespace {

using engine::Key;
using Hazards = test::ScreenTest;
namespace EventCopy = PlayerText::EventCopy;

TEST_F(Hazards, EventIsPutOffOrPaidFor) {
    // The waiting event is reached in a simulation apart from the game, so that both answers start
    // from the same state.
    Simulation kitchen(GameAfterFirstDay());
    kitchen.NextDay();
    kitchen.Tick(70);
    const GameState waiting = kitchen.State();

    Resume(waiting);
    UI().Notices().Clear();
    ShowEvent(UI());
    Inspect("event");
    ASSERT_TRUE(Press(EventCopy::Reschedule));
    EXPECT_TRUE(Game().Playing());
    EXPECT_NEAR(Saved().publicTrust, waiting.publicTrust + 2, 0.1f);

    Resume(waiting);
    ShowEvent(UI());
    ASSERT_TRUE(Press(EventCopy::HoldNow));
    EXPECT_EQ(Saved().cash, waiting.cash - 30'000);
    EXPECT_FALSE(Sim().EventAvailable());

    // The game's own day is the loop variable: the page is opened for each day from 1 up to the
    // number of event titles, to check that none of its texts is cut off.
    for (State().day = 1; State().day <= std::ssize(Simulation::EventTitles); ++State().day) {
        ShowEvent(UI());
        test::ExpectWholeTexts(Layer());
    }
}

TEST_F(Hazards, ProtestIsSettledFaceToFaceWithEnoughMoney) {
    constexpr auto Pay = "Bayar uang damai · Rp150.000";
    Resume(GameAfterPoisoning());
    ShowTablet(UI());
    ShowFoodProtest(UI(), 1);
    EXPECT_FALSE(Framed());
    EXPECT_FALSE(Offers(Pay)) << "the owner is far away";
    ASSERT_TRUE(Press("Kembali bermain"));

    const engine::Node& parent = *World().Protests().TryGetFoodProtestAvatar(1);
    // Two metres in front of the parent and looking at them, so that the E key opens the page from
    // nearby.
    Stand(parent.Position() + parent.Forward() * 2.f, parent.Position() + Axis::Up * 1.5f);
    // One rupiah short of the 150,000: the demand is shown, but not the button to pay it.
    State().cash = 149'999;
    Tap(Key::E);
    EXPECT_TRUE(Shows("Waktu untuk menyelesaikan tuntutan: 45 detik layanan."));
    EXPECT_FALSE(Offers(Pay));

    ++State().cash;
    UI().Notices().Clear();
    const std::pair<float, const char*> countdown[] = {{0.2f, "tuntutan: 1 detik"},
                                                       {0.f, PlayerText::ProtestCopy::Overdue}};
    for (const auto& [secondsLeft, text] : countdown) {
        // Sets the clock just short of the deadline: 0.2 seconds left still reads as 1 second, and
        // 0 already counts as overdue.
        State().protestClock = State().schoolProtests.front().nextEscalationAt - secondsLeft;
        ShowFoodProtest(UI(), 1);
        EXPECT_TRUE(Shows(text)) << text;
    }
    Inspect("protest");
    ASSERT_TRUE(Press(Pay));
    EXPECT_TRUE(Saved().schoolProtests.front().settled);
    // A settled protest has no page any more, so asking for it leaves the game playing.
    ShowFoodProtest(UI(), 1);
    EXPECT_TRUE(Game().Playing());
}

TEST_F(Hazards, RoadIncidentsAreSettledOldestFirst) {
    TestGame::NewGame();
    Sim().ReportPedestrianCollision(1, 25);
    Sim().ReportPedestrianCollision(2, 3);
    // Enough for one settlement only, so the second incident has to wait.
    State().cash = Simulation::RoadSettlementCost;
    UI().Notices().Clear();
    ShowTablet(UI());
    ShowViralDetails(UI());
    EXPECT_FALSE(Framed());
    Inspect("viral");

    ASSERT_TRUE(Press("Bayar uang damai"));
    // Only the points of the later collision, at 3, remain, which shows that the earlier one was
    // settled first.
    EXPECT_EQ(Saved().viralPoints, Simulation::PointsForRoadCollision(3));
    EXPECT_TRUE(Shows("2 kejadian · 1 dibayar"));
    EXPECT_TRUE(Shows("Uang harian belum cukup untuk uang damai Rp150.000."));
    EXPECT_FALSE(Offers("Bayar uang damai"));

    State().cash = Simulation::RoadSettlementCost;
    ShowViralDetails(UI());
    ASSERT_TRUE(Press("Bayar uang damai"));
    EXPECT_TRUE(Shows("Semua tabrakan selesai"));
    Inspect("viral-settled");
}

TEST_F(Hazards, ClosureTakesOverAndOnlyTheMainMenuLeavesIt) {
    Resume(GameAfterPoisoning());
    for (int pedestrian = 0; pedestrian < 3; ++pedestrian) Sim().ReportPedestrianCollision(pedestrian, 25);
    // No page is asked for here: the closure comes up by itself in this step.
    Step();
    Inspect("closure");

    // Neither Escape nor opening another page may cover or close the closure.
    const Action waysOut[] = {[this] { Tap(Key::Escape); }, [this] { ShowViralDetails(UI()); },
                              [this] { ShowFoodProtest(UI(), 1); }};
    for (const Action& attempt : waysOut) {
        attempt();
        EXPECT_EQ(Title(), "RULO ditutup");
    }
    ASSERT_TRUE(Press("Kembali ke menu awal"));
    EXPECT_FALSE(Game().Started());
}

}  // namespace
}  // namespace lumora
