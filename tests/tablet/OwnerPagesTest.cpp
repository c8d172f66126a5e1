/*
 * Drives the owner's tablet through its visible buttons and keys, then reads titles, labels,
 * notices and the resulting state back. Helper functions prepare kitchens with spoiled or
 * staggered food, and the tests on the Tablet fixture load such a state with Resume, open a page
 * and press their way through it. Several tests return to the page they started from, because
 * cancelling and confirming both have to lead back there. The plain tests at the end skip the
 * screens and ask the rule-based texts directly, walking one Simulation from obstacle to obstacle,
 * so the order of their steps matters.
 */
#include "tablet/OwnerPages.h"

#include <cerrno>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "core/Files.h"
#include "support/DiskFaults.h"
#include "support/game/ScreenTest.h"
#include "support/rules/Kitchens.h"
#include "tablet/OwnerWorkspace.h"
#include "text/PlayerTextMap.h"
#include "text/PlayerTextOwner.h"
#include "text/PlayerTextProgression.h"

namespace lumora {
namespace {

using engine::Key;
using testing::StartsWith;
namespace Owner = PlayerText::Owner;
namespace Progression = PlayerText::KitchenProgression;

/// Ten spoiled portions in the van, and a hired courier.
GameState GameWithSpoiledCargo() {
    Simulation kitchen(GameWithLoadedVan());
    kitchen.BuyUpgrade(Upgrade::Kurir);
    // The food ages by running the rules, so its risk and the rest of the kitchen move along with
    // the clock instead of being set by hand.
    kitchen.Tick(240);
    return kitchen.State();
}

/// The same portions, still on the packing table.
GameState GameWithSpoiledBoxes() {
    GameState state = GameWithSpoiledCargo();
    // Swapping moves the spoiled batches out of the van in one step. The van is left with whatever
    // lay packed before.
    std::swap(state.cargo, state.packed);
    return state;
}

/// Ten batches of one portion, a third of a minute apart, of which the oldest three have spoiled.
GameState GameWithManyBatches() {
    GameState state = GameWithSpoiledCargo();
    MealBatch batch = state.cargo.front();
    state.cargo.clear();
    state.elapsed = 300;
    for (int i = 0; i < 10; ++i) {
        // Batch i is cooked at 20 + 20 * i, so the batches are created from oldest to newest and
        // their risk rises by 5 each time.
        batch = {.quantity = 1, .menu = i % 3, .quality = 80, .risk = 5.f * i, .cookedAt = 20 + 20.f * i};
        // Odd batches go to the packing table and even ones to the van. Of the spoiled batches 0,
        // 1 and 2, the van therefore holds two and the table one.
        batch.expiresAt = batch.cookedAt + Simulation::MealShelfLifeSeconds;
        (i % 2 ? state.packed : state.cargo).push_back(batch);
    }
    return state;
}

using Tablet = test::ScreenTest;

TEST_F(Tablet, EscapeWalksBackThroughWarehouseShopAndSummaryToPlay) {
    TestGame::NewGame();
    Tap(Key::Tab);
    ASSERT_TRUE(Press("Koperasi"));
    EXPECT_FALSE(Offers("Ambil pesanan"));
    ASSERT_TRUE(Press("10 porsi"));
    ASSERT_TRUE(Press("Pesan 10 porsi"));
    ASSERT_TRUE(Press("Beli keranjang"));
    // One parcel comes from the single order and three from the basket. Together they hold the 20
    // portions of rice expected below, none of which is ready before the parcels are fetched.
    EXPECT_EQ(Saved().supplies.size(), 4u);
    EXPECT_TRUE(Shows("Beras  ·  0 siap · 20 dipesan"));

    Inspect("shop-ordered");
    ASSERT_TRUE(Press("Lihat gudang"));
    Inspect("warehouse-ordered");
    // The titles stand in the reverse of the order in which the pages were opened, and each Escape
    // takes off one of them. The third leaves the tablet, so the game has to be playing after the
    // loop.
    for (const char* title : {"Gudang bahan RULO", "Belanja Kopdes", "Ringkasan RULO"}) {
        EXPECT_EQ(Title(), title);
        EXPECT_TRUE(Framed());
        Tap(Key::Escape);
    }
    EXPECT_TRUE(Game().Playing());

    // Opened straight from play, the warehouse has no tablet frame around it. Going on to the shop
    // brings the frame in.
    ShowWarehouse(UI());
    EXPECT_FALSE(Framed());
    ASSERT_TRUE(Press("Koperasi"));
    EXPECT_TRUE(Framed());
    EXPECT_TRUE(Offers("Pesan 20 porsi")) << "closing the tablet forgets the quantity";
    ASSERT_TRUE(Press("Ambil pesanan"));
    EXPECT_TRUE(Game().Playing());
    EXPECT_THAT(Notice(), StartsWith("Klik / ketuk paket."));
}

// The atlas has steps of its own inside one tablet page. The first Escape only goes from the
// school to its town, and the second returns to the delivery page the map was opened from.
TEST_F(Tablet, APlaceOpenedFromTheAtlasStepsBackToItsTownBeforeTheTabletDoes) {
    NewGame();
    Open("Pengiriman");
    ASSERT_TRUE(Press(Owner::SeeMap));
    ASSERT_TRUE(Press("AtlasTown-2"));
    ASSERT_TRUE(Press("AtlasLocation-school2"));
    EXPECT_TRUE(Framed());
    Tap(Key::Escape);
    EXPECT_EQ(Title(), PlayerText::MapCopy::TownTitle(2));
    Tap(Key::Escape);
    EXPECT_EQ(Title(), Owner::DeliveryTitle);
}

TEST_F(Tablet, RiskyFoodAsksFirstOnEveryScreenThatSendsIt) {
    // Each row pairs a starting state with the screen that can send from it: the school screen
    // hands over what is in the van, while the two courier screens need the food on the packing
    // table.
    const struct {
        GameState state;
        Action open;
        const char* button;
    } screens[] = {
        {GameWithSpoiledCargo(), [this] { ShowSchool(UI(), 0); }, "Serahkan makanan"},
        {GameWithSpoiledBoxes(), [this] { Open("Pengiriman"); }, "Kirim · Rp15.000"},
        {GameWithSpoiledBoxes(), [this] { Open("Wilayah"); }, "Kirim kurir"},
    };
    for (const auto& [state, open, button] : screens) {
        SCOPED_TRACE(button);
        Resume(state);
        open();
        // The title is noted before the warning appears, since both ways out of the warning are
        // compared with it.
        const std::string origin = Title();

        ASSERT_TRUE(Press(button));
        EXPECT_EQ(Title(), "Makanan berisiko keracunan");
        ASSERT_TRUE(Press("Batalkan pengiriman"));
        EXPECT_EQ(Title(), origin);
        // Delivering by hand raises Served and sending a courier raises InTransit. Their sum lets
        // the same check serve all three screens: 0 after cancelling, and 5 of the ten portions
        // after confirming.
        EXPECT_EQ(Sim().Served() + Sim().InTransit(), 0);

        ASSERT_TRUE(Press(button));
        ASSERT_TRUE(Press("Tetap salurkan makanan berisiko"));
        EXPECT_EQ(Title(), origin);
        const Simulation saved(Saved());
        EXPECT_EQ(saved.Served() + saved.InTransit(), 5);
        Inspect("sent " + origin);
    }
}

TEST_F(Tablet, DayRunsFromTheSchoolThroughItsReportIntoTheNext) {
    Resume(GameWithLoadedVan());
    ShowSchool(UI(), 0);
    ASSERT_TRUE(Press("Serahkan makanan"));
    EXPECT_TRUE(Shows("5 / 5 porsi diterima"));
    EXPECT_TRUE(Shows("Wadah yang perlu diambil: 5\nAntar sebelum 10:30"));
    ASSERT_TRUE(Press("Ambil wadah"));
    EXPECT_TRUE(Shows("Wadah yang perlu diambil: 0"));

    ShowOffice(UI());
    // The first press only asks for confirmation, and declining leads to the finance page. The day
    // ends when the question is opened again and accepted.
    ASSERT_TRUE(Press("Lihat hasil & tutup hari"));
    ASSERT_TRUE(Press("Lanjut bekerja"));
    EXPECT_EQ(Title(), "Keuangan RULO");
    ASSERT_TRUE(Press("Lihat hasil & tutup hari"));
    ASSERT_TRUE(Press("Lihat hasil hari ini"));
    EXPECT_TRUE(Shows("Hasil hari 1"));
    EXPECT_FALSE(Framed());

    ShowTablet(UI());
    ASSERT_TRUE(Press("Mulai hari 2"));
    // From play, Escape opens the screen that offers to skip the day. On the question that
    // follows, one more Escape goes straight back to play.
    Tap(Key::Escape);
    ASSERT_TRUE(Press("Lewati sisa hari"));
    Tap(Key::Escape);
    EXPECT_TRUE(Game().Playing());
    Tap(Key::Escape);
    // The button and the confirmation it opens carry the same label, so it takes two presses to
    // end day 2.
    ASSERT_TRUE(Press("Lewati sisa hari"));
    ASSERT_TRUE(Press("Lewati sisa hari"));
    EXPECT_TRUE(Shows("Hasil hari 2"));
}

TEST_F(Tablet, CapacityIsApprovedAndWithdrawn) {
    Resume(GameWithStock());
    Open("Peralatan");
    ASSERT_TRUE(Press("Tambah kapasitas"));
    EXPECT_FALSE(Framed());
    // While the dialog is open, a toast has to appear as its subtitle, so a refusal can be read
    // without closing it.
    UI().Toast("Layanan menolak.");
    EXPECT_EQ(UI().Modals().SubtitleLabel()->Text(), "Layanan menolak.");

    ASSERT_TRUE(Press("Setujui 20 porsi besok"));
    EXPECT_EQ(Title(), "Peralatan & kapasitas");
    EXPECT_EQ(Saved().studentTargetPending, 20);

    ASSERT_TRUE(Press("Keuangan"));
    ASSERT_TRUE(Press("Atur kapasitas"));
    // An expansion that is already approved is not offered a second time. Escape leaves it
    // pending, while choosing to stay at 10 portions withdraws it and sets the pending target back
    // to 0.
    EXPECT_FALSE(Offers("Setujui 20 porsi besok"));
    Inspect("capacity-approved");
    Tap(Key::Escape);
    EXPECT_TRUE(Sim().StudentExpansionPending());
    ASSERT_TRUE(Press("Atur kapasitas"));
    ASSERT_TRUE(Press("Tetap 10 porsi"));
    EXPECT_EQ(Title(), "Keuangan RULO");
    EXPECT_EQ(Saved().studentTargetPending, 0);
}

TEST_F(Tablet, RegionUpgradeOpensTheNextSchoolOnTheNextDay) {
    GameState state = GameWithStock();
    // Day, successful days and trust are set high enough that the cooler is the one requirement
    // left. Buying it must be what makes the upgrade button appear.
    state.day = 3;
    state.successfulDays = 2;
    state.publicTrust = 80;
    Resume(state);
    Open("Wilayah");
    EXPECT_FALSE(Offers("Tingkatkan RULO")) << "it takes a cooler";
    ASSERT_TRUE(Press("Peralatan"));
    // The label is built with the current upgrade cost, so the test keeps finding the button when
    // prices change.
    ASSERT_TRUE(Press(Progression::NextLevel(2, Sim().UpgradeCost(Upgrade::Pendingin))));
    ASSERT_TRUE(Press("Wilayah"));
    ASSERT_TRUE(Press("Tingkatkan RULO"));
    EXPECT_TRUE(Shows("Level 2 dibuka besok"));
    Inspect("regions-pending");

    UI().CloseToOwner();
    ShowSchool(UI(), 2);
    // The upgrade counts from the next day. School 2 still shows what it needs on day 3, and its
    // own name once day 4 has begun.
    EXPECT_TRUE(Shows("Wilayah • RULO level 1"));
    Game().EndDay();
    ASSERT_TRUE(Press("Mulai hari 4"));
    ShowSchool(UI(), 2);
    EXPECT_EQ(Title(), Simulation::SchoolNames[2]);
}

TEST_F(Tablet, FreshnessListsTheFirstToSpoilAndRecallEmptiesIt) {
    Resume(GameWithManyBatches());
    Open("Risiko makanan");
    Inspect("safety-spoiled");
    ASSERT_TRUE(Press("Detail batas basi setiap makanan"));
    // Batch 2 expires exactly at the current 300 seconds and already counts as spoiled. Batch 3,
    // cooked at 80, lasts until 320, which leaves 20 seconds. At two seconds to a clock minute,
    // 320 seconds after a 07:00 start is 09:40.
    EXPECT_TRUE(Shows("Basi 3 porsi · Batas 09:40 · 00:20 lagi"));
    // This is the packing table: batches 1, 3, 5, 7 and 9, of which only batch 1 has spoiled.
    EXPECT_TRUE(Shows("5 porsi · 1 basi"));
    // Eight of the ten batches are listed and the rest are summed up in one line. As the list
    // starts with the first to spoil, the two left over are the freshest, and none of their
    // portions has spoiled.
    EXPECT_TRUE(Shows("2 batch lain · 2 porsi (0 basi)."));
    Inspect("freshness-full");

    ASSERT_TRUE(Press("Kembali ke keamanan pangan"));
    ASSERT_TRUE(Press("Tarik semua makanan"));
    EXPECT_TRUE(Shows("Belum ada makanan matang."));
    EXPECT_TRUE(Saved().cargo.empty());
    Tap(Key::Escape);
    EXPECT_EQ(Title(), "Ringkasan RULO");
}

TEST_F(Tablet, SaveButtonSaysWhereTheGameWent) {
    TestGame::NewGame();
    ShowOffice(UI());
    ASSERT_TRUE(Press("Simpan permainan"));
    EXPECT_EQ(Notice(), Owner::Saved);

    test::DiskFaults full;
    // Saving writes a temporary file beside the save, so the fault has to name that file to be
    // hit. ENOSPC is the error of a full disk. The save before it succeeded, so the second notice
    // cannot be left over from the first.
    full.Fail(WithSuffix(Game().SavePath(), ".tmp").filename(), "write", ENOSPC);
    ASSERT_TRUE(Press("Simpan permainan"));
    EXPECT_EQ(Notice(), Owner::SaveFailed);
}

TEST_F(Tablet, MenuChangesOnlyWhileTheStoveIsFree) {
    Resume(GameWithStock());
    Tap(Key::M);
    ASSERT_TRUE(Press("Pilih menu"));
    EXPECT_EQ(Saved().selectedMenu, 1);
    // This press moves the selection from menu 1 back to 0. Once cooking has begun the button can
    // still be pressed, but the selection has to stay at 0, where the first press had moved it to
    // 1.
    ASSERT_TRUE(Press("Pilih menu"));
    ASSERT_TRUE(Sim().Cook());
    ASSERT_TRUE(Press("Pilih menu"));
    EXPECT_EQ(State().selectedMenu, 0);
}

// The body holds no expectation of its own: the checking is left to Inspect, which is called once
// for each page and screen. The two kitchens, one with spoiled cargo and one with staff, fill the
// same pages with different texts.
TEST_F(Tablet, NoPageCutsItsText) {
    const std::pair<std::string, GameState> games[] = {{"first-", GameWithSpoiledCargo()}, {"late-", GameWithStaff()}};
    for (const auto& [name, state] : games) {
        Resume(state);
        UI().Notices().Clear();
        for (std::size_t app = 0; app < Owner::AppLabels.size(); ++app) {
            // The index doubles as the OwnerApp value, so AppLabels has to keep the order of that
            // enum for the names to match the pages.
            UI().Get<OwnerWorkspace>().Navigate(static_cast<OwnerApp>(app));
            Inspect(name + Owner::AppLabels[app]);
        }
        // The report stands last because it really ends the day, and the other screens need a day
        // that is still running. The next kitchen starts afresh with Resume.
        const std::pair<const char*, Action> screens[] = {
            {"warehouse", UI().Showing(ShowWarehouse)},
            {"freshness", UI().Showing(ShowFoodFreshness)},
            {"end", [this] { ShowOffice(UI()), ConfirmEndDay(UI()); }},
            {"capacity", [this] { ShowStudentExpansion(UI(), UI().Showing(ShowTablet)); }},
            {"school", [this] { ShowSchool(UI(), 1); }},
            {"send", [this] { RequestFoodDelivery(UI(), 1, false, UI().Showing(ShowSafety)); }},
            {"skip", UI().Showing(ConfirmSkipDay)},
            {"report", [this] { Game().EndDay(); }},
        };
        for (const auto& [screen, show] : screens) {
            show();
            Inspect(name + screen);
        }
    }
}

/// Every "n / m" that an active label shows, with the thousands points of a maximum like "1.000" left out.
std::vector<std::string> FiguresAboveTheirMaximum(Widget& root) {
    // The lookahead refuses a maximum that stops in the middle of a number: a group of three
    // digits counts as thousands only if no fourth digit follows.
    static const std::regex fraction(R"((\d+)\s*/\s*(\d+(?:\.\d{3})*)(?!\d))");
    std::vector<std::string> over;
    // Returning false for every label keeps FindIf from stopping at a match, which turns the
    // search into a walk over all labels below root.
    root.FindIf<Label>([&](const Label& label) {
        if (!label.ActiveInHierarchy()) return false;
        const std::string& text = label.Text();
        for (std::sregex_iterator match(text.begin(), text.end(), fraction), end; match != end; ++match) {
            std::string maximum = (*match)[2];
            // Without this, std::stoll would stop at the point and read "1.000" as 1, so a proper
            // "5 / 1.000" would be reported.
            std::erase(maximum, '.');
            if (std::stoll((*match)[1]) > std::stoll(maximum)) over.push_back(text);
        }
        return false;
    });
    return over;
}

TEST_F(Tablet, NoFigureIsShownAboveItsMaximum) {
    // Each change pushes one figure to an end of its range, or just beside it, where rounding or a
    // missing limit would show. Every one is applied to a fresh kitchen with an empty van.
    const std::pair<const char*, std::function<void(GameState&)>> games[] = {
        {"the dirtiest kitchen", [](GameState& state) { state.hygiene = 0; }},
        {"a kitchen a little cleaner", [](GameState& state) { state.hygiene = 2; }},
        {"the most trusted kitchen", [](GameState& state) { state.publicTrust = state.students = 100; }},
        {"the guide's last step",
         [](GameState& state) {
             state.onboardingEnabled = true;
             state.onboardingStage = OnboardingStage::Deliver;
         }},
    };
    for (const auto& [name, change] : games) {
        SCOPED_TRACE(name);
        GameState state = GameWithLoadedVan();
        state.cargo.clear();
        change(state);
        Resume(state);
        UI().Notices().Clear();
        // Gives the display in play time for its periodic refresh, so the labels show the changed
        // state when they are read.
        Wait(0.2f);
        EXPECT_THAT(FiguresAboveTheirMaximum(UI().Root()), testing::IsEmpty()) << "in play";
        for (std::size_t app = 0; app < Owner::AppLabels.size(); ++app) {
            UI().Get<OwnerWorkspace>().Navigate(static_cast<OwnerApp>(app));
            Step();
            EXPECT_THAT(FiguresAboveTheirMaximum(Layer()), testing::IsEmpty()) << Owner::AppLabels[app];
        }
        ShowSafety(UI());
        Step();
        EXPECT_THAT(FiguresAboveTheirMaximum(Layer()), testing::IsEmpty()) << "food safety";
        UI().CloseToOwner();
    }
}

TEST(EquipmentCapability, NamesTheCourierBeforeHiringAndStopsGrowingWhereTheRulesDo) {
    Simulation kitchen(NewGame());
    // The last argument selects the level after the next purchase instead of the present one. For
    // the courier that means the van's 60 portions before hiring and 120 after it.
    EXPECT_EQ(Progression::Capability(kitchen, Upgrade::Kurir, false), "Belum direkrut · mobil 60 porsi");
    EXPECT_EQ(Progression::Capability(kitchen, Upgrade::Kurir, true), "Mobil/kurir 120 porsi · rute SD 24 detik");

    // The present and the next level have to print the same bonus here, which shows that quality
    // stops growing at +15. The cooler level below is likewise high enough to meet the limits of
    // its two shelf lives.
    kitchen.State().stoveLevel = 5;
    EXPECT_THAT(Progression::Capability(kitchen, Upgrade::Kompor, false), testing::EndsWith("mutu +15"));
    EXPECT_THAT(Progression::Capability(kitchen, Upgrade::Kompor, true), testing::EndsWith("mutu +15"));
    kitchen.State().coolerLevel = 400;
    EXPECT_THAT(Progression::Capability(kitchen, Upgrade::Pendingin, true),
                testing::EndsWith("bahan 365 hari · matang 48 menit"));
}

TEST(OwnerAdvice, FollowsTheFoodFromTheShopToTheSchools) {
    Simulation kitchen(NewGame());
    // All steps act on the same kitchen and build on what the earlier ones left, so none can be
    // moved or dropped alone. The first does nothing, to read the advice for a new game.
    const std::pair<Action, const char*> steps[] = {
        {[] {}, "Bahan belum cukup."},
        {[&] { kitchen.BuyBasket(); }, "Ketuk paket di Koperasi"},
        {[&] { kitchen.TryLoadSupply(kitchen.State().supplies[0].id); }, "Ketuk paket di mobil"},
        {[&] { StoreParcels(kitchen); }, "Bahan siap. Masak 10 porsi"},
        {[&] { kitchen.Cook(), kitchen.Tick(4); }, "Sedang memasak."},
        {[&] { kitchen.Stir(); }, "Masakan sudah diaduk."},
        {[&] { kitchen.Tick(4); }, "Makanan matang perlu dikemas."},
        {[&] { kitchen.Pack(); }, "Pengemasan sedang berjalan."},
        {[&] { kitchen.Tick(4); }, "Makanan sudah dikemas."},
        {[&] { kitchen.Load(); }, "Makanan sudah dimuat."},
        {[&] { kitchen.Deliver(0), kitchen.Deliver(1); }, "Semua sekolah terlayani."},
        {[&] { kitchen.CollectTrays(0), kitchen.CollectTrays(1); }, "Cuci wadah"},
        {[&] { kitchen.Clean(); }, "Semua tugas selesai."},
    };
    for (const auto& [act, advice] : steps) {
        act();
        EXPECT_THAT(OwnerNextStep(kitchen), StartsWith(advice));
    }
}

TEST(OwnerAdvice, SpoiledCourierFoodCallsForARecallRatherThanForCleaning) {
    Simulation kitchen(GameWithSpoiledBoxes());
    // An unresolved crime comes before the recall, as the end of this test shows, so it has to be
    // out of the way first.
    kitchen.State().crimeResolved = true;
    // Passing true accepts the risk of sending spoiled food. Emptying the packing table afterwards
    // leaves the courier's load as the spoiled food that calls for the recall.
    ASSERT_TRUE(kitchen.Dispatch(0, true));
    kitchen.State().packed.clear();
    EXPECT_EQ(OwnerNextStep(kitchen), Owner::TaskRecall);

    kitchen.State().crimeResolved = false;
    EXPECT_EQ(OwnerNextStep(kitchen), Owner::TaskCrime);
}

TEST(OwnerDispatch, NamesTheFirstObstacle) {
    Simulation kitchen(GameWithLoadedVan());
    // Each step below clears one obstacle and so uncovers the next: locked school, no courier, van
    // not parked, too little money, courier on the road. The locked school is named although the
    // courier is missing too.
    EXPECT_EQ(OwnerDispatchReason(kitchen, 4), "Terbuka pada RULO level 4");
    EXPECT_EQ(OwnerDispatchReason(kitchen, 0), Owner::RecruitCourier);
    kitchen.BuyUpgrade(Upgrade::Kurir);
    EXPECT_THAT(OwnerDispatchReason(kitchen, 0), StartsWith("Parkirkan mobil"));
    kitchen.SetEmployeeLoadingAccess(true);
    // One rupiah below the fee gives the smallest shortfall, Rp1. With exactly the fee the reason
    // is empty, which means the courier can be sent.
    kitchen.State().cash = Simulation::CourierFee - 1;
    EXPECT_EQ(OwnerDispatchReason(kitchen, 0), "Uang ongkos kurang Rp1");
    kitchen.State().cash = Simulation::CourierFee;
    EXPECT_EQ(OwnerDispatchReason(kitchen, 0), "");
    ASSERT_TRUE(kitchen.Dispatch(0));
    // The courier left for school 0, and the question is about school 1: one trip blocks the other
    // schools as well.
    EXPECT_EQ(OwnerDispatchReason(kitchen, 1), Owner::CourierBusy);
}

}  // namespace
}  // namespace lumora
