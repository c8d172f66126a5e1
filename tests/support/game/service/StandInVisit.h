#pragma once

#include <optional>
#include <string>

#include "online/MultiplayerModels.h"
#include "online/MultiplayerRules.h"

namespace lumora::test {

struct StandInAccount;

/// One visit, with its theft ticket and one guard. The guard walks round the building and gives chase to a visitor
/// who comes near with loot. There are no walls: the service's floor is open.
class StandInVisit {
public:
    static constexpr float WalkSpeed = 4;  ///< m/s.

    /// `now` is the service's clock, in Unix milliseconds.
    StandInVisit(StandInAccount& visitor, StandInAccount& host, const std::int64_t& now);

    const VisitSession& Session() const { return session_; }
    const StandInAccount& Host() const { return host_; }
    const GuardPatrolState& Guard() const { return session_.guards.front(); }
    VisitGuestState Guest() const;

    void Advance(double seconds);
    // These three say whether they were accepted.
    bool Move(const VisitInputRequest& input);
    bool Solve(const SolveTheftPuzzleRequest& solution);
    /// The loot is secured at the exit and given up anywhere else.
    bool Exit();

    void PlaceVisitor(Vec3 position);
    void PlaceGuard(Vec3 position);
    /// As if the guard had reached the visitor.
    void Strike();

private:
    Vec2 Position() const { return {session_.visitorX, session_.visitorZ}; }
    void IssueTicket();
    void MoveGuard(float seconds);
    void End(std::string_view phase);

    StandInAccount& visitor_;
    StandInAccount& host_;
    const std::int64_t& now_;
    VisitSession session_;
    std::optional<MultiplayerTheftAttempt> attempt_;
    std::int64_t lastInputUnixMs_;
    std::size_t patrolPoint_ = 3;
    int tickets_ = 0;
};

}  // namespace lumora::test
