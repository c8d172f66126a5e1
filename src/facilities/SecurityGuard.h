#pragma once

#include "engine/scene/Component.h"
#include "facilities/FigureWalker.h"

namespace lumora {

class IntruderEncounter;
class Simulation;
struct WorldSite;

/// Walks a security employee's figure: round the kitchen while all is calm, to the intruder while there is one, and
/// back again. The rules count the hits; this only decides where the guard is.
class SecurityGuard final : public engine::Component {
public:
    /// Starts on the loop, guard `slot` of `guards`: evenly spaced, and neighbours in opposite directions.
    SecurityGuard(const WorldSite& site, const IntruderEncounter& intruder, int slot, int guards);

    /// `seconds` are scaled by the game's speed.
    void Advance(const Simulation& sim, int slot, float seconds);
    /// Near the loop while all is calm, else within the baton's reach of the intruder.
    bool AtPost(const Simulation& sim) const;

private:
    enum class Mode { Patrolling, Responding, Returning };

    void OnCreate() override;

    void Respond(Vec3 intruder, int slot, float seconds);
    void ReturnToPatrol(float seconds);
    void Patrol(float seconds);
    void Walk(Vec3 waypoint, float distance, Vec3 lookAt, float seconds);
    void Face(Vec3 target, float seconds);

    /// The next point to walk to on the way to `target`, by the front door where need be.
    Vec3 Approach(Vec3 target);
    Vec3 OutdoorApproach(Vec3 target) const;
    bool Passes(const engine::Collider& collider) const;
    Vec3 OnFloor(Vec3 point) const;

    const WorldSite& site_;
    const IntruderEncounter& intruder_;
    FigureWalker walker_;
    float startArc_;
    int direction_;
    int waypoint_;  // the corner of the loop that comes next
    Mode mode_ = Mode::Patrolling;
    Vec3 returnPoint_{0};
    bool leavingBuilding_ = false;
};

}  // namespace lumora
