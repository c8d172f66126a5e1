/*
 * Moves one guard between patrol, response and return. Advance picks the mode from the threat and
 * the intruder's figure, and the mode picks a target. Approach turns that target into the next
 * point to walk to, through the door where inside and outside differ, and Walk takes a bounded
 * step there and turns the figure. Patrol and return share the loop's geometry, and
 * leavingBuilding_ carries the door passage from one call to the next.
 */
#include "facilities/SecurityGuard.h"

#include "engine/scene/Scene.h"
#include "facilities/GuardRoutes.h"
#include "facilities/IntruderEncounter.h"
#include "region/FacilityLayout.h"
#include "rules/Simulation.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

using namespace GuardRoutes;

constexpr auto& Loop = FacilityLayout::SecurityPerimeterRoute;
constexpr Vec3 DoorOutside = FacilityLayout::EmployeeSecurityDoorOutside;
constexpr Vec3 DoorInside = FacilityLayout::EmployeeSecurityDoorInside;

constexpr float PatrolSpeed = 1.15f;  // metres per second
constexpr float ResponseSpeed = 2.4f;
constexpr float TurnRate = 8;
constexpr float LongestStep = 0.18f;
constexpr float AtDoor = 0.14f;
constexpr float PostRange = 3;
constexpr float BatonReach = 2.5f;

bool Threatened(const Simulation& sim) {
    // A fleeing intruder is no longer a threat, so the guards break off and return.
    return sim.CrimeActive() && !sim.State().crimeFleeing;
}

}  // namespace

// Four guards on a loop of 80 start at 0, 20, 40 and 60. The waypoint is computed from the start
// and the direction, so those members must stay declared before it.
SecurityGuard::SecurityGuard(const WorldSite& site, const IntruderEncounter& intruder, int slot, int guards)
    : site_(site),
      intruder_(intruder),
      walker_(site.kit.Root().GetScene().System<engine::Physics>()),
      startArc_(PerimeterLength() * slot / std::max(guards, 1)),
      direction_(slot % 2 == 0 ? 1 : -1),
      waypoint_(NextPerimeterWaypoint(startArc_, direction_)) {}

void SecurityGuard::OnCreate() {
    Owner().SetPose(OnFloor(PerimeterPoint(startArc_)), Yaw(180));
}

bool SecurityGuard::AtPost(const Simulation& sim) const {
    const Vec3 feet = Owner().Position();
    if (!Threatened(sim)) return !InsideRulo(feet) && FlatDistance(feet, PerimeterProjection(feet).point) <= PostRange;

    const engine::Node* intruder = intruder_.SecurityIntruder();
    if (!intruder) return false;
    const Vec3 chest = feet + Axis::Up * IntruderEncounter::ChestHeight;
    return intruder_.GetSecurityTargetContext(sim, chest, intruder->Position() - feet, BatonReach).Reachable();
}

// What to do

void SecurityGuard::Advance(const Simulation& sim, int slot, float seconds) {
    const engine::Node* intruder = intruder_.SecurityIntruder();
    // An intruder whose figure is inactive is not pursued, even while the crime is still active.
    if (Threatened(sim) && intruder && intruder->ActiveInHierarchy()) {
        mode_ = Mode::Responding;
        return Respond(intruder->Position(), slot, seconds);
    }
    if (mode_ == Mode::Responding) {
        mode_ = Mode::Returning;
        // Fixed once when the response ends; projecting anew on each step would let the goal shift
        // as the guard walks.
        returnPoint_ = PerimeterProjection(Owner().Position()).point;
    }
    mode_ == Mode::Returning ? ReturnToPatrol(seconds) : Patrol(seconds);
}

void SecurityGuard::Respond(Vec3 intruder, int slot, float seconds) {
    // Slot 0 stops at 1.65 m, slot 2 at 1.89 and slot 4 or higher at 2.13, all within the baton's
    // 2.5.
    const float standOff = 1.65f + 0.12f * std::min(slot, 4);  // several guards stop in a loose ring
    const Vec3 next = Approach(intruder);
    // Being close is not enough: while the route still leads over another point, such as the door,
    // the guard keeps walking.
    if (next == intruder && FlatDistance(Owner().Position(), intruder) <= standOff) return Face(intruder, seconds);
    Walk(next, ResponseSpeed * seconds, intruder, seconds);
}

void SecurityGuard::ReturnToPatrol(float seconds) {
    const Vec3 next = Approach(returnPoint_);
    if (FlatDistance(Owner().Position(), returnPoint_) < 0.18f) {
        mode_ = Mode::Patrolling;
        // The direction is kept, so neighbours go on circling opposite ways after an alarm.
        waypoint_ = NextPerimeterWaypoint(PerimeterProjection(Owner().Position()).arc, direction_);
    }
    Walk(next, PatrolSpeed * seconds, next, seconds);
}

void SecurityGuard::Patrol(float seconds) {
    constexpr int Corners = std::ssize(Loop);
    if (FlatDistance(Owner().Position(), Loop[waypoint_]) < 0.12f)
        waypoint_ = (waypoint_ + direction_ + Corners) % Corners;
    const Vec3 next = Approach(Loop[waypoint_]);
    Walk(next, PatrolSpeed * seconds, next, seconds);
}

// Which way to go

Vec3 SecurityGuard::Approach(Vec3 target) {
    const Vec3 current = Owner().Position();
    const bool inside = InsideRulo(current);
    const bool inDoorLane = std::abs(current.x - DoorOutside.x) < 0.25f && current.z >= DoorOutside.z - AtDoor;

    if (InsideRulo(target)) {
        leavingBuilding_ = false;
        if (inside) return OfficeApproach(current, target);
        // From outside, the guard first lines up at the outer door point and only then heads
        // straight in.
        return inDoorLane && current.z < DoorInside.z ? DoorInside : OutdoorApproach(DoorOutside);
    }

    const bool inDoorway = inDoorLane && current.z <= DoorInside.z + 0.2f;
    // Stays set in the doorway until the guard is within 0.14 m of the outer point. Otherwise
    // outdoor routing would take over halfway through the door, as soon as the guard no longer
    // counted as inside.
    leavingBuilding_ = inside || (leavingBuilding_ && inDoorway && FlatDistance(current, DoorOutside) > AtDoor);
    if (!leavingBuilding_) return OutdoorApproach(target);
    return inDoorway ? DoorOutside : OfficeApproach(current, DoorInside);
}

Vec3 SecurityGuard::OutdoorApproach(Vec3 target) const {
    const Vec3 current = Owner().Position();
    if (FlatDistance(current, target) < 0.01f) return target;
    const auto passes = [this](const engine::Collider& collider) { return Passes(collider); };
    // A straight line must miss the building and be free of obstacles; failing either, the guard
    // goes round by the loop.
    const bool direct = !CrossesRulo(current, target) && walker_.PathClear(current, OnFloor(target), passes);
    return direct ? target : PerimeterApproach(current, target);
}

// Going there

void SecurityGuard::Walk(Vec3 waypoint, float distance, Vec3 lookAt, float seconds) {
    const Vec3 way = Flat(waypoint - Owner().Position());
    if (Length(way) < 0.01f) return;
    // The step is cut to the distance left, so a guard does not overshoot: at 2.4 m/s, half a
    // second allows at most 1.2 m.
    walker_.Move(
        Owner(), ClampLength(way, distance), LongestStep,
        [this](const engine::Collider& collider) { return Passes(collider); },
        [this](Vec3 point) { return OnFloor(point).y; });
    Face(lookAt, seconds);
}

void SecurityGuard::Face(Vec3 target, float seconds) {
    const Vec3 direction = Flat(target - Owner().Position());
    // Closer than about 3 cm there is no dependable heading, so the guard keeps the present one.
    if (LengthSquared(direction) > 0.001f) TurnToward(Owner(), direction, EaseWeight(TurnRate, seconds));
}

bool SecurityGuard::Passes(const engine::Collider& collider) const {
    // Neither the intruder nor other guards block the way, so guards circling in opposite
    // directions can pass each other.
    return collider.IsUnder(intruder_.SecurityIntruder()) || collider.Owner().GetAbove<SecurityGuard>();
}

Vec3 SecurityGuard::OnFloor(Vec3 point) const {
    constexpr float SidewalkHeight = 0.155f;
    const float floor = IntruderFloorHeight(site_.ground, point);
    return WithY(point,
                 site_.streets.IsPedestrianSidewalkPoint(point, 0.22f) ? std::max(floor, SidewalkHeight) : floor);
}

}  // namespace lumora
