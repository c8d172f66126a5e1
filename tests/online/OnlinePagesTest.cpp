#include "online/OnlinePages.h"

#include <gmock/gmock.h>

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/ScrollView.h"
#include "online/IndonesiaMap.h"
#include "online/OnlinePageWidgets.h"
#include "online/ProvinceCatalog.h"
#include "online/ProvincesMap.h"
#include "support/game/OnlineGame.h"
#include "support/game/ScreenTest.h"

namespace lumora::test {
namespace {

using engine::InputField;
using engine::ScrollView;

/// The online pages of a development build, connected to the stand-in and signed out.
class OnlinePagesTest : public testing::Test, public OnlineGame {
protected:
    OnlinePages& Pages() const { return UI().Get<OnlinePages>(); }
    const MultiplayerUiView& View() const { return Client().View(); }
    Widget& Layer() const { return UI().Modals().Layer(); }
    std::string Page() const { return Pages().MultiplayerPageName(); }
    bool Offers(std::string_view nameOrCaption) const { return engine::FindButton(Layer(), nameOrCaption); }

    // Searches the open layer anew on each call and gives null when nothing matches. A rebuilt
    // page replaces its widgets, so a plain pointer must not be kept across a wait; tests that
    // need to notice the replacement hold a Handle.
    template <class T = Widget>
    T* Find(std::string_view name) const {
        return Layer().Find<T>(name);
    }
    /// Named so on the stand-in's development address.
    Label& StatusLine() const { return *Find<Label>("Status server pengembangan"); }
    /// Clicks into the field and types, as the keyboard would, after what it holds or in place of it.
    void Type(std::string_view field, std::string_view text, bool replacing = false) {
        InputField* input = Find<InputField>(field);
        // A failed ASSERT leaves only this helper. The calling test goes on with its next line, so
        // later failures there may merely follow from a field that was not found.
        ASSERT_TRUE(input) << field;
        Click(input->ScreenCenter());
        // Ctrl+A selects what the field holds, so the text event overwrites it. Without it the
        // text is appended: "nyoman" typed after three spaces gives "   nyoman".
        if (replacing) {
            SetKey(engine::Key::LeftControl, true);
            Tap(engine::Key::A);
            SetKey(engine::Key::LeftControl, false);
        }
        Post(engine::TextEvent{std::string(text)});
        Step();
    }
    /// Signs in through the pages, from the main menu.
    void SignInByHand(const std::string& username = "budi") {
        ASSERT_TRUE(Press("RULO Online"));
        ASSERT_TRUE(Press("Multiplayer masuk"));
        Type("Nama pengguna online", username);
        Type("Kata sandi online", StandInWorld::Password);
        ASSERT_TRUE(Press("Kirim autentikasi online"));
        Settle();
    }
    /// Expects that no text is cut, and photographs the page.
    void Inspect(const std::string& name) {
        // Names the page in each failure reported below, since the check of the texts is shared by
        // all photographed pages.
        SCOPED_TRACE(name);
        Step(2);
        ExpectWholeTexts(Layer());
        Photograph("online-" + name);
    }
};

TEST_F(OnlinePagesTest, EveryPageCanBeReachedAndShowsItsTextsWhole) {
    // Each press starts from the page that the one before it opened. The presses are asserted for
    // that reason: after a missing button the rest of the walk would look at the wrong page.
    ASSERT_TRUE(Press("RULO Online"));
    EXPECT_EQ(Page(), "Home");
    Inspect("home-signed-out");
    ASSERT_TRUE(Press("Multiplayer daftar"));
    Inspect("register");
    ASSERT_TRUE(Press("Pilih provinsi akun"));
    Inspect("profile-province-picker");
    ASSERT_TRUE(Press("Kembali pilih provinsi"));
    ASSERT_TRUE(Press("Kembali autentikasi"));
    ASSERT_TRUE(Press("Multiplayer koneksi"));
    Inspect("connection");
    ASSERT_TRUE(Press("Koneksi kembali"));

    ASSERT_TRUE(Press("Multiplayer masuk"));
    Type("Nama pengguna online", "budi");
    Type("Kata sandi online", StandInWorld::Password);
    Inspect("sign-in");
    ASSERT_TRUE(Press("Kirim autentikasi online"));
    Settle();
    EXPECT_EQ(Page(), "Home");
    Inspect("home");

    ASSERT_TRUE(Press("Multiplayer profil"));
    Inspect("profile");
    ASSERT_TRUE(Press("Multiplayer tab Ranking"));
    Settle();
    Inspect("rankings");
    ASSERT_TRUE(Press("Ranking pilih provinsi"));
    Inspect("ranking-province-picker");
    // The search has to leave Bali's row in the list, because the next press picks it there by its
    // code, 51.
    Type("Cari nama provinsi ranking", "bali");
    Inspect("ranking-province-search");
    ASSERT_TRUE(Press("Ranking provinsi 51"));
    Settle();
    Inspect("rankings-bali");
    ASSERT_TRUE(Press("Multiplayer tab Peta provinsi"));
    Settle();
    Inspect("provinces-map");
    ASSERT_TRUE(Press("Multiplayer tab Riwayat"));
    Inspect("notifications");
    ASSERT_TRUE(Press("Multiplayer tab Akun"));
    ASSERT_TRUE(Press("Multiplayer kunjungan"));
    Inspect("visit-none");
    Visit("sari");
    ASSERT_TRUE(Game().OnlineVisiting());
    // During a visit Escape opens the visit page instead of ending the visit, which is how the
    // page is reached here without a menu.
    Tap(engine::Key::Escape);
    EXPECT_EQ(Page(), "Visit");
    Inspect("visit");
}

TEST_F(OnlinePagesTest, AnOpenPageIsRebuiltOnlyWhenWhatItShowsChanges) {
    for (const char* name : {"agus", "dewi", "eko", "fitri"}) {
        service.World()->AddAccount({name, name, StandInWorld::Password, "33"});
    }
    SignIn();
    Pages().ShowMultiplayerRankings(MultiplayerRankCategory::DeliveredPortions, "");
    Settle();
    // The handle turns empty once its widget is destroyed, which tells a rebuilt list from an
    // untouched one even when both show the same rows.
    const Handle<ScrollView> list(Find<ScrollView>("Daftar ranking pemain"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Content().Children().size(), 7u);
    list->SetScroll(0);  // as the player left it, at the bottom

    service.World()->Account("budi").Cash() += 50'000;  // which the rankings page does not show
    AwaitPoll();
    AwaitPoll();
    ASSERT_TRUE(list) << "rebuilt by answers that change nothing on it";
    EXPECT_EQ(list->Scroll(), 0);
    EXPECT_EQ(Page(), "Rankings");

    // Reloading the same list keeps its seven rows counted while the answer is awaited. Switching
    // the category empties the rows instead, because the old ones were ranked by something else.
    ASSERT_TRUE(Press("Ranking muat ulang"));
    EXPECT_FALSE(list) << "a reload shows that it is loading";
    EXPECT_TRUE(Shows("Memuat · 7 pengelola ditampilkan"));
    Settle();
    EXPECT_TRUE(Shows("7 pengelola ditampilkan"));

    // Home shows the balance, so the same change rebuilds it.
    ASSERT_TRUE(Press("Multiplayer tab Akun"));
    Settle();
    // Taken only after the page has settled, so that the arrival of the first answers is not
    // mistaken for a rebuild. The poll before the change is the counter-check: the card must
    // outlive it, or its loss after the change would prove nothing.
    const Handle<Widget> card(Find("Profil akun online"));
    AwaitPoll();
    EXPECT_TRUE(card);
    service.World()->Account("budi").Cash() += 25'000;
    AwaitPoll();
    EXPECT_FALSE(card);
    EXPECT_TRUE(Shows(Rupiah(service.World()->Account("budi").Cash())));
}

TEST_F(OnlinePagesTest, WhatThePlayerTypesOutlastsTheServicesAnswers) {
    SignIn();
    const engine::Navigator& keyboard = UI().Root().System().Navigation();

    Pages().ShowMultiplayerProfile();
    // The field already holds the profile's name, so typing only " Baru" gives "Budi Santoso
    // Baru". The draft has not been sent and exists in the page alone, hence an answer with a new
    // balance must neither overwrite it nor take the keyboard away.
    Type("Edit nama pengelola", " Baru");
    service.World()->Account("budi").Cash() += 1;
    AwaitPoll();
    EXPECT_EQ(Find<InputField>("Edit nama pengelola")->Text(), "Budi Santoso Baru");
    EXPECT_TRUE(keyboard.Typing());

    // The picker is rebuilt when the provinces change, but keeps what was searched.
    ASSERT_TRUE(Press("Multiplayer tab Ranking"));
    Settle();
    ASSERT_TRUE(Press("Ranking pilih provinsi"));
    Type("Cari nama provinsi ranking", "jawa");
    // Reads the row names in the order of the list. Comparing them with a whole vector catches a
    // missing row, an extra one and a changed order alike.
    const auto listed = [&] {
        std::vector<std::string> names;
        for (const auto& row : Find<ScrollView>("Daftar provinsi ranking")->Content().Children()) {
            names.push_back(row->name);
        }
        return names;
    };
    const std::vector<std::string> java{"Provinsi ranking 32", "Provinsi ranking 33", "Provinsi ranking 35"};
    EXPECT_EQ(listed(), java);
    AwaitPoll();
    EXPECT_TRUE(keyboard.Typing()) << "a poll that changes nothing on the page";
    // The new account lives in province 35, whose row then reads one manager and no guests. That
    // caption proves the list was really redrawn, so the search text and the filtered rows below
    // survived a rebuild and not just a quiet poll.
    service.World()->AddAccount({"gita", "Gita", StandInWorld::Password, "35"});
    Client().Refresh();
    Settle();
    EXPECT_TRUE(Shows("1 pengelola · 0 tamu"));
    EXPECT_EQ(Find<InputField>("Cari nama provinsi ranking")->Text(), "jawa");
    EXPECT_EQ(listed(), java);

    // Appended to the kept search, this makes "jawax", which matches no province. The list then
    // holds a single row that says so, and does not stay empty.
    Type("Cari nama provinsi ranking", "x");
    EXPECT_EQ(listed(), std::vector<std::string>{"Provinsi tidak ditemukan"});

    ASSERT_TRUE(Press("Kembali daftar provinsi ranking"));
    EXPECT_EQ(Page(), "Rankings");
}

TEST_F(OnlinePagesTest, RankingsShowOnlyTheScopeAskedFor) {
    service.World()->AddAccount({"komang", std::string(40, 'W'), StandInWorld::Password, "51"});
    SignIn();
    Pages().ShowMultiplayerRankings(MultiplayerRankCategory::DeliveredPortions, "");
    Settle();
    // The three starting accounts and the added one. The player's own row carries a mark and its
    // visit button is off, since nobody visits their own kitchen.
    EXPECT_THAT(View().RankingRows, testing::SizeIs(4));
    EXPECT_TRUE(Find("Ranking pemain p-budi")->Find("Ranking penanda ANDA"));
    EXPECT_FALSE(Find<Button>("Kunjungi pemain p-budi")->interactable);
    EXPECT_TRUE(Find<Button>("Kunjungi pemain p-sari")->interactable);

    // A name too wide for its column is cut, and the page still comes up.
    const Label& wide = *Find<Label>("Ranking nama p-komang");
    EXPECT_TRUE(wide.Text().ends_with("…"));
    EXPECT_LE(wide.PreferredWidth(), 331);

    ASSERT_TRUE(Press("Ranking saldo"));
    EXPECT_THAT(View().RankingRows, testing::IsEmpty()) << "rows of the other category";
    EXPECT_TRUE(Shows("Memuat daftar pengelola…"));
    Settle();
    EXPECT_THAT(View().RankingRows, testing::SizeIs(4));
    EXPECT_TRUE(Shows("SALDO RULO"));

    // Asked for the whole country, then for Bali before the answer came: only Bali's rows are kept.
    Pages().ShowMultiplayerRankings(MultiplayerRankCategory::RuloBalance, "");
    Pages().ShowMultiplayerRankings(MultiplayerRankCategory::RuloBalance, "51");
    Settle();
    // One row is the account added above, so one of the three starting accounts belongs to Bali
    // too. The answer for the whole country would have brought four rows.
    ASSERT_THAT(View().RankingRows, testing::SizeIs(2));
    for (const MultiplayerRankingRow& row : View().RankingRows) EXPECT_EQ(row.profile->provinceId, "51");
    EXPECT_TRUE(Shows("Provinsi: Bali"));
    EXPECT_TRUE(Shows("2 pengelola ditampilkan"));

    // The tab drops the province but keeps the category: "51" becomes empty while the balance
    // ranking chosen before stays.
    ASSERT_TRUE(Press("Multiplayer tab Ranking"));
    Settle();
    EXPECT_EQ(View().RankingProvinceId, "") << "the tab shows the whole country";
    EXPECT_EQ(View().RankingCategory, MultiplayerRankCategory::RuloBalance);

    ShowMultiplayerHome(UI());
    ASSERT_TRUE(Press("Keluar akun"));
    Pages().ShowMultiplayerRankings(MultiplayerRankCategory::RuloBalance, "");
    EXPECT_TRUE(Shows("Masuk untuk melihat ranking"));
    ASSERT_TRUE(Press("Masuk ke akun"));
    EXPECT_EQ(Page(), "Auth");
}

TEST_F(OnlinePagesTest, SigningInAndRegisteringGoThroughThePages) {
    ASSERT_TRUE(Press("RULO Online"));
    ASSERT_TRUE(Press("Multiplayer masuk"));
    // Three spaces count as an empty name. The form is refused in the client, so the service's log
    // must show no login request at all.
    Type("Nama pengguna online", "   ");
    Type("Kata sandi online", StandInWorld::Password);
    ASSERT_TRUE(Press("Kirim autentikasi online"));
    EXPECT_EQ(StatusLine().Text(), "Isi nama pengguna, kata sandi.");
    EXPECT_THAT(service.Requests("/auth/login"), testing::IsEmpty());

    // The mode changes, the drafts stay; so they do across the province picker.
    ASSERT_TRUE(Press("Tab daftar online"));
    EXPECT_EQ(Find<InputField>("Kata sandi online")->Text(), StandInWorld::Password);
    Type("Nama pengguna online", "nyoman");
    Type("Nama profil online", "Dapur Nyoman");
    ASSERT_TRUE(Press("Kirim autentikasi online"));
    EXPECT_EQ(StatusLine().Text(), "Isi nama pengguna, kata sandi, nama pengelola, dan provinsi.");
    ASSERT_TRUE(Press("Pilih provinsi akun"));
    ASSERT_TRUE(Press("Pilih provinsi 11"));
    EXPECT_EQ(Page(), "Auth");
    EXPECT_TRUE(Offers("Aceh"));
    // The draft is kept exactly as typed, with the three spaces from the first attempt in front.
    // The account is nevertheless created as "nyoman", so the spaces are gone by the time it is
    // registered.
    EXPECT_EQ(Find<InputField>("Nama pengguna online")->Text(), "   nyoman");
    EXPECT_EQ(Find<InputField>("Kata sandi online")->Text(), StandInWorld::Password);

    // Leaving forgets the password.
    ASSERT_TRUE(Press("Kembali autentikasi"));
    ASSERT_TRUE(Press("Multiplayer daftar"));
    EXPECT_EQ(Find<InputField>("Kata sandi online")->Text(), "");
    // Only the password is typed again. User name, profile name and province must have outlasted
    // leaving the page, or this registration would be refused as incomplete.
    Type("Kata sandi online", "rahasia");
    ASSERT_TRUE(Press("Kirim autentikasi online"));
    EXPECT_EQ(Find<InputField>("Kata sandi online")->Text(), "") << "sent, and forgotten";
    Settle();
    EXPECT_EQ(Page(), "Home");
    EXPECT_TRUE(Shows("Dapur Nyoman"));
    EXPECT_TRUE(Shows("Aceh · nyoman"));
    EXPECT_EQ(service.World()->Account("nyoman").profile.provinceId, "11");

    ASSERT_TRUE(Press("Keluar akun"));
    EXPECT_FALSE(View().SignedIn);
    EXPECT_TRUE(Shows("Bawa dapurmu ke jaringan pengelola"));

    // A refused sign-in keeps the name and asks for the password again.
    ASSERT_TRUE(Press("Multiplayer masuk"));
    // Replaces whatever the draft still holds; appended to an earlier name, "budi" would be
    // refused for the wrong reason and the second attempt below could not succeed.
    Type("Nama pengguna online", "budi", true);
    Type("Kata sandi online", "salah");
    ASSERT_TRUE(Press("Kirim autentikasi online"));
    Settle();
    EXPECT_EQ(Page(), "Auth");
    EXPECT_FALSE(View().Error.empty());
    EXPECT_EQ(StatusLine().color, Palette::OnlineError);
    EXPECT_EQ(Find<InputField>("Nama pengguna online")->Text(), "budi");
    EXPECT_EQ(Find<InputField>("Kata sandi online")->Text(), "");
    Type("Kata sandi online", StandInWorld::Password);
    ASSERT_TRUE(Press("Kirim autentikasi online"));
    Settle();
    EXPECT_TRUE(Shows("Budi Santoso"));
}

TEST_F(OnlinePagesTest, AVisitIsResumedOrLeftFromItsPage) {
    SignIn();
    Visit("sari");
    ASSERT_TRUE(Game().OnlineVisiting());
    // The refused return to the menu still opens the visit page, from which the visit can be
    // resumed. Resuming only closes the page, so Escape has to bring it back before the visit is
    // left.
    Game().ReturnToMenu();
    EXPECT_EQ(Page(), "Visit") << "refused while visiting";
    EXPECT_EQ(Notice(), "Keluar dari lokasi kunjungan terlebih dahulu.");
    ASSERT_TRUE(Press("Lanjutkan kunjungan"));
    EXPECT_FALSE(UI().ModalOpen());

    Tap(engine::Key::Escape);
    EXPECT_EQ(Page(), "Visit");
    ASSERT_TRUE(Press("Keluar & simpan hasil"));
    Settle();
    EXPECT_FALSE(Game().OnlineVisiting());
    // Opened once more after the end, the page reports the finished visit and offers neither
    // button, so it can be neither resumed nor left a second time.
    ShowMultiplayerVisit(UI());
    Inspect("visit-ended");
    EXPECT_TRUE(Shows("Kunjungan selesai"));
    EXPECT_FALSE(Offers("Lanjutkan kunjungan"));
    EXPECT_FALSE(Offers("Keluar & simpan hasil"));
}

TEST_F(OnlinePagesTest, TheMapDrawsTheCoastAndAPinForEveryProvinceWithoutOverlaps) {
    SignIn();
    Pages().ShowMultiplayerProvinces();
    Settle();
    Inspect("provinces-map-pins");

    auto* coast = Find<IndonesiaMapGraphic>("Garis pantai Indonesia");
    auto* neighbours = Find<IndonesiaMapGraphic>("Daratan tetangga Indonesia");
    ASSERT_TRUE(coast && neighbours);
    // Compares the drawn outlines with the geography data they come from, so that a coast losing
    // points on its way to the screen is noticed.
    EXPECT_EQ(coast->VertexCount(), IndonesiaMapGeography::Coastline().VertexCount());
    EXPECT_EQ(neighbours->VertexCount(), IndonesiaMapGeography::ContextLand().VertexCount());
    EXPECT_GT(coast->MapRect().width, 700) << "the land fills its card";

    // Every pin within the card, none over another, and one that sits on its own dot gets no connector.
    const Rect card = Find("Peta geografis Indonesia")->ScreenRect();
    std::vector<Rect> pins;
    for (const ProvinceDefinition& province : ProvinceCatalog::All) {
        const std::string code(province.id);
        const Button* pin = Find<Button>("Pin provinsi " + code);
        ASSERT_TRUE(pin) << code;
        EXPECT_TRUE(pin->interactable) << code;
        const Rect box = pin->ScreenRect();
        EXPECT_TRUE(card.Contains(box.Min()) && card.Contains(box.Max())) << code;
        // Each pin is checked against those before it, which covers every pair once: the third is
        // compared with the first and the second.
        for (const Rect& other : pins) EXPECT_FALSE(box.Overlaps(other)) << code;
        pins.push_back(box);
        const Vec2 dot = Find("Lokasi geografis " + code)->ScreenCenter();
        // A missing connector is allowed only where the pin lies within 2 units of its dot. Where
        // a connector exists, the distance is left open.
        if (!Find("Penghubung provinsi " + code)) {
            EXPECT_LT(Distance(dot, box.Center()), 2) << code;
        }
    }
    EXPECT_TRUE(Find("Penghubung provinsi 36")) << "Banten gives way to Jakarta";

    ASSERT_TRUE(Press("Pin provinsi 51"));
    Settle();
    EXPECT_EQ(Page(), "Rankings");
    EXPECT_EQ(View().RankingProvinceId, "51");
    EXPECT_TRUE(Shows("Provinsi: Bali"));
}

TEST(OnlinePagesOfAReleaseBuild, KeepTheConnectionPageWithinReachWithoutAPackagedAddress) {
    TestGame game;
    MultiplayerClient& client = game.Game().Multiplayer();
    ShowMultiplayerHome(game.UI());
    // Searches from the root and not just the modal layer, so a button counts wherever the
    // interface shows it.
    const auto offers = [&](std::string_view name) { return engine::FindButton(game.UI().Root(), name) != nullptr; };
    EXPECT_FALSE(offers("Multiplayer masuk")) << "no address";
    ASSERT_TRUE(game.Press("Multiplayer koneksi"));
    engine::InputField& field = *game.UI().Modals().Layer().Find<InputField>("Alamat backend multiplayer");
    game.Click(field.ScreenCenter());
    // The spaces around the typed address must not reach the client: the endpoint below is
    // compared without them.
    game.Post(engine::TextEvent{"  https://rulo.example.invalid/api  "});
    game.Step();
    ASSERT_TRUE(game.Press("Hubungkan layanan"));
    EXPECT_EQ(client.Endpoint(), "https://rulo.example.invalid/api");

    ASSERT_TRUE(game.Press("Koneksi kembali"));
    EXPECT_TRUE(offers("Multiplayer masuk"));
    EXPECT_TRUE(offers("Multiplayer koneksi")) << "the player's own address may be mistyped";
}

TEST(ProvincesMap, PinsStayOnTheirDotsUnlessAnotherPinOrTheFrameIsInTheWay) {
    const Vec2 jakarta{400, -200}, banten{389, -198};
    EXPECT_EQ(FindMultiplayerPinLabel(jakarta, {}), jakarta);
    const std::vector<Vec2> placed{FindMultiplayerPinLabel(jakarta, {})};
    const Vec2 moved = FindMultiplayerPinLabel(banten, placed);
    // Two pins are clear of each other when they are 40 apart across or 34 apart in height; one of
    // the two is enough. The dots lie only 11 and 2 apart, so the second pin has to move.
    EXPECT_TRUE(std::abs(moved.x - jakarta.x) >= 40 || std::abs(moved.y - jakarta.y) >= 34) << "overlapping pins";
    EXPECT_LT(Length(moved - banten), 42);
    // No other pin is near, yet the label shifts by 14 to the right and 33 down, because the
    // card's edge alone can push it off its dot.
    EXPECT_EQ(FindMultiplayerPinLabel({10, -20}, {}), Vec2(24, -53)) << "held inside the card";

    // A grid with 30 between neighbours leaves no point inside it more than 15 from a pin on
    // either axis, less than the 40 and 34 needed. With no free place left, the search throws and
    // does not return an overlapping label.
    std::vector<Vec2> crowded;
    for (float x = 0; x <= 900; x += 30) {
        for (float y = -400; y <= 0; y += 30) crowded.push_back({x, y});
    }
    EXPECT_THROW(FindMultiplayerPinLabel(jakarta, crowded), std::runtime_error);
}

TEST(ProvincesMap, PinsBrightenWithTheProvincesShareOfTheBest) {
    MultiplayerUiView view;
    // The entry without a province must be skipped, which together with the doubled 32 leaves two
    // keys out of four entries.
    view.Provinces = {{.provinceId = "31", .deliveredPortions = 10'000},
                      {.provinceId = "", .deliveredPortions = 99'999},
                      {.provinceId = "32", .deliveredPortions = 5},
                      {.provinceId = "32", .deliveredPortions = -3}};
    const auto byCode = MultiplayerProvinceOccupancy(view);
    ASSERT_EQ(byCode.size(), 2u);
    EXPECT_EQ(byCode.at("32").deliveredPortions, -3) << "the later entry";
    EXPECT_EQ(MultiplayerPinShare(10'000, 10'000), 1);
    EXPECT_EQ(MultiplayerPinShare(-3, 10'000), 0);
    EXPECT_EQ(MultiplayerPinShare(0, 0), 0);
    // The share is logarithmic: log(99 + 1) / log(9999 + 1) = 2 / 4 = 0.5. On a linear scale the
    // same province would get about 0.01. Negative counts and a best of zero both give 0.
    EXPECT_NEAR(MultiplayerPinShare(99, 9'999), 0.5f, 1e-6f);
}

}  // namespace
}  // namespace lumora::test
