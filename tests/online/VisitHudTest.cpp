/*
 * Plays an online visit through the real interface and checks what the player sees: the puzzle
 * panel, the visit clock, the guard's lights and the way to the exit. The tests change the
 * service's world, wait for a poll so that the client learns of it, then step the game so that the
 * widgets follow. Widgets are looked up by name from the UI root. Input is posted as mouse and key
 * events, so it takes the same path as a player's.
 */
#include <gmock/gmock.h>

#include "control/CameraRig.h"
#include "online/HexPuzzlePanel.h"
#include "online/OnlinePageWidgets.h"
#include "online/VisitHud.h"
#include "region/FacilityLayout.h"
#include "support/game/OnlineGame.h"
#include "support/game/service/SolvePuzzle.h"
#include "ui/MainHud.h"
#include "ui/TouchControls.h"

namespace lumora::test {
namespace {

using engine::Key;
using engine::MouseButton;

/// Budi, in the middle of an offline game, visits Sari's kitchen.
class VisitHudTest : public testing::Test, public OnlineGame {
protected:
    VisitHudTest() {
        SignIn();
        NewGame();
        Visit("sari");
        // Parks the guard far from the corridor and exit points used below.
        PlaceGuard({20, 0, 40});
        Step();
    }

    VisitHud& Hud() { return UI().Get<VisitHud>(); }
    HexPuzzlePanel& Panel() { return *Hud().Puzzle(); }
    const LocalTheftUiState& Puzzle() { return Client().View().LocalPuzzle; }
    const VisitSession& Session() { return *Client().View().Visit; }
    // Fails the test if the widget is absent or hidden; Showing asks the same without failing, for
    // checks that something is gone.
    Widget& Shown(std::string_view name) {
        Widget* widget = UI().Root().Find(name);
        EXPECT_TRUE(widget && widget->ActiveInHierarchy()) << name;
        return *widget;
    }
    bool Showing(std::string_view name) {
        const Widget* widget = UI().Root().Find(name);
        return widget && widget->ActiveInHierarchy();
    }
    // The cast is unchecked, so the name must belong to a Label.
    std::string TextOf(std::string_view name) { return static_cast<Label&>(Shown(name)).Text(); }
    std::string WalletCaption() {
        // The caption is found by its widget name, which stays the same while its text changes
        // with the visit.
        const Label* caption = UI().Get<MainHud>().Wallet().Find<Label>("KAS OPERASIONAL");
        return caption ? caption->Text() : "(no caption)";
    }

    void PlaceVisitor(Vec3 position) {
        // Budi is the visitor here, so his account holds the visit, not Sari's.
        service.World()->Account("budi").visit->PlaceVisitor(position);
        AwaitPoll();
    }
    void PlaceGuard(Vec3 position) { service.World()->Account("budi").visit->PlaceGuard(position); }
    void StartTheft() {
        PlaceVisitor(FacilityLayout::ThiefDeskStand);
        Step(2);  // The client sees where the visitor stands, then the HUD
        // A failed ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(Press("Ambil · E"));
        ASSERT_TRUE(Puzzle().Playing()) << Client().View().Error << " " << Client().View().CanStartTheft << " "
                                        << Session().phase << " " << Session().challenge.has_value();
    }
    void ClickTile(int cell, MouseButton button = MouseButton::Left) {
        const Vec2 pixel = Panel().Tile(cell).ScreenCenter();
        Post(engine::MouseMoveEvent{pixel});
        // Press and release fall in separate steps, so the interface sees the button held for a
        // frame.
        for (const bool down : {true, false}) {
            Post(engine::MouseButtonEvent{button, down, pixel});
            Step();
        }
    }
};

TEST_F(VisitHudTest, ThePuzzleTurnsTheTileThatIsClickedAndSendsTheSolutionOnce) {
    EXPECT_FALSE(Showing("Minigame ambil uang online"));
    StartTheft();
    Step();
    Shown("Minigame ambil uang online");
    EXPECT_EQ(TextOf("Heksagon terpilih"), "SEL 1 TERPILIH");
    Photograph("visit-puzzle");

    const int before = Puzzle().Board->GetRotation(3);
    ClickTile(3);
    // Clockwise lowers the rotation by one, written as + 5 to stay positive: 2 becomes 7 % 6 = 1,
    // and 0 becomes 5.
    EXPECT_EQ(Puzzle().Board->GetRotation(3), (before + 5) % 6) << "a click turns it clockwise";
    EXPECT_EQ(TextOf("Heksagon terpilih"), "SEL 4 TERPILIH");
    EXPECT_TRUE(Panel().Tile(3).Selected());
    ClickTile(3, MouseButton::Right);
    ClickTile(3, MouseButton::Middle);
    // The right button takes the first click back, and the middle one adds nothing.
    EXPECT_EQ(Puzzle().Board->GetRotation(3), before);

    // The keys choose a cell and turn it; W, A, S and D still walk.
    Tap(Key::Digit7);
    Tap(Key::DownArrow);
    EXPECT_EQ(Panel().MultiplayerHexSelectedCell(), 1) << "from the last ring cell round to the first";
    Tap(Key::LeftArrow);
    Tap(Key::LeftArrow);
    // Two steps left lead from 1 by way of cell 0 to 6, while the down arrow above went from 6
    // straight to 1.
    EXPECT_EQ(Panel().MultiplayerHexSelectedCell(), 6);
    const int ring = Puzzle().Board->GetRotation(6);
    SetKey(Key::LeftShift, true);
    Tap(Key::R);
    SetKey(Key::LeftShift, false);
    Tap(Key::Q);
    EXPECT_EQ(Puzzle().Board->GetRotation(6), (ring + 2) % 6) << "Shift with R turns as Q does";
    // Space turns clockwise like a click, so two taps undo the two turns made by R and Q.
    Tap(Key::Space);
    Tap(Key::Space);
    EXPECT_EQ(Puzzle().Board->GetRotation(6), ring);

    // Click every tile into place; the clicks after the solving one change nothing.
    const LocalHexPuzzle::Rotations solution = Puzzle().Board->GetSolutionRotations();
    for (int cell = 0; cell < LocalHexPuzzle::CellCount; ++cell) {
        // Clicks needed when each lowers the rotation by one: from 1 to 4 it is (1 - 4 + 6) % 6 =
        // 3, passing 0 and 5.
        const int turns = (Puzzle().Board->GetRotation(cell) - solution[cell] + 6) % 6;
        for (int i = 0; i < turns && !Puzzle().Submitting; ++i) ClickTile(cell);
    }
    ASSERT_TRUE(Puzzle().Submitting) << Puzzle().Active << " " << Puzzle().RetryAvailable << " "
                                     << Puzzle().RemainingSeconds << " " << Puzzle().Message << " "
                                     << Client().View().Error << " notice: " << Notice();
    EXPECT_FALSE(Panel().Tile(0).Interactable());
    EXPECT_EQ(TextOf("Sisa waktu puzzle lokal"), "Validasi…");
    // While the solution is under way a click and Escape must do nothing: one request goes out,
    // and the loot still arrives.
    ClickTile(0);
    Tap(Key::Escape);
    Settle();
    EXPECT_EQ(service.Requests("/visits/solve").size(), 1u);
    EXPECT_FALSE(Puzzle().Active);
    EXPECT_GT(Session().provisionalLoot, 0);
    EXPECT_FALSE(Showing("Minigame ambil uang online"));
}

TEST_F(VisitHudTest, TheVisitClockCountsDownBetweenAnswersAndTheLightsCountTheBlows) {
    const auto shownSeconds = [&] {
        // Skips a five-character prefix and reads the rest as MM:SS, so "20:00" gives 1200.
        const std::string text = TextOf("Sisa waktu kunjungan").substr(5);
        return std::stoi(text.substr(0, 2)) * 60 + std::stoi(text.substr(3, 2));
    };
    Settle();
    const float remaining = Session().remainingDailySeconds;
    // Leaves room for the three seconds taken off below, so the clock cannot reach zero during the
    // test.
    ASSERT_GT(remaining, 10);
    EXPECT_NEAR(shownSeconds(), remaining, 1);

    // With the answers held back, only the client's own countdown can move the clock.
    service.Next("/visits/input", Fault::Stall);
    Wait(3);
    EXPECT_NEAR(shownSeconds(), remaining - 3, 1) << "counted down while no answer came";
    service.EndStalls();
    Settle();

    const auto lights = [&] {
        return std::pair(static_cast<Image&>(Shown("Pukulan penjaga 1")).color,
                         static_cast<Image&>(Shown("Pukulan penjaga 2")).color);
    };
    EXPECT_EQ(lights(), std::pair(ColorOf("496B82"), ColorOf("496B82")));
    service.World()->Account("budi").visit->Strike();
    AwaitPoll();
    // One blow lights the first lamp alone.
    EXPECT_EQ(lights(), std::pair(ColorOf("DE7B67"), ColorOf("496B82")));

    // The on-screen stick stays out of the hidden HUD, and a screen over the visit hides it with the visit's HUD.
    UI().SetScreenControls(true);
    Step();
    // The stick has to hang elsewhere under the root, since a child of the inactive HUD would be
    // hidden with it.
    EXPECT_TRUE(Shown("Kontrol gerak").IsUnder(UI().Root()));
    EXPECT_FALSE(UI().Hud().ActiveSelf());
    EXPECT_TRUE(UI().Stick().InputEnabled());
    EXPECT_EQ(WalletCaption(), "Saldo dapur dikunjungi");
    Photograph("visit-hud-touch");
    UI().Modal("Jeda", "");
    Step();
    EXPECT_FALSE(Showing("HUD kunjungan online"));
    EXPECT_FALSE(UI().Stick().InputEnabled());
    UI().CloseModal();
    Step();
    Shown("HUD kunjungan online");
    Shown("Kontrol gerak");
    EXPECT_TRUE(UI().Stick().InputEnabled());
}

TEST(VisitClock, ShowsMinutesAndSecondsRoundedUpWithinTwentyMinutes) {
    // Times are cut to 1200 seconds and rounded up, so 59.2 shows a full minute and 0.01 still
    // shows a second. Infinity and NaN show zero, not the upper limit.
    const std::pair<float, const char*> cases[] = {
        {1500, "20:00"},     {1200, "20:00"}, {59.2f, "01:00"}, {61, "01:01"},
        {0.01f, "00:01"},    {-3, "00:00"},   {0, "00:00"},     {std::numeric_limits<float>::quiet_NaN(), "00:00"},
        {Infinity, "00:00"},
    };
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(MultiplayerClock(seconds), shown) << seconds;
}

TEST_F(VisitHudTest, TheWayOutLeadsAlongTheCorridorToTheExit) {
    EXPECT_FALSE(Showing("Petunjuk Keluar & Simpan")) << "nothing to carry yet";
    StartTheft();
    SolvePuzzle(Client());
    Settle();
    ASSERT_TRUE(Session().EscapingWithLoot());
    // The client already knows of the loot; this step lets the HUD show the guide.
    Step();
    Shown("Petunjuk Keluar & Simpan");

    const std::vector<Vec3>& route = VisitHud::MultiplayerExitRoute();
    ASSERT_EQ(route.size(), 7u);
    EXPECT_EQ(route.front(), FacilityLayout::ThiefDeskStand);
    EXPECT_EQ(route.back(), FacilityLayout::MultiplayerVisitExitPoint);
    float left = 0;
    EXPECT_EQ(Hud().MultiplayerExitWaypoint({-7, 0, 22.6f}, left), Vec3(-13, 0, 22.6f)) << "down the corridor";
    // The length is that of the walk, not the straight line: 6 to the corner, 15.8 down the next
    // leg and 5.3 to the exit.
    EXPECT_NEAR(left, 6 + 15.8f + 5.3f, 0.01f);
    // Some 0.28 m from the corner counts as having reached it, so the guide moves on to the next
    // point.
    EXPECT_EQ(Hud().MultiplayerExitWaypoint({-12.8f, 0, 22.4f}, left), Vec3(-13, 0, 6.8f)) << "round the corner";
    EXPECT_NEAR(left, Distance(Vec3(-12.8f, 0, 22.4f), Vec3(-13, 0, 6.8f)) + 5.3f, 0.01f);

    const Vec3 corridor(-8, FacilityLayout::RuloFloorY, 22.6f);
    PlaceVisitor(corridor);
    Game().Cameras().yaw = YawOf(FacilityLayout::MultiplayerVisitExitPoint - corridor);
    Step();
    // The straight line to the exit, while the label below gives the walk: 5 + 15.8 + 5.3 = 26.1,
    // rounded up to 27.
    EXPECT_EQ(TextOf("Jarak titik keluar"), "22 m");
    EXPECT_EQ(TextOf("Petunjuk jalur keluar"), "27 m · ikuti koridor ke titik hijau");
    Shown("Arah keluar aman");
    Photograph("visit-exit-guidance");

    PlaceVisitor(FacilityLayout::MultiplayerVisitExitPoint + Vec3(1.2f, 0, 0));
    Game().Cameras().yaw = -90;
    Step();
    EXPECT_EQ(TextOf("Petunjuk jalur keluar"), "Titik aman · tekan Keluar & Simpan") << "1.2 m counts as there";
    EXPECT_EQ(TextOf("Jarak titik keluar"), "Titik aman");
    // Once the visitor has arrived there is no direction left to show.
    EXPECT_FALSE(Showing("Arah keluar aman"));

    UI().Modal("Jeda", "");
    Step();
    EXPECT_FALSE(Showing("Petunjuk Keluar & Simpan"));
    UI().CloseModal();

    Client().LeaveVisit();
    // Settle lets the service finish the visit, and the step after it lets the interface put the
    // ordinary HUD back.
    Settle();
    Step();
    EXPECT_FALSE(Game().OnlineVisiting());
    EXPECT_FALSE(Showing("Petunjuk Keluar & Simpan") || Showing("HUD kunjungan online"));
    EXPECT_TRUE(UI().Hud().Find("Kontrol gerak")) << "the controls are back in the HUD";
    EXPECT_EQ(WalletCaption(), "Uang harian");
    EXPECT_TRUE(UI().Hud().ActiveSelf());
}

}  // namespace
}  // namespace lumora::test
