#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>

#include "core/Math.h"

/// The rules by which the game service decides visits and thefts; the game itself never applies them.
/// Times are Unix milliseconds of the service's clock and money is whole rupiah.
namespace lumora {

namespace MultiplayerRules {

inline constexpr int MaxSimultaneousGuests = 2;
inline constexpr int MaxActiveVisitsPerVisitor = 1;
inline constexpr int DailyVisitSeconds = 1200;
inline constexpr int HitsToExpel = 2;
inline constexpr double HitImmunitySeconds = 2;
inline constexpr double MaximumInputStepSeconds = 0.25;
inline constexpr std::int64_t InitialKitchenBalance = 1'200'000;
inline constexpr std::int64_t PortionPayment = 10'000;
inline constexpr int InitialKitchenTarget = 10;
/// Western Indonesia Time, whose days the budgets and the visit time belong to.
inline constexpr std::chrono::hours WibOffset{7};

bool Finite(double value);
/// "yyyyMMdd".
std::string WibDayKey(std::int64_t unixMs);
std::int64_t NextWibDayUnixMs(std::int64_t unixMs);

/// A victim loses at most 5 % of the day's snapshot balance.
std::int64_t VictimDailyCap(std::int64_t snapshotBalance);
/// The cap, less a quarter for each security level up to 3.
std::int64_t SecurityAdjustedLoot(std::int64_t snapshotBalance, int securityLevel);

/// At most 1 long; nothing when an axis is not finite or lies beyond ±1.
std::optional<Vec2> NormalizeMovement(float x, float z);
/// For how long one movement input is applied.
double MovementStepSeconds(double serverElapsed);
double RemainingVisitSeconds(double consumed);

}  // namespace MultiplayerRules

/// One visitor's attempt on one theft ticket. A hit before the solution ends it for good, and a second hit loses the
/// loot. Whatever is refused changes nothing, and no event may be dated before the last accepted one.
class MultiplayerTheftAttempt {
public:
    /// Throws `std::invalid_argument` without an id or a lifetime.
    MultiplayerTheftAttempt(std::string challengeId, std::int32_t puzzleSeed, std::int64_t issuedAtUnixMs,
                            std::int64_t expiresAtUnixMs);

    bool PuzzleSolved() const { return solved_; }
    int Hits() const { return hits_; }
    bool Expelled() const { return hits_ >= MultiplayerRules::HitsToExpel; }
    bool LootProvisional() const { return solved_ && !Expelled() && !secured_; }
    bool Secured() const { return secured_; }
    std::int64_t ImmuneUntilUnixMs() const { return immuneUntilUnixMs_; }

    bool TrySolve(std::string_view suppliedChallengeId, std::span<const int> rotations, std::int64_t serverNowUnixMs);
    bool ApplyGuardContact(std::int64_t serverNowUnixMs);
    bool TrySecureAtExit(bool atSafeExit, std::int64_t serverNowUnixMs);

private:
    bool OpenAt(std::int64_t unixMs) const { return !secured_ && !Expelled() && unixMs >= lastCommandUnixMs_; }

    std::string challengeId_;
    std::int32_t puzzleSeed_;
    std::int64_t expiresAtUnixMs_;
    std::int64_t lastCommandUnixMs_;
    std::int64_t immuneUntilUnixMs_ = 0;
    int hits_ = 0;
    bool solved_ = false;
    bool secured_ = false;
    bool interrupted_ = false;
};

/// What one victim can lose on one day. Safe to share between threads: thieves together never reserve beyond the cap.
class VictimTheftBudget {
public:
    /// Throws `std::invalid_argument` without a day or with a negative balance.
    VictimTheftBudget(std::string dayKey, std::int64_t snapshotBalance);

    const std::string& DayKey() const { return dayKey_; }
    std::int64_t Cap() const { return cap_; }
    std::int64_t Reserved() const;
    std::int64_t Spent() const;
    std::int64_t Remaining() const;

    /// The amount set aside, up to what remains. Repeating an id repeats its answer while it is still reserved.
    std::optional<std::int64_t> TryReserve(const std::string& reservationId, std::int64_t desired);
    bool Release(const std::string& reservationId);
    /// The amount to transfer. What the victim lacks or the recipient cannot take goes back to the budget.
    std::optional<std::int64_t> TrySettle(const std::string& reservationId, bool safeExitConfirmed,
                                          std::int64_t currentVictimBalance, std::int64_t recipientCapacity);

private:
    enum class Status { Reserved, Settled, Released };

    struct Reservation {
        std::int64_t amount;
        Status status;
    };

    /// Ends a reservation that is still open and gives its amount. The caller holds the gate.
    std::optional<std::int64_t> Close(const std::string& reservationId, Status outcome);

    const std::string dayKey_;
    const std::int64_t cap_;
    std::int64_t reserved_ = 0;
    std::int64_t spent_ = 0;
    std::map<std::string, Reservation> reservations_;
    mutable std::mutex gate_;
};

}  // namespace lumora
