#pragma once

#include <span>

#include "facilities/CountCaption.h"
#include "facilities/FigureWalker.h"

namespace lumora {

class IntruderBodyPresentation;
class Simulation;
struct GameState;
struct WorldSite;

enum class IntruderEncounterPhase { None, Entering, Threatening, Flinching, Fleeing, Stealing };

enum class SecurityTargetStatus { Missing, Fleeing, OutOfRange, NeedsAim, Blocked, Reachable };

/// Whether the intruder can be struck from a point, or why not.
struct SecurityTargetContext {
    SecurityTargetStatus Status = SecurityTargetStatus::Missing;
    float Distance = Infinity;  ///< To the intruder's chest (metres).
    bool HasLineOfSight = false;

    bool Reachable() const { return Status == SecurityTargetStatus::Reachable; }
};

/// The intruder of the rules as a figure: a thief who goes for the manager's desk, or an extortionist who stands
/// inside the door. It reports two things back: a hit, and that the intruder has left.
class IntruderEncounter {
public:
    static constexpr float ChestHeight = 1.05f;

    explicit IntruderEncounter(WorldSite& site);

    /// Makes, replaces or removes the figure to match the incident.
    void EnsureSecurityActor(const GameState& state);
    void ResetSecurityEncounter();
    void UpdateSecurityEncounter(Simulation& sim, float dt, bool running, int speed);

    SecurityTargetContext GetSecurityTargetContext(const Simulation& sim, Vec3 origin, Vec3 forward, float range) const;
    /// True when the rules counted a hit.
    bool TryStrikeIntruder(Simulation& sim, Vec3 origin, Vec3 forward, float range);

    /// Null while there is none.
    engine::Node* SecurityIntruder() const { return intruder_.figure.Get(); }
    IntruderEncounterPhase SecurityEncounterPhase() const { return intruder_.phase; }
    int SecurityStrikesRemaining() const { return intruder_.strikesRemaining; }
    /// Of the last attempt to strike.
    bool SecurityStrikeHasLineOfSight() const { return intruder_.strikeHadLineOfSight; }

private:
    /// All that lasts as long as one figure. Times are seconds scaled by the game's speed.
    struct Intruder {
        engine::NodeRef figure;
        engine::Handle<IntruderBodyPresentation> pose;
        engine::NodeRef label;
        CountCaption<2> labelText;
        int day = -1;
        int kind = 0;
        IntruderEncounterPhase phase = IntruderEncounterPhase::None;
        int observedHits = 0;
        int strikesRemaining = 0;
        bool strikeHadLineOfSight = false;
        int enterWaypoint = 0;
        std::optional<int> fleeWaypoint;  ///< Once in flight; below 0 for the way out of the yard.
        float clock = 0;
        float theftClock = 0;
        float flinchRemaining = 0;
        Vec3 knockback{0};  ///< The whole push of the last strike.
    };

    bool IsThief() const;
    std::span<const Vec3> EncounterRoute() const;
    void CreateFigure(bool fleeing);
    void GiveMoney();
    void UpdateLabel(bool fleeing);
    void StartFlinch(int hits);

    void Flinch(float seconds);
    /// True once the intruder is gone.
    bool Flee(float seconds);
    void Enter(float seconds);
    void Steal(float seconds);
    void Threaten(float seconds);

    /// True when the figure is within `arrival` of the destination.
    bool WalkIntruderTo(Vec3 destination, float distance, float arrival);
    void MoveIntruder(Vec3 movement);
    bool Passes(const engine::Collider& collider) const;

    WorldSite& site_;
    FigureWalker walker_;
    Intruder intruder_;
};

}  // namespace lumora
