/*
 * Checks the client's traffic with the service: what it sends, how often, in which order, and what
 * the player sees when an exchange fails. `Exchange` signs in before each test, so requests have
 * already been made when the body begins and polls are counted as differences. Faults are set for
 * the next request to a path, then `Settle` or `Pass` drives the client until the outcome shows in
 * its view. The TLS test builds a rig for each certificate instead, because trust settings are
 * read at launch.
 */
#include "online/ClientRig.h"
#include "online/ServiceAnswers.h"
#include "support/game/service/TestAuthority.h"

namespace lumora::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::SizeIs;

// For exchanges that bring no answer at all; `Unreadable` is for answers that came but cannot be
// used.
constexpr auto Unreachable = "Server tidak terjangkau. Periksa koneksi lalu coba kembali.";
constexpr auto Unreadable = "Jawaban server tidak dapat dibaca.";

class Exchange : public testing::Test, public ClientRig {
protected:
    Exchange() { SignIn(); }

    std::size_t Polls() { return service.Requests("/state").size(); }
    std::size_t PollsIn(double seconds) {
        const std::size_t before = Polls();
        Pass(seconds);
        return Polls() - before;
    }
    std::vector<std::string> RankedNames() {
        std::vector<std::string> names;
        for (const MultiplayerRankingRow& row : View().RankingRows) names.push_back(row.profile->displayName);
        return names;
    }
};

TEST_F(Exchange, RequestsAreWrittenAsTheServiceExpectsThem) {
    SignIn();
    const ServiceRequest login = service.Requests("/auth/login").back();
    EXPECT_EQ(login.body, R"({"username":"budi","displayName":"","password":"nasi-tempe-sayur","provinceId":""})");
    EXPECT_EQ(login.contentType, "application/json");
    EXPECT_EQ(login.authorization, "");

    onlineKitchen = true;
    // The `&` has to be sent as `%26`, or it would end the province id and begin another
    // parameter.
    client->LoadRankings(MultiplayerRankCategory::RuloBalance, "3&2");
    // The values are given in the order of the struct, which is not that of the JSON: 1 is
    // `entityId`, 2 `quantity`, 3 `schoolIndex`, 4 `menuIndex` and 5 `auxIndex`. The request id
    // differs each time, so only its form is matched.
    client->KitchenAction({"x", 1, 2, 3, 4, 5, true});
    Settle();
    EXPECT_EQ(service.Requests("/rankings").back().target, "/rankings?category=ruloBalance&provinceId=3%262");
    EXPECT_THAT(service.Requests("/kitchen/action").back().body,
                testing::MatchesRegex(R"(\{"action":"x","requestId":"[0-9a-f-]{36}","quantity":2,"schoolIndex":3,)"
                                      R"("menuIndex":4,"entityId":1,"auxIndex":5,"flag":true\})"));
}

TEST_F(Exchange, PollingFollowsWhatThePlayerIsDoing) {
    // Three polls in 12 s is one every 4 s; with the online kitchen open, 8 in 4 s is one every
    // half second.
    EXPECT_EQ(PollsIn(12), 3u);
    EXPECT_EQ(service.Requests().back().target, "/state?running=false&speed=1");

    onlineKitchen = true;
    speed = 3;
    EXPECT_EQ(PollsIn(4), 8u);
    EXPECT_EQ(service.Requests().back().target, "/state?running=true&speed=3");
    attended = false;
    Pass(1);
    EXPECT_EQ(service.Requests().back().target, "/state?running=false&speed=3");

    client->SetApplicationPaused(true);
    EXPECT_EQ(PollsIn(10), 0u);
    client->SetApplicationPaused(false);
    // `Pass` takes whole steps of 1/64 s, so 0.01 s is a single update, and the poll must come in
    // it.
    EXPECT_EQ(PollsIn(0.01), 1u);

    client->BeginVisit("p-sari");
    Pass(0.5);
    client->KitchenAction({"cook"});
    // During a visit its input requests take the place of state polls, and the kitchen action is
    // dropped rather than kept for later.
    EXPECT_EQ(PollsIn(1), 0u);
    EXPECT_THAT(service.Requests("/visits/input"), SizeIs(testing::Ge(8u)));
    EXPECT_THAT(service.Requests("/kitchen/action"), SizeIs(0));
}

TEST_F(Exchange, TwentyRequestsWaitInOrderButOnlyOneClosesTheDay) {
    onlineKitchen = true;
    // No update runs while the queue fills. The thirty requests to close the day count as one, and
    // nineteen menus bring the queue to its limit of twenty, so `cook` is refused.
    for (int frame = 0; frame < 30; ++frame) client->KitchenAction({"closeDay"});
    for (int menu = 1; menu < 20; ++menu) client->KitchenAction({.action = "setMenu", .menuIndex = menu});
    EXPECT_THAT(toasts, SizeIs(0));
    client->KitchenAction({"cook"});
    EXPECT_EQ(View().Error, "Koneksi belum siap. Coba lagi sebentar.");
    EXPECT_TRUE(View().Busy);

    Settle();
    EXPECT_FALSE(View().Busy);
    const std::vector<ServiceRequest> sent = service.Requests("/kitchen/action");
    ASSERT_THAT(sent, SizeIs(20));
    // The request to close the day leaves `menuIndex` at 0 and the menus were numbered from 1, so
    // the index shows the order of sending.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(ReadJson<KitchenCommandRequest>(sent[i].body).menuIndex, i);
}

TEST_F(Exchange, EveryFailureGivesItsMessageAndLeavesTheAccountAsItWas) {
    struct Case {
        std::variant<Fault, ServiceAnswer> mishap;
        const char* message;
        // True for the rows in which the service itself reports an error, since such an answer
        // proves that the connection works.
        bool connected = false;
    };
    // Several answers are well formed but still refused: one is followed by 4,194,304 spaces and
    // is too long, 1e39 exceeds the largest float of about 3.4e38, and a profile must not be a
    // string. The 100,000 brackets must be turned down without exhausting the stack.
    for (const Case& row : std::initializer_list<Case>{
             {Fault::LostAnswer, Unreachable},
             {Fault::Junk, Unreadable},
             {Fault::Redirect, Unreadable},
             {Fault::ServerError, "Aksi belum dapat dilakukan.", true},
             {ServiceAnswer{503, R"({"error":" Sedang\ndirawat "})"}, "Sedang dirawat", true},
             {ServiceAnswer{401, ""}, Unreadable},
             {ServiceAnswer{200, "null"}, Unreadable},
             {ServiceAnswer{200, "[]"}, Unreadable},
             {ServiceAnswer{200, std::string(100'000, '[')}, Unreadable},
             {ServiceAnswer{200, R"({"ok":true})" + std::string(4 << 20, ' ')}, Unreadable},
             {ServiceAnswer{200, R"({"ok":true,"visit":{"sessionId":"s","visitorX":1e39}})"}, Unreadable},
             {ServiceAnswer{200, R"({"ok":true,"profile":"budi"})"}, Unreadable},
         }) {
        service.Next("/profile", row.mishap);
        client->SaveProfile("Budi Santoso", "32");
        Settle();
        EXPECT_EQ(View().Error, row.message);
        EXPECT_EQ(LastToast(), row.message);
        EXPECT_EQ(View().Connected, row.connected) << row.message;
        EXPECT_TRUE(View().SignedIn && !View().Busy);
    }
    EXPECT_THAT(service.Requests("/health"), SizeIs(0)) << "the redirect was followed";
}

TEST_F(Exchange, AStalledServiceTimesOut) {
    // Read by `Launch`, so it has no effect on the client that the constructor started; hence the
    // relaunch.
    timeout = 100ms;
    service.Next("/state", Fault::Stall);
    Launch();
    Settle();
    EXPECT_THAT(toasts, testing::Contains(Unreachable));
}

TEST_F(Exchange, SigningOutAbandonsTheRunningExchange) {
    service.Next("/profile", Fault::Stall);
    client->SaveProfile("Budi", "32");
    while (service.Requests("/profile").empty()) client->Update(0);
    // The loop above has waited until the request reached the service, so there is an exchange to
    // abandon. Its answer is released afterwards and must not bring the profile back.
    client->Logout();
    service.EndStalls();
    Pass(5);
    EXPECT_FALSE(View().Profile || View().Busy);
    EXPECT_EQ(View().Status, "Belum masuk akun");
}

TEST_F(Exchange, ARejectedTokenSignsOutAndDropsWhatWasQueued) {
    int signOuts = 0;
    const Subscription counting = client->SignedOut.Connect([&] { ++signOuts; });
    service.World()->Account("budi").tokens.clear();
    // This request is the one that meets the rejection; the profile change queued behind it must
    // never be sent.
    client->MarkNotice("n");
    client->SaveProfile("Budi", "32");
    Settle();
    EXPECT_EQ(signOuts, 1);
    EXPECT_EQ(View().Status, "Sesi berakhir. Masuk kembali.");
    EXPECT_FALSE(View().SignedIn || View().Busy || View().Profile);
    EXPECT_THAT(service.Requests("/profile"), SizeIs(0));
    EXPECT_EQ(credentials.Find(service.Address()), std::nullopt);
}

TEST_F(Exchange, RankingsOfAScopeThatWasLeftAreNotShown) {
    client->LoadRankings(MultiplayerRankCategory::DeliveredPortions, "51");
    // Moves to another scope while the answer for province 51 is on its way. The subscription
    // below watches every published view, so even a brief showing of that answer's single row
    // fails the test.
    View().RankingProvinceId = "";
    View().RankingRows.clear();
    const Subscription watching = client->ViewPublished.Connect([&] { EXPECT_NE(View().RankingRows.size(), 1u); });
    Settle();
    EXPECT_THAT(RankedNames(), ElementsAre("Warung Wayan", "Budi Santoso", "Dapur Bu Sari"));
}

TEST(Tls, OnlyATrustedCertificateForTheRightHostIsSpokenTo) {
    const TestAuthority genuine, stranger, elsewhere("DNS:rulo.example");
    struct Case {
        const TestAuthority* served;
        std::filesystem::path trusted;
        bool signsIn;
    };
    for (const Case& row :
         {Case{&genuine, genuine.AuthorityFile(), true}, Case{&genuine, {}, false},
          Case{&stranger, genuine.AuthorityFile(), false}, Case{&elsewhere, elsewhere.AuthorityFile(), false}}) {
        ClientRig rig({.tls = row.served});
        rig.developmentBuild = false;
        rig.trustedAuthority = row.trusted;
        rig.SignIn();
        EXPECT_EQ(rig.View().SignedIn, row.signsIn);
        EXPECT_EQ(rig.View().Error, row.signsIn ? "" : Unreachable);
        // The certificate is checked before anything is sent, so a refused service has not
        // received a single request.
        EXPECT_EQ(rig.service.Requests().empty(), !row.signsIn);
    }
}

TEST(ServiceAnswers, TextsAreCutToOneLineWithoutSplittingACharacter) {
    // The outer blanks go and CR and LF become a space each: 5 + 2 + 4 is exactly 11.
    EXPECT_EQ(CleanMultiplayerText("\n Dapur\r\nSari ", 11), "Dapur  Sari");
    EXPECT_EQ(CleanMultiplayerText("Dapur Sari", 6), "Dapur…");
    // Each bowl counts as two, so 2 + 2 + 2 fits into 6. With a limit of 4, the ellipsis leaves
    // room for 3, which would cut the first bowl in half, so it is dropped whole.
    EXPECT_EQ(CleanMultiplayerText("ab🍚🍚", 6), "ab🍚🍚");
    EXPECT_EQ(CleanMultiplayerText("ab🍚🍚", 4), "ab…");
}

}  // namespace
}  // namespace lumora::test
