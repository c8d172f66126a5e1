/*
 * Plays out one player's visit to another's kitchen, from arrival to one of its endings. Advance
 * is the clock: it uses up the visitor's time, renews an expired puzzle ticket and moves the
 * guard, who may strike. The visitor's own requests come in through Move, Solve and Exit; solving
 * the puzzle reserves loot from the host's budget for the day, and only leaving at the exit turns
 * it into cash. The session_ is what the players are shown, while attempt_ judges the theft, and
 * the two must change together. Every ending goes through End.
 */
#include "support/game/service/StandInVisit.h"

#include "core/Numbers.h"
#include "core/Random.h"
#include "online/LocalHexPuzzle.h"
#include "region/FacilityLayout.h"
#include "support/game/service/StandInAccount.h"

namespace lumora::test {
namespace {

namespace Phases = MultiplayerVisitPhases;

constexpr std::int64_t TicketLifetimeMs = 120'000;
constexpr float DeskReach = 2;
constexpr float PatrolSpeed = 1.4f;
constexpr float ChaseSpeed = 3;
constexpr float GuardSight = 5;
constexpr float BatonReach = 1.1f;

}  // namespace

// The host's profile and kitchen are copied into the session here, so it shows them as they were
// on arrival. The accounts themselves are used later for cash and budgets, and so must outlive the
// visit.
StandInVisit::StandInVisit(StandInAccount& visitor, StandInAccount& host, const std::int64_t& now)
    : visitor_(visitor),
      host_(host),
      now_(now),
      session_{.sessionId = NewGuid(),
               .hostProfileId = host.profile.profileId,
               .visitorProfileId = visitor.profile.profileId,
               .phase = std::string(Phases::Visiting),
               .hostProfile = host.profile,
               .hostStateJson = WriteGameState(host.kitchen.Sim().State()),
               .guards = {{.id = "satpam-" + visitor.profile.profileId}}},
      lastInputUnixMs_(now) {
    PlaceVisitor(FacilityLayout::MultiplayerVisitExitPoint);
    PlaceGuard(FacilityLayout::SecurityPerimeterRoute[patrolPoint_]);
    // Must come before Advance, which looks into both the attempt and the challenge. Advancing by
    // zero then fills in the time left, and ends the visit at once if the visitor has none.
    IssueTicket();
    Advance(0);
}

VisitGuestState StandInVisit::Guest() const {
    const MultiplayerProfile& profile = visitor_.profile;
    return {profile.profileId, profile.displayName, session_.phase, session_.visitorX, session_.visitorZ};
}

void StandInVisit::PlaceVisitor(Vec3 position) {
    session_.visitorX = position.x;
    session_.visitorZ = position.z;
}

void StandInVisit::PlaceGuard(Vec3 position) {
    session_.guards.front().x = position.x;
    session_.guards.front().z = position.z;
}

void StandInVisit::IssueTicket() {
    const TheftChallengeState ticket{.challengeId = NewGuid(),
                                     .active = true,
                                     .issuedAtUnixMs = now_,
                                     .expiresAtUnixMs = now_ + TicketLifetimeMs,
                                     .durationSeconds = LocalHexPuzzle::DurationSeconds,
                                     .puzzleSeed = ++tickets_,
                                     .puzzleVersion = LocalHexPuzzle::Version};
    // Attempt and challenge are replaced as a pair, with the same id, seed and times, so that the
    // puzzle on show is the one that TrySolve judges.
    attempt_.emplace(ticket.challengeId, ticket.puzzleSeed, ticket.issuedAtUnixMs, ticket.expiresAtUnixMs);
    session_.challenge = ticket;
}

void StandInVisit::Advance(double seconds) {
    // End has removed the challenge, which the code below would otherwise read.
    if (!session_.Active()) return;
    // Counted on the account, not on the visit, so that leaving and coming back does not win new
    // time.
    visitor_.visitSecondsUsed += seconds;
    const double remaining = MultiplayerRules::RemainingVisitSeconds(visitor_.visitSecondsUsed);
    session_.remainingDailySeconds = static_cast<float>(remaining);
    if (remaining <= 0) return End(Phases::Expired);

    // A ticket issued at 1000 ms is replaced from 121000 on. Once the puzzle is solved no new one
    // is issued, as that would throw away the attempt that holds the solution.
    if (!attempt_->PuzzleSolved() && now_ >= session_.challenge->expiresAtUnixMs) IssueTicket();
    MoveGuard(static_cast<float>(seconds));
}

void StandInVisit::MoveGuard(float seconds) {
    const auto& route = FacilityLayout::SecurityPerimeterRoute;
    GuardPatrolState& guard = session_.guards.front();
    const Vec2 from{guard.x, guard.z};
    // A visitor without loot is never chased. One who gets five units away or more shakes the
    // guard off, who then heads for the route point he was last making for.
    const bool chasing = session_.EscapingWithLoot() && Distance(from, Position()) < GuardSight;
    guard.mode = chasing ? GuardPatrolState::Chase : "patrol";
    guard.targetVisitorId = chasing ? session_.visitorProfileId : "";
    if (chasing && Distance(from, Position()) <= BatonReach) return Strike();

    // The comparison is exact, so the guard must stand on the very coordinates of the point, as
    // the constructor places him. After the last point the route begins again.
    if (from == XZ(route[patrolPoint_])) patrolPoint_ = (patrolPoint_ + 1) % route.size();
    const Vec2 goal = chasing ? Position() : XZ(route[patrolPoint_]);
    guard.headingDegrees = YawOf(FromXZ(goal - from));
    // In a frame of 1/60 second the guard covers 0.05 units when chasing and about 0.023 on
    // patrol.
    PlaceGuard(FromXZ(MoveTowards(from, goal, (chasing ? ChaseSpeed : PatrolSpeed) * seconds)));
}

void StandInVisit::Strike() {
    // While the immunity from the last strike lasts, the attempt is not even told of the contact.
    if (now_ < session_.hitImmuneUntilUnixMs || !attempt_->ApplyGuardContact(now_)) return;
    session_.guards.front().lastStrikeUnixMs = now_;
    session_.hitImmuneUntilUnixMs = attempt_->ImmuneUntilUnixMs();
    // The return matters: a ticket issued after End would put a challenge back into a visit that
    // is over.
    if (++session_.guardHits >= MultiplayerRules::HitsToExpel) return End(Phases::Caught);
    if (!attempt_->PuzzleSolved()) IssueTicket();
}

bool StandInVisit::Move(const VisitInputRequest& input) {
    const std::optional<Vec2> direction = MultiplayerRules::NormalizeMovement(input.inputX, input.inputZ);
    // Only a direction that cannot be used counts as a fault.
    if (!direction) return false;
    // An input that crossed the visit's end or a lost answer moves nobody, and is no fault.
    if (!session_.Active() || input.sequence != session_.nextInputSequence) return true;

    // The step is measured from the last accepted input: 250 ms later gives 0.25 seconds, which
    // MovementStepSeconds turns into the time to walk. Inputs with a wrong sequence number have
    // returned above and leave this clock alone.
    const double elapsed = static_cast<double>(now_ - std::exchange(lastInputUnixMs_, now_)) / 1000;
    const auto seconds = static_cast<float>(MultiplayerRules::MovementStepSeconds(elapsed));
    PlaceVisitor(FromXZ(Position() + *direction * (WalkSpeed * seconds)));
    ++session_.nextInputSequence;
    return true;
}

bool StandInVisit::Solve(const SolveTheftPuzzleRequest& solution) {
    if (!session_.Active() || Distance(Position(), XZ(FacilityLayout::ThiefDeskStand)) > DeskReach) return false;
    VictimTheftBudget& budget = host_.TheftBudget(now_);
    // TrySolve comes last, so a visitor out of reach or a host with nothing left in the budget
    // does not touch the attempt.
    if (budget.Remaining() == 0 || !attempt_->TrySolve(solution.challengeId, solution.rotations, now_)) return false;

    const int guards = static_cast<int>(session_.guards.size());
    const std::int64_t wanted = MultiplayerRules::SecurityAdjustedLoot(host_.Cash(), guards);
    // If nothing can be reserved the loot is 0, but the puzzle still counts as solved and the
    // escape begins.
    session_.provisionalLoot = budget.TryReserve(session_.sessionId, wanted).value_or(0);
    session_.phase = Phases::Escaping;
    session_.challenge->active = false;
    return true;
}

bool StandInVisit::Exit() {
    if (!session_.Active()) return false;
    const float toExit = Distance(Position(), XZ(FacilityLayout::MultiplayerVisitExitPoint));
    // Leaving from elsewhere, or without a solved puzzle, still ends the visit and returns true,
    // but moves no money.
    if (attempt_->TrySecureAtExit(toExit <= FacilityLayout::MultiplayerVisitExitRadius, now_)) {
        // The most that the visitor's cash can take without overflowing: with 100 less than the
        // largest value in hand, the room is 100.
        const std::int64_t room = std::numeric_limits<std::int64_t>::max() - visitor_.Cash();
        const std::int64_t loot =
            host_.TheftBudget(now_).TrySettle(session_.sessionId, true, host_.Cash(), room).value_or(0);
        host_.Cash() -= loot;
        visitor_.Cash() += loot;
        session_.securedLoot = loot;
        host_.Notify(visitor_.profile.displayName + " membawa kabur " + Rupiah(loot) + " dari RULO kamu.", now_);
    }
    End(Phases::Exited);
    return true;
}

void StandInVisit::End(std::string_view phase) {
    // Gives back what is still reserved when the visitor is caught, runs out of time or leaves
    // empty-handed. Exit must therefore settle the loot before it calls End.
    host_.TheftBudget(now_).Release(session_.sessionId);
    session_.phase = phase;
    session_.provisionalLoot = 0;
    session_.challenge.reset();
}

}  // namespace lumora::test
