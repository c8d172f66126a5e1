/*
 * Runs a theft attempt on the player's machine and has the service confirm its result.
 * `StartTheft` copies the ticket's identity into `theft_` and builds the board from its seed;
 * `TickLocalPuzzle` then holds the attempt against the clock and the latest state. A solved board
 * becomes a pending submission, which stays until it is answered or the attempt is cleared.
 * `theft_` and `view_.LocalPuzzle` describe the same attempt, so they are filled and reset
 * together.
 */
#include "audio/VisitAudio.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "online/MultiplayerClient.h"
#include "region/FacilityLayout.h"

namespace lumora {
namespace {

// Both starting and continuing to play depend on this distance.
constexpr float DeskReach = 1.5f;

bool HasHexTicket(const VisitSession& visit) {
    return visit.challenge && visit.challenge->puzzleVersion == LocalHexPuzzle::Version;
}

}  // namespace

// Starting

/// By the service's position of the visitor, not by the figure's.
bool MultiplayerClient::NearTheftDesk() const {
    const VisitSession* visit = ActiveVisit();
    return visit && Distance({visit->visitorX, visit->visitorZ}, XZ(FacilityLayout::ThiefDeskStand)) <= DeskReach;
}

double MultiplayerClient::SecondsUntil(std::int64_t serverUnixMs) const {
    // Negative once the time has passed; the saturating subtraction keeps extreme service times
    // from overflowing.
    return static_cast<double>(SaturatingSubtract(serverUnixMs, EstimatedServerNowUnixMs())) / 1000;
}

bool MultiplayerClient::CanStartLocalPuzzle() const {
    // `NearTheftDesk` is true only during a visit, which the dereference below relies on.
    if (!SignedIn() || !NearTheftDesk() || LocalPuzzle().Active) return false;
    const VisitSession& visit = *ActiveVisit();
    if (visit.phase != MultiplayerVisitPhases::Visiting || visit.provisionalLoot != 0) return false;
    return HasHexTicket(visit) && visit.challenge->active && visit.challenge->puzzleSeed > 0 &&
           SecondsUntil(visit.challenge->expiresAtUnixMs) > 0;
}

void MultiplayerClient::StartTheft() {
    if (LocalPuzzle().Active || !NearTheftDesk()) return;
    const VisitSession& visit = *ActiveVisit();
    // Tested apart from the other conditions because a missing ticket is the one refusal here that
    // the player is told about.
    if (!HasHexTicket(visit)) return ShowError("Menunggu tiket puzzle heksagon dari layanan online.");
    if (!CanStartLocalPuzzle()) return;

    const TheftChallengeState& ticket = *visit.challenge;
    // The shorter limit wins: a ticket with 12 s left gives 12 s, even if `DurationSeconds` is
    // longer.
    const double seconds = std::min<double>(LocalHexPuzzle::DurationSeconds, SecondsUntil(ticket.expiresAtUnixMs));
    // The deadline is on the `now_` clock, so later corrections of the service time don't move it.
    // `guardHits` is the count at the start, so that only later hits end the attempt.
    theft_ = {.session = visit.sessionId,
              .challenge = ticket.challengeId,
              .deadline = now_ + seconds,
              .guardHits = visit.guardHits};
    view_.LocalPuzzle = {.Board = LocalHexPuzzle(ticket.puzzleSeed),
                         .Active = true,
                         .RemainingSeconds = static_cast<float>(seconds),
                         .Message = "Putar keping sampai seluruh jalur tersambung."};
    game_.PlayVisitCue(VisitCue::Drawer, FacilityLayout::ThiefCashPoint);
    PublishView();
}

// Playing

void MultiplayerClient::TickLocalPuzzle() {
    // May clear the attempt, so `Playing` is asked only afterwards.
    SyncLocalPuzzle();
    LocalTheftUiState& puzzle = view_.LocalPuzzle;
    if (!puzzle.Playing()) return;
    puzzle.RemainingSeconds = static_cast<float>(std::max(0.0, theft_.deadline - now_));
    if (puzzle.RemainingSeconds <= 0) EndLocalPuzzle("Waktu puzzle habis. Coba lagi dari meja.");
}

/// Ends an attempt that the latest state has overtaken.
void MultiplayerClient::SyncLocalPuzzle() {
    if (!LocalPuzzle().Active) return;
    const VisitSession* visit = ActiveVisit();
    // These cases end the attempt without a message; after a confirmed escape there is nothing
    // left to solve.
    if (!visit || visit->sessionId != theft_.session || visit->EscapingWithLoot()) return ClearLocalPuzzle();
    // Stands before the `Playing` test, so a hit also ends an attempt that is no longer being
    // played.
    if (visit->guardHits > theft_.guardHits) return EndLocalPuzzle("Puzzle terhenti karena terkena penjaga.");

    // Ticket and desk matter only during play. A solved board waiting for its answer outlives
    // both.
    if (!LocalPuzzle().Playing()) return;
    const std::optional<TheftChallengeState>& ticket = visit->challenge;
    if (!ticket || !ticket->active || ticket->challengeId != theft_.challenge) {
        return EndLocalPuzzle("Tiket puzzle sudah berakhir. Mulai lagi dari meja.");
    }
    if (!NearTheftDesk()) EndLocalPuzzle("Puzzle dibatalkan karena kamu menjauh dari meja.");
}

void MultiplayerClient::RotatePuzzle(int cell, int steps) {
    // Brings the attempt up to date first, so that a turn made after the deadline or a guard's hit
    // doesn't count.
    TickLocalPuzzle();
    if (!LocalPuzzle().Playing() || cell < 0 || cell >= LocalHexPuzzle::CellCount) return;

    LocalHexPuzzle& board = *view_.LocalPuzzle.Board;
    board.Rotate(cell, steps);
    if (board.IsSolved()) {
        const LocalHexPuzzle::Rotations rotations = board.GetRotations();
        // The request id is made once per solution and kept for every resend. It must be stored
        // before `SendSolvedPuzzle`, which dereferences it.
        theft_.pendingSubmission = {theft_.session, NewGuid(), theft_.challenge, {rotations.begin(), rotations.end()}};
        SendSolvedPuzzle();
    }
    PublishView();
}

// Submitting

void MultiplayerClient::SendSolvedPuzzle() {
    // Asked before `Enqueue`, whose own refusal calls no callback and would leave `Submitting` set
    // with no retry on offer.
    if (!view_.Configured || !SignedIn() || requests_.Full()) {
        return OfferRetry("Puzzle selesai. Koneksi belum siap; coba kirim hasil lagi.");
    }
    LocalTheftUiState& puzzle = view_.LocalPuzzle;
    puzzle.Message = "Puzzle selesai · memvalidasi hasil…";
    puzzle.Submitting = true;
    puzzle.RetryAvailable = false;

    // The callbacks hold a copy, because `theft_` may be cleared or belong to another attempt by
    // the time they run.
    const SolveTheftPuzzleRequest submission = *theft_.pendingSubmission;
    const auto failed = [this, submission] {
        if (IsPending(submission)) OfferRetry("Puzzle selesai. Hasil belum terkonfirmasi; coba kirim lagi.");
        PublishView();
    };
    // `stillWanted` drops the request unsent if the attempt or the visit has ended while it
    // waited.
    Enqueue(StateRequest{.route = "/visits/solve",
                         .json = WriteJson(submission),
                         .received = std::bind_front(&MultiplayerClient::ReceiveSolveAnswer, this, submission),
                         .failed = failed,
                         .stillWanted = [this, submission] { return IsPending(submission) && Visiting(); }},
            Asker::Player);
}

bool MultiplayerClient::IsPending(const SolveTheftPuzzleRequest& submission) const {
    return theft_.pendingSubmission && theft_.pendingSubmission->requestId == submission.requestId;
}

void MultiplayerClient::ReceiveSolveAnswer(const SolveTheftPuzzleRequest& submission,
                                           const MultiplayerStateResponse& answer) {
    // Asked first, since taking a confirmed escape as the state ends the attempt.
    const bool current = IsPending(submission);
    // Success needs proof in the answer itself: the same visit, now escaping with loot.
    const bool escaped = answer.profile && answer.visit && answer.visit->sessionId == submission.sessionId &&
                         answer.visit->EscapingWithLoot();
    // An `ok` without that proof is not taken as state; the submission stays pending and can be
    // sent again.
    if (answer.ok && !escaped) {
        if (current) OfferRetry("Konfirmasi hasil belum lengkap. Coba kirim hasil lagi.");
        return;
    }

    Receive(answer);
    // The state was still worth taking, but a newer attempt must not be cleared by an old answer.
    if (!current) return;
    // A refusal ends the attempt too, so the same solution can't be sent again.
    ClearLocalPuzzle();
    if (answer.ok) {
        game_.PlayVisitCue(VisitCue::TapSuccess, std::nullopt);
    } else {
        game_.PlayVisitCue(VisitCue::TapMiss, FacilityLayout::ThiefCashPoint);
    }
}

void MultiplayerClient::OfferRetry(std::string message) {
    LocalTheftUiState& puzzle = view_.LocalPuzzle;
    puzzle.Message = std::move(message);
    puzzle.Submitting = false;
    puzzle.RetryAvailable = true;
}

/// Under the same `requestId`, so that the service pays once however often it hears it.
void MultiplayerClient::RetryPuzzle() {
    // `RetryAvailable` is set only while a submission is pending, so there is one to send.
    if (!LocalPuzzle().RetryAvailable) return;
    SendSolvedPuzzle();
    PublishView();
}

// Ending

void MultiplayerClient::CancelTheft() {
    // Once submitted, the attempt has to stay for its answer to be matched.
    if (LocalPuzzle().Submitting) return;
    ClearLocalPuzzle();
    PublishView();
}

void MultiplayerClient::EndLocalPuzzle(std::string_view message) {
    ClearLocalPuzzle();
    game_.Toast(message);
}

void MultiplayerClient::ClearLocalPuzzle() {
    // Also drops the pending submission, so a late answer finds nothing that `IsPending` would
    // match.
    view_.LocalPuzzle = {};
    theft_ = {};
}

}  // namespace lumora
