/*
 * Drives a signed-in client against a simulated service and checks how a theft ends when answers
 * are lost, incomplete or refused, or when time, distance, a guard or the ticket intervenes.
 * Positions and blows are set in the service's world and reach the client once time has passed.
 * Faults are queued for a path before the client sends to it.
 */
#include "online/ClientRig.h"
#include "region/FacilityLayout.h"
#include "support/game/service/SolvePuzzle.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr std::int64_t Loot = 45'000;

/// Wayan stands at Budi's desk with the puzzle open.
class Theft : public testing::Test, public ClientRig {
protected:
    Theft() {
        SignIn("wayan");
        client->BeginVisit("p-budi");
        Pass(4.1);
        client->StartTheft();
        EXPECT_FALSE(Puzzle().Active) << "started away from the desk";
        StandAt(FacilityLayout::ThiefDeskStand);
        EXPECT_TRUE(View().CanStartTheft);
        client->StartTheft();
    }

    const LocalTheftUiState& Puzzle() { return View().LocalPuzzle; }
    void StandAt(Vec3 position) {
        // Moves the visitor on the service's side; the client knows of it only after the following
        // wait.
        service.World()->Account("wayan").visit->PlaceVisitor(position);
        Pass(0.2);
    }
    void SolveAndSettle() {
        SolvePuzzle(*client);
        Settle();
    }
};

TEST_F(Theft, ASolutionWhoseAnswerWasLostIsResentUnderItsIdAndPaysOnce) {
    const std::int64_t balance = View().Stats->balance;
    // The service applies this solution and only its answer is lost, as the poll in the next test
    // shows.
    service.Next("/visits/solve", Fault::LostAnswer);
    SolvePuzzle(*client);
    client->CancelTheft();
    client->LeaveVisit();
    // Neither cancelling nor leaving may drop a solution that is under way.
    EXPECT_TRUE(Puzzle().Submitting);
    Settle();
    EXPECT_EQ(Puzzle().Message, "Puzzle selesai. Hasil belum terkonfirmasi; coba kirim lagi.");

    client->RetryPuzzle();
    Settle();
    const std::vector<ServiceRequest> sent = service.Requests("/visits/solve");
    ASSERT_THAT(sent, SizeIs(2));
    // Equal bodies carry the same id, so the second request cannot count as a second theft.
    EXPECT_EQ(sent[0].body, sent[1].body);
    EXPECT_FALSE(Puzzle().Active);
    EXPECT_THAT(cues, ElementsAre(VisitCue::Drawer, VisitCue::TapSuccess));

    // The loot stays provisional until the visitor leaves from the exit; only then do both
    // balances change.
    StandAt(FacilityLayout::MultiplayerVisitExitPoint);
    client->LeaveVisit();
    Settle();
    EXPECT_EQ(View().Stats->balance, balance + Loot);
    EXPECT_EQ(service.World()->Account("budi").Cash(), MultiplayerRules::InitialKitchenBalance - Loot);
}

TEST_F(Theft, ThePollAfterALostAnswerEndsTheAttemptToo) {
    service.Next("/visits/solve", Fault::LostAnswer);
    SolveAndSettle();
    Pass(0.2);
    EXPECT_FALSE(Puzzle().Active);
    EXPECT_EQ(View().Visit->provisionalLoot, Loot);
}

TEST_F(Theft, AnUnconfirmedSolutionWaitsWithoutAClockAndARejectedOneIsGone) {
    // An accepted answer that says nothing of the visit confirms nothing. The puzzle keeps waiting
    // past its 20 seconds and is still there after 25.
    service.Next("/visits/solve", ServiceAnswer{200, R"({"ok":true,"profile":{"profileId":"p-wayan"}})"});
    SolveAndSettle();
    Pass(25);
    EXPECT_EQ(Puzzle().Message, "Konfirmasi hasil belum lengkap. Coba kirim hasil lagi.");

    StandAt(FacilityLayout::CookPoint);
    client->RetryPuzzle();
    Settle();
    EXPECT_EQ(View().Error, "Hasil puzzle ditolak.");
    EXPECT_FALSE(Puzzle().Active);
    EXPECT_EQ(cues.back(), VisitCue::TapMiss);
}

TEST_F(Theft, TimeDistanceAGuardAndTheTicketEachEndAnAttempt) {
    // The puzzle allows 20 seconds: 19.5 is still in play, 20.1 is over.
    Pass(19.5);
    EXPECT_TRUE(Puzzle().Playing());
    Pass(0.6);
    EXPECT_EQ(LastToast(), "Waktu puzzle habis. Coba lagi dari meja.");

    client->StartTheft();
    StandAt(FacilityLayout::ThiefDeskStand + Axis::Forward * 1.6f);
    EXPECT_EQ(LastToast(), "Puzzle dibatalkan karena kamu menjauh dari meja.");

    StandAt(FacilityLayout::ThiefDeskStand);
    client->StartTheft();
    service.World()->Account("wayan").visit->Strike();
    Pass(0.2);
    EXPECT_EQ(LastToast(), "Puzzle terhenti karena terkena penjaga.");

    const std::int64_t ticketMs = View().Visit->challenge->expiresAtUnixMs - service.World()->Now();
    // Stops 8.2 seconds before the ticket ends, and the wait of 0.2 leaves 8. A new puzzle then
    // gets those 8 seconds, not its usual 20.
    service.World()->Advance(static_cast<double>(ticketMs) / 1000 - 8.2);
    Pass(0.2);
    client->StartTheft();
    EXPECT_NEAR(Puzzle().RemainingSeconds, 8, 0.05);
    // Nine seconds outlast the eight that are left.
    service.World()->Advance(9);
    Pass(0.2);
    EXPECT_EQ(LastToast(), "Tiket puzzle sudah berakhir. Mulai lagi dari meja.");
}

}  // namespace
}  // namespace lumora::test
