/*
 * Plays the game with on-screen controls and checks what the display shows for each situation:
 * guide, action buttons, goal panel, carried parcels and incoming payments. The Hud fixture
 * combines the test game with lookups by widget name. Its tests change the Simulation directly or
 * move the player, then usually let a refresh pass before reading labels. A few plain tests at the
 * start cover the prompts and summaries without a running game.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "control/LitterCleaning.h"
#include "control/SecurityBaton.h"
#include "core/Text.h"
#include "engine/physics/Collider.h"
#include "facilities/SupplyParcelView.h"
#include "facilities/SupplyViews.h"
#include "support/game/TestGame.h"
#include "support/rules/Kitchens.h"
#include "text/PlayerTextHud.h"
#include "ui/ActionPrompts.h"
#include "ui/Distribution.h"
#include "ui/IncomeFeedback.h"
#include "world/BuildingPlots.h"

namespace lumora::test {
namespace {

using engine::Key;

class Hud : public testing::Test, public TestGame {
protected:
    // Buttons are pressed by their on-screen labels throughout, so these controls are switched on
    // before each test. Tests that want the keyboard wording switch them off themselves.
    Hud() { UI().SetScreenControls(true); }

    template <class T = Widget>
    T& Part(std::string_view name) {
        T* part = UI().Root().Find<T>(name);
        // A missing widget ends the test with its name instead of a null access.
        if (!part) throw std::runtime_error("No widget named " + std::string(name));
        return *part;
    }
    // Since Part throws for an unknown name, a false result means that the widget exists but is
    // hidden. A misspelt name cannot pass as invisible.
    bool Visible(std::string_view name) { return Part(name).ActiveInHierarchy(); }

    /// Long enough for the periodic refresh.
    void Settle() { Wait(0.15f); }
    void StandAt(std::string_view point) {
        // The name has to be one of the site's points, as the result of Find is used without a
        // check.
        const Vec3 place = World().Site().points.Find(point)->position;
        Stand(place, place + Vec3(0, 1.2f, 3));
        Settle();
    }
    void StandByVan() { Stand(World().Van().Position() + World().Van().Right() * 2.5f, World().Van().Position()); }
};

void SetClock(Simulation& kitchen, int minute) {
    // One minute on the clock takes two seconds of elapsed time, counted from the start of
    // service. With a start at 7, minute 450 (07:30) becomes 2 * (450 - 420) = 60.
    kitchen.State().elapsed = 2 * (static_cast<float>(minute) - 60 * kitchen.ServiceStartHour());
}

TEST(HudTexts, WeekdaysWrapAndCountsStartAtOne) {
    // Day 8 is the first day of the second week, so the weekday is Monday again while the number
    // runs on. Day 0 is shown as day 1.
    EXPECT_EQ(PlayerText::HudCopy::Day(8), "Senin · Hari 08");
    EXPECT_EQ(PlayerText::HudCopy::Day(0), "Senin · Hari 01");
    EXPECT_EQ(PlayerText::HudCopy::Level(0), "Level 1");
}

TEST(ActionPrompts, FollowTheFoodFromStoveToVan) {
    // Folds label and state into one text, so a prompt with the right words but the wrong state
    // fails as well.
    const auto said = [](const ActionPrompt& prompt) { return prompt.label + (prompt.enabled ? "" : " (off)"); };
    EXPECT_EQ(said(CookingActionPrompt(Simulation())), "Masak 10 porsi (off)");

    Simulation kitchen(GameWithStock());
    EXPECT_EQ(said(CookingActionPrompt(kitchen)), "Masak 10 porsi");
    EXPECT_EQ(said(PackingActionPrompt(kitchen)), "Kemas makanan (off)");
    CookBatch(kitchen);
    EXPECT_EQ(said(CookingActionPrompt(kitchen)), "Produksi sudah cukup (off)");
    EXPECT_EQ(said(PackingActionPrompt(kitchen)), "Kemas 10 porsi");
    kitchen.Pack();
    // Half a second leaves the packing unfinished, which brings up the countdown. The four seconds
    // below complete it, and the same prompt turns to loading.
    kitchen.Tick(0.5f);
    EXPECT_EQ(said(PackingActionPrompt(kitchen)), "Mengemas 10 porsi · 4 detik lagi (off)");
    kitchen.Tick(4);
    EXPECT_EQ(said(PackingActionPrompt(kitchen)), "Muat 10 porsi");
}

TEST(DistributionSummary, CountsOnlyTheSchoolsOfTheWorstSeverity) {
    Simulation kitchen;
    // One minute past the first deadline only school 0 is late. Both schools still wait, but just
    // its 5 portions belong to the worst severity. Past the second deadline the two are equally
    // late and their portions add up to 10.
    SetClock(kitchen, Simulation::SchoolDeadlineMinute(0) + 1);
    const DistributionSummary oneLate(kitchen);
    EXPECT_EQ(oneLate.severity, 3);
    EXPECT_EQ(oneLate.waiting.schools, 2);
    EXPECT_EQ(oneLate.waiting.earliest, 0);
    EXPECT_EQ(oneLate.worst.schools, 1);
    EXPECT_EQ(oneLate.worst.portions, 5);

    SetClock(kitchen, Simulation::SchoolDeadlineMinute(1) + 1);
    EXPECT_EQ(DistributionSummary(kitchen).worst.portions, 10);

    kitchen.State().delivered[0] = 5;
    const DistributionSummary oneServed(kitchen);
    EXPECT_EQ(oneServed.Complete(), 1);
    EXPECT_EQ(oneServed.waiting.earliest, 1);
}

TEST_F(Hud, GuideLeadsFromTheWelcomeAndGivesWayWhenSkipped) {
    Game().Begin(false);
    Step();
    ASSERT_TRUE(Press("Mulai belajar"));
    EXPECT_TRUE(Shows("PENGIRIMAN PERTAMA  ·  1 / 10"));
    EXPECT_TRUE(Shows("Analog kiri: berjalan"));
    EXPECT_FALSE(Visible("Tujuan hari ini"));
    UI().SetScreenControls(false);
    EXPECT_TRUE(Shows("WASD: berjalan"));

    // Reports enough walking and turning to finish the first step, without moving the player.
    Sim().RecordOnboardingMovement(5, 90);
    Settle();
    EXPECT_TRUE(Shows("Belanja bahan pertama"));
    ASSERT_TRUE(Press("Tunjukkan arah"));

    // The first press only asks. Escape keeps the guide active, and skipping it takes two presses
    // because the confirmation has the same label.
    ASSERT_TRUE(Press("Lewati panduan"));
    Tap(Key::Escape);
    EXPECT_TRUE(Sim().OnboardingActive());
    ASSERT_TRUE(Press("Lewati panduan"));
    ASSERT_TRUE(Press("Lewati panduan"));
    EXPECT_FALSE(Sim().OnboardingActive());
    EXPECT_FALSE(Visible("Panduan pengiriman pertama"));
    EXPECT_TRUE(Visible("Tujuan hari ini"));
}

TEST_F(Hud, TheGuidesCountNeverGoesBackWhileTheParcelsAreCarried) {
    Game().Begin(false);
    Step();
    ASSERT_TRUE(Press("Mulai belajar"));
    std::vector<int> counts;
    const auto count = [&] {
        Settle();
        const auto* step = Part("Panduan pengiriman pertama").Find<Label>("Langkah");
        // Find returns a byte position, and the middle dot takes two bytes in UTF-8. With the two
        // spaces after it that makes 4, so "·  1 / 10" is read from the 1, and std::stoi stops at
        // the next space.
        counts.push_back(std::stoi(step->Text().substr(step->Text().find("·  ") + 4)));
    };
    count();
    Sim().RecordOnboardingMovement(5, 90);
    count();
    ASSERT_TRUE(Sim().BuyBasket());
    count();

    const SettlementPlot& cooperative = *World().Site().plots.FindFacility("KOPDES MERAH PUTIH");
    const Vec3 back = cooperative.rotation * Axis::Back;
    SupplyViews& supplies = World().Supplies();
    Park(supplies.SupplyPickupPosition() + back * 6.f, YawOf(back));
    // The loop runs over a copy, because picking up and loading change the parcels in the state
    // while it is under way.
    for (const SupplyParcel& parcel : std::vector(State().supplies)) {
        SCOPED_TRACE(parcel.id);
        const Vec3 target = supplies.GetSupplyView(parcel.id)->PointerCollider().WorldCenter();
        Stand(supplies.GetSupplyView(parcel.id)->Owner().Position() + back * 1.9f, target);
        // The player has just been turned to face the parcel, so a click in the middle of a 1280
        // by 720 screen meets it.
        Click({640, 360});
        ASSERT_TRUE(Game().HoldingSupply());
        count();
        // Stands just behind the drop point and looks at it, within reach for putting the parcel
        // into the van.
        Stand(supplies.VehicleSupplyDropPosition() - World().Van().Forward() * 0.75f,
              supplies.VehicleSupplyDropPosition());
        Tap(Key::E);
        ASSERT_FALSE(Game().HoldingSupply()) << Notice();
        count();
    }
    EXPECT_EQ(counts.back(), 5);

    // From here on the guidance may send the owner back to the shop, but the count stays.
    const std::function<bool()> steps[] = {
        [&] { return Sim().TryUnloadSupply(State().supplies.front().id); },
        [&] { return Sim().TryUnloadSupply(State().supplies.front().id); },
        [&] { return Sim().TryUnloadSupply(State().supplies.front().id); },
        [&] { return Sim().Cook(); },
        [&] { return Sim().Stir(); },
        [&] { return WaitUntil([&] { return Sim().Prepared() > 0; }, 30) && Sim().Pack(); },
        [&] { return WaitUntil([&] { return Sim().Packed() > 0; }, 30) && Sim().Load(); },
    };
    for (const auto& step : steps) {
        ASSERT_TRUE(step()) << counts.size();
        count();
    }
    // Equal neighbours are allowed, so the count may stand still after a step, but a single step
    // back fails.
    EXPECT_TRUE(std::ranges::is_sorted(counts)) << testing::PrintToString(counts);
    EXPECT_EQ(counts.back(), 10);
}

TEST_F(Hud, TheParcelCountsBreakOnlyBetweenTheirParts) {
    // Inside the fixture a plain NewGame would find the member function that starts a game, not
    // the function that returns a state.
    Simulation kitchen(lumora::NewGame());
    kitchen.BuyBasket();
    Resume(kitchen.State());
    Settle();
    const auto* status = Part("Petunjuk angkut bahan").Find<Label>("BAHAN BELANJA");
    // The layout counts characters, not bytes, so its line positions fit the decoded text, and
    // each line is encoded again for the comparison. The available width is given in multiples of
    // the font size.
    const std::u32string text = DecodeUtf8(status->Text());
    engine::TextLayout layout;
    layout.Make(*status->font, text, status->Extent().x / static_cast<float>(status->fontSize));
    // With a single line the loop below would check nothing and the test would pass without
    // proving anything.
    ASSERT_GT(layout.Lines().size(), 1u) << "the panel is narrower than the counts";
    for (const auto& line : layout.Lines().first(layout.Lines().size() - 1)) {
        std::string shown = EncodeUtf8(text.substr(line.first, line.count));
        // Drops the spaces at the break. For a line of spaces alone the search gives npos, and
        // adding 1 wraps to 0, which erases the whole line.
        shown.erase(shown.find_last_not_of(' ') + 1);
        EXPECT_TRUE(shown.ends_with("·")) << shown;
    }
}

TEST_F(Hud, EveryWayOutOfTheSuccessDialogAcknowledgesIt) {
    for (const char* way : {"Lanjutkan layanan", "Lihat pengiriman", "Kembali", "Tutup"}) {
        GameState state = GameWithLoadedVan();
        state.onboardingEnabled = true;
        state.onboardingStage = OnboardingStage::Deliver;
        Resume(state);
        UI().CloseToOwner();
        ASSERT_TRUE(Sim().Deliver(0));
        ASSERT_TRUE(WaitUntil([&] { return Shows("Bagus, pengiriman pertamamu sampai!"); }, 1));
        ASSERT_TRUE(Press(way)) << way;
        // Leaves time for a refresh, so a dialog that came back after being closed would be
        // noticed.
        Settle();
        EXPECT_TRUE(State().onboardingCelebrationSeen) << way;
        EXPECT_FALSE(Shows("Bagus, pengiriman pertamamu sampai!")) << way;
    }
}

TEST_F(Hud, ButtonsOfferWhatTheSpotAllows) {
    Resume(GameWithStock());
    // One rupiah too little: the button keeps its label and price but cannot be pressed. With
    // exactly the cost it works and leaves 0.
    State().cash = Simulation::CleaningCost - 1;
    StandAt("clean");
    EXPECT_FALSE(Press("Cuci"));
    EXPECT_TRUE(Shows("Cuci & sanitasi · Rp10.000"));
    State().cash = Simulation::CleaningCost;
    Settle();
    ASSERT_TRUE(Press("Cuci"));
    EXPECT_EQ(State().cash, 0);

    StandAt("cook");
    ASSERT_TRUE(Press("Masak"));
    EXPECT_FALSE(Visible("[E] Interaksi"));
    const Widget& marker = Part("Progress");
    // Stirring is possible only after a while, so the test waits until the marker has moved far
    // enough along its bar. The reference follows the live widget.
    ASSERT_TRUE(WaitUntil([&] { return marker.position.x > 100; }, 10));
    ASSERT_TRUE(Press("Aduk masakan owner"));
    EXPECT_TRUE(Shows("Sudah diaduk"));

    StandByVan();
    ASSERT_TRUE(Press("[F] Kendaraan"));
    ASSERT_TRUE(Game().InVehicle());
    // Driving off gives the van speed, and getting out is refused until it stands still.
    Hold(Key::W, 0.6f);
    EXPECT_TRUE(Shows("Berhenti untuk turun"));
    EXPECT_FALSE(Press("[F] Kendaraan"));

    UI().SetScreenControls(false);
    EXPECT_FALSE(Visible("Interaksi"));
}

TEST_F(Hud, BatonButtonsAppearForAnIntruderAndLitterFillsItsBar) {
    Resume(GameWithIntruder());
    Settle();
    ASSERT_TRUE(Press("Pakai atau simpan tongkat [B]"));
    EXPECT_TRUE(Game().Baton().SecurityToolEquipped());
    // Holding the baton is not enough. The swing button appears once the player stands near the
    // intruder.
    EXPECT_FALSE(Visible("Ayun tongkat"));

    const Vec3 intruder = World().Intruder().SecurityIntruder()->Position();
    Stand(intruder + Axis::Back * 1.5f, intruder + Axis::Up);
    ASSERT_TRUE(Press("Ayun tongkat"));
    Settle();
    EXPECT_TRUE(Shows("tunggu tongkat siap"));
    Wait(1);
    ASSERT_TRUE(Press("Pakai atau simpan tongkat [B]"));

    const LitterItem litter = State().litter.front();
    Stand(World().Site().ground.OnGround({litter.x, 0, litter.z - 0.5f}, 0), {litter.x, 0, litter.z});
    ASSERT_TRUE(Press("[E] Interaksi"));
    Wait(0.4f);
    EXPECT_TRUE(Shows("Membersihkan · "));
    // The full bar is 200 wide, so a progress of 0.4 should measure about 80. The tolerance of 6
    // allows for progress made since the bar was last refreshed.
    EXPECT_NEAR(Part("Progres bersih").size.x, 200 * Game().Litter().CleaningProgress(), 6);
    EXPECT_FALSE(Visible("Pakai atau simpan tongkat [B]"));
}

TEST_F(Hud, GoalPanelGoesAmberThenRedAndOpensTheSchoolTable) {
    NewGame();
    // This reference follows the panel's colour as it changes, while the amber below is a copy
    // that keeps the earlier value for the comparison with red.
    const Color& face = Part<Button>("Tujuan hari ini").color;
    EXPECT_EQ(face, Palette::SimulatorGlass);

    SetClock(Sim(), Simulation::SchoolDeadlineMinute(0) - 20);
    Settle();
    EXPECT_TRUE(Shows("1 sekolah menunggu MBG · 20 menit lagi"));
    Photograph("goal-amber");
    const Color amber = face;
    EXPECT_GT(amber.r, amber.b);

    SetClock(Sim(), Simulation::SchoolDeadlineMinute(0) + 5);
    Settle();
    EXPECT_TRUE(Shows("1 sekolah melewati batas pengantaran"));
    EXPECT_LT(face.g, amber.g);
    Photograph("goal-red");

    ASSERT_TRUE(Press("Tujuan hari ini"));
    EXPECT_TRUE(Shows("Terlambat 5 menit"));
    Photograph("goal-schools");
    // School 2 is not open at the first level, so the table leaves it out.
    EXPECT_FALSE(Shows(Simulation::SchoolNames[2]));
    ASSERT_TRUE(Press("Kembali bermain"));
    EXPECT_TRUE(Game().Playing());
}

TEST_F(Hud, PaymentFliesIntoTheWalletOverAScreenAndABurstMerges) {
    Resume(GameWithLoadedVan());
    IncomeFeedback& income = UI().Get<IncomeFeedback>();
    ShowDistributionDetails(UI());
    Step();
    EXPECT_FALSE(Visible("Header"));

    ASSERT_TRUE(Sim().Deliver(0));
    // The waits follow one payment through its animation: the card at 0.3 seconds, the flight at
    // 0.8, the arrival in the wallet at 1.4, and by 2.1 the header is hidden again behind the open
    // screen.
    Wait(0.3f);
    EXPECT_TRUE(Shows("+Rp50.000"));
    EXPECT_TRUE(Shows(Rupiah(State().cash)));
    Photograph("income-card");
    Wait(0.5f);
    Photograph("income-flight");
    Wait(0.6f);
    EXPECT_TRUE(Part("Header").ScreenRect().Contains(Part("Uang menuju saldo").ScreenCenter()));
    Wait(0.7f);
    EXPECT_FALSE(Visible("Header"));

    // Eight payments of Rp1.000 from alternating schools make seven receipts, so two share one.
    // The receipt on screen is counted as pending. The last one shows the merged pair: Rp2.000, 2
    // portions and several schools.
    for (int payment = 0; payment < 8; ++payment) Sim().DeliveryPaid.Emit(1000, 1, payment % 2);
    EXPECT_EQ(income.PendingIncomeReceipts(), 7u);
    ASSERT_TRUE(WaitUntil([&] { return income.PendingIncomeReceipts() == 1; }, 13));
    EXPECT_TRUE(Shows("+Rp2.000"));
    EXPECT_TRUE(Shows("2 porsi · Beberapa sekolah"));
    Wait(0.3f);
    Photograph("income-merged");

    // Loading a game drops the running animation and its queue, so the next delivery is the only
    // receipt pending.
    Resume(GameWithLoadedVan());
    EXPECT_FALSE(income.IncomeAnimationActive());
    ASSERT_TRUE(Sim().Deliver(1));
    EXPECT_EQ(income.PendingIncomeReceipts(), 1u);
}

}  // namespace
}  // namespace lumora::test
