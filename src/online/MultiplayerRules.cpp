/*
 * Decides how much a theft may take, which events of a theft count, and how long a visit and a
 * single movement input last. Times and balances are passed in by the caller; no clock or account
 * is read here. MultiplayerTheftAttempt goes from the solution, past guard contacts, to the exit,
 * and each accepted event sets the earliest time the next may carry. VictimTheftBudget sets money
 * aside in TryReserve and ends that hold once, through Release or TrySettle. The two classes do
 * not refer to each other, so their caller has to join them.
 */
#include "online/MultiplayerRules.h"

#include <stdexcept>

#include <fmt/format.h>

#include "core/Numbers.h"
#include "online/LocalHexPuzzle.h"

namespace lumora {

namespace MultiplayerRules {
namespace {

using namespace std::chrono;

constexpr std::int64_t WibOffsetMs = milliseconds(WibOffset).count();
constexpr std::int64_t DayMs = milliseconds(days(1)).count();

// Whole days since 1970 in WIB. The floor puts times before the epoch in their own day, where a
// truncating cast would round them up. Unix time 0 is 07:00 on day 0.
days WibDay(std::int64_t unixMs) {
    return floor<days>(milliseconds(SaturatingAdd(unixMs, WibOffsetMs)));
}

}  // namespace

bool Finite(double value) {
    return std::isfinite(value);
}

std::string WibDayKey(std::int64_t unixMs) {
    const year_month_day date{sys_days(WibDay(unixMs))};
    return fmt::format("{:04}{:02}{:02}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

// The next midnight in WIB. For 0 that is 1 * 86,400,000 - 25,200,000 = 61,200,000, or 17:00 UTC.
std::int64_t NextWibDayUnixMs(std::int64_t unixMs) {
    return SaturatingSubtract(SaturatingMultiply(WibDay(unixMs).count() + 1, DayMs), WibOffsetMs);
}

// A negative balance counts as 0 and the division rounds down: 1,200,000 gives 60,000, and 19
// gives 0.
std::int64_t VictimDailyCap(std::int64_t snapshotBalance) {
    return std::max<std::int64_t>(0, snapshotBalance) / 20;
}

std::int64_t SecurityAdjustedLoot(std::int64_t snapshotBalance, int securityLevel) {
    // Levels outside 0 to 3 count as the nearest of these. A balance of 1,200,000 at level 2 gives
    // 60,000 * 2 / 4 = 30,000.
    const int quarters = 4 - Clamp(securityLevel, 0, 3);
    // A twentieth of any balance leaves room for the product.
    return VictimDailyCap(snapshotBalance) * quarters / 4;
}

std::optional<Vec2> NormalizeMovement(float x, float z) {
    // Comparisons with NaN are false, so the range test alone would let one through. The diagonal
    // (1, 1) passes and is then shortened to about (0.71, 0.71).
    if (!Finite(x) || !Finite(z) || std::abs(x) > 1 || std::abs(z) > 1) return std::nullopt;
    return ClampLength(Vec2(x, z), 1);
}

double MovementStepSeconds(double serverElapsed) {
    return Finite(serverElapsed) ? Clamp(serverElapsed, 0, MaximumInputStepSeconds) : 0;
}

double RemainingVisitSeconds(double consumed) {
    // A negative or non-finite consumption leaves no time at all, not the full 1200 seconds. 200
    // leaves 1000, and 1300 leaves 0.
    return Finite(consumed) && consumed >= 0 ? std::max(0.0, DailyVisitSeconds - consumed) : 0;
}

}  // namespace MultiplayerRules

// The attempt

MultiplayerTheftAttempt::MultiplayerTheftAttempt(std::string challengeId, std::int32_t puzzleSeed,
                                                 std::int64_t issuedAtUnixMs, std::int64_t expiresAtUnixMs)
    : challengeId_(std::move(challengeId)),
      puzzleSeed_(puzzleSeed),
      expiresAtUnixMs_(expiresAtUnixMs),
      lastCommandUnixMs_(issuedAtUnixMs) {
    // The parameter has already been moved from, so the check must read the member.
    if (challengeId_.empty()) throw std::invalid_argument("challengeId: A server challenge ID is required.");
    if (issuedAtUnixMs < 0 || issuedAtUnixMs >= expiresAtUnixMs) {
        throw std::invalid_argument("A valid authoritative challenge lifetime is required.");
    }
}

// A wrong solution leaves the attempt open for another try. The expiry is exclusive and limits
// only the solution; guard contact and the exit do not test it.
bool MultiplayerTheftAttempt::TrySolve(std::string_view suppliedChallengeId, std::span<const int> rotations,
                                       std::int64_t serverNowUnixMs) {
    if (solved_ || interrupted_ || !OpenAt(serverNowUnixMs)) return false;
    if (suppliedChallengeId != challengeId_ || serverNowUnixMs >= expiresAtUnixMs_) return false;
    if (!LocalHexPuzzle::ValidateSolution(puzzleSeed_, rotations)) return false;
    lastCommandUnixMs_ = serverNowUnixMs;
    solved_ = true;
    return true;
}

bool MultiplayerTheftAttempt::ApplyGuardContact(std::int64_t serverNowUnixMs) {
    constexpr auto ImmunityMs = static_cast<std::int64_t>(MultiplayerRules::HitImmunitySeconds * 1000);
    // A hit at 1000 ms gives immunity until 3000: a contact at 2999 is refused, and one at 3000 is
    // the second hit and expels.
    if (!OpenAt(serverNowUnixMs) || serverNowUnixMs < immuneUntilUnixMs_) return false;
    lastCommandUnixMs_ = serverNowUnixMs;
    ++hits_;
    if (!solved_) interrupted_ = true;
    immuneUntilUnixMs_ = SaturatingAdd(serverNowUnixMs, ImmunityMs);
    return true;
}

bool MultiplayerTheftAttempt::TrySecureAtExit(bool atSafeExit, std::int64_t serverNowUnixMs) {
    // One hit after the solution still allows this; a second closes the attempt through OpenAt, as
    // does securing itself.
    if (!atSafeExit || !solved_ || !OpenAt(serverNowUnixMs)) return false;
    lastCommandUnixMs_ = serverNowUnixMs;
    secured_ = true;
    return true;
}

// The budget

VictimTheftBudget::VictimTheftBudget(std::string dayKey, std::int64_t snapshotBalance)
    : dayKey_(std::move(dayKey)), cap_(MultiplayerRules::VictimDailyCap(snapshotBalance)) {
    if (dayKey_.empty() || snapshotBalance < 0) {
        throw std::invalid_argument("A nonnegative authoritative daily snapshot is required.");
    }
}

std::int64_t VictimTheftBudget::Reserved() const {
    const std::scoped_lock lock(gate_);
    return reserved_;
}

std::int64_t VictimTheftBudget::Spent() const {
    const std::scoped_lock lock(gate_);
    return spent_;
}

std::int64_t VictimTheftBudget::Remaining() const {
    const std::scoped_lock lock(gate_);
    // Never below 0: a reservation takes at most this much, and a settlement spends at most what
    // was reserved.
    return cap_ - reserved_ - spent_;
}

std::optional<std::int64_t> VictimTheftBudget::TryReserve(const std::string& reservationId, std::int64_t desired) {
    if (desired <= 0 || reservationId.empty()) return std::nullopt;
    const std::scoped_lock lock(gate_);
    // A repeated id gets its first amount, whatever is desired now. An id that was settled or
    // released stays in the map and cannot reserve again.
    if (const auto known = reservations_.find(reservationId); known != reservations_.end()) {
        return known->second.status == Status::Reserved ? std::optional(known->second.amount) : std::nullopt;
    }
    // With a cap of 60,000 and 45,000 reserved, a wish for 30,000 gets 15,000.
    const std::int64_t amount = std::min(desired, cap_ - reserved_ - spent_);
    if (amount <= 0) return std::nullopt;
    reservations_.emplace(reservationId, Reservation{amount, Status::Reserved});
    reserved_ += amount;
    return amount;
}

bool VictimTheftBudget::Release(const std::string& reservationId) {
    const std::scoped_lock lock(gate_);
    return Close(reservationId, Status::Released).has_value();
}

std::optional<std::int64_t> VictimTheftBudget::TrySettle(const std::string& reservationId, bool safeExitConfirmed,
                                                         std::int64_t currentVictimBalance,
                                                         std::int64_t recipientCapacity) {
    // Refused before Close, so the reservation stays open and can be settled or released later.
    if (!safeExitConfirmed || currentVictimBalance < 0 || recipientCapacity < 0) return std::nullopt;
    const std::scoped_lock lock(gate_);
    const std::optional<std::int64_t> amount = Close(reservationId, Status::Settled);
    if (!amount) return std::nullopt;
    // Close has already freed the whole amount, so only the transferred part counts as spent. With
    // 15,000 reserved and a victim balance of 10,000, 5,000 becomes available again. A transfer of
    // 0 also ends the reservation.
    const std::int64_t transferred = std::min({*amount, currentVictimBalance, recipientCapacity});
    spent_ += transferred;
    return transferred;
}

// Does not lock: gate_ is not recursive, and the callers need the status and the sums to change
// under one lock.
std::optional<std::int64_t> VictimTheftBudget::Close(const std::string& reservationId, Status outcome) {
    const auto known = reservations_.find(reservationId);
    if (known == reservations_.end() || known->second.status != Status::Reserved) return std::nullopt;
    known->second.status = outcome;
    reserved_ -= known->second.amount;
    return known->second.amount;
}

}  // namespace lumora
