#include <algorithm>

#include "ambient/AmbientTraffic.h"
#include "engine/physics/Physics.h"
#include "facilities/DrivenVan.h"
#include "world/PersonAnimation.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

constexpr float ProbeHeight = 1.05f;  // the middle of the physics box above the ground
constexpr float OwnerLead = 0.65f;    // seconds ahead that the driven van is looked for

bool Present(const engine::NodeRef& node) {
    return node && node->ActiveInHierarchy();
}

bool AxisOverlap(const AmbientTrafficVehicle& a, const AmbientTrafficVehicle& b, Vec2 delta, Vec2 axis, Vec2 af,
                 Vec2 ar, Vec2 bf, Vec2 br, float margin) {
    const float reach = std::abs(Dot(ar, axis)) * a.HalfWidth + std::abs(Dot(af, axis)) * a.HalfLength +
                        std::abs(Dot(br, axis)) * b.HalfWidth + std::abs(Dot(bf, axis)) * b.HalfLength + margin;
    return std::abs(Dot(delta, axis)) < reach;
}

}  // namespace

/// Every person of the village but the owner, shown or not: the animated figures, then the walkers.
void AmbientTraffic::CacheResidents() {
    residents_.clear();
    const engine::NodeRef& player = site_.actors.player;
    site_.kit.Root().ForEachBelow<PersonAnimation>(
        [&](PersonAnimation& person) {
            engine::Node& figure = person.Owner();
            if (player && figure.IsUnder(*player)) return;
            residents_.emplace_back(figure);
        },
        engine::Search::All);
    for (const engine::NodeRef& walker : site_.actors.walkers) {
        if (walker && std::ranges::find(residents_, walker) == residents_.end()) residents_.push_back(walker);
    }
}

bool AmbientTraffic::PointBlocks(const AmbientTrafficVehicle& actor, Vec3 point, Vec3 heading, Vec3 obstacle,
                                 float radius) {
    const Vec2 d = XZ(obstacle) - XZ(point);
    const float along = std::abs(d.x * heading.x + d.y * heading.z);
    if (along >= actor.HalfLength + radius) return false;
    return std::abs(d.x * heading.z - d.y * heading.x) < actor.HalfWidth + radius;
}

/// From the car's rear, grown by the radius, to `radius + reach` ahead of its centre, 0.15 m wider on each side.
bool AmbientTraffic::AheadBlocks(const AmbientTrafficVehicle& actor, Vec3 position, Vec3 heading, Vec3 obstacle,
                                 float radius, float reach) {
    const Vec2 d = XZ(obstacle) - XZ(position);
    const float along = d.x * heading.x + d.y * heading.z;
    if (!(along > -(actor.HalfLength + radius) && along < radius + reach)) return false;
    return std::abs(d.x * heading.z - d.y * heading.x) < actor.HalfWidth + radius + 0.15f;
}

/// Two rectangles in the ground plane, by separating axes.
bool AmbientTraffic::FootprintsOverlap(const AmbientTrafficVehicle& first, const AmbientTrafficVehicle& second, Vec3 a,
                                       Vec3 directionA, Vec3 b, Vec3 directionB, float margin) {
    const Vec2 af = Normalized(XZ(directionA)), bf = Normalized(XZ(directionB));
    const Vec2 ar{af.y, -af.x}, br{bf.y, -bf.x};
    const Vec2 delta = XZ(b) - XZ(a);
    for (const Vec2 axis : {af, ar, bf, br}) {
        if (!AxisOverlap(first, second, delta, axis, af, ar, bf, br, margin)) return false;
    }
    return true;
}

bool AmbientTraffic::IsTrafficCollider(const engine::Collider& collider) const {
    return std::ranges::any_of(
        vehicles_, [&](const AmbientTrafficVehicle& vehicle) { return vehicle.Collider.Get() == &collider; });
}

/// Cars never block each other here: the footprint tests see to them.
bool AmbientTraffic::PhysicsBlocked(const AmbientTrafficVehicle& actor, Vec3 center, Vec3 heading, Vec3 half,
                                    bool pastTheVan) {
    ++lastPhysicsQueries_;
    const std::size_t count = physics_.OverlapBox(center, half, LookRotation(heading, Axis::Up), obstacleBuffer_);
    const auto van = [&](const engine::Collider& collider) {
        return pastTheVan && (collider.IsUnder(site_.actors.van) || collider.IsUnder(site_.actors.player));
    };
    return engine::Physics::AnyInTheWay(obstacleBuffer_, count, [&](const engine::Collider* collider) {
        return collider && !collider->IsUnder(actor.Transform) && !IsTrafficCollider(*collider) && !van(*collider);
    });
}

/// A car stops only for a van that stands in its way. The van is kept off by a wide square about its middle, which also
/// takes in what lies behind the car and beside it. Whatever lies wholly behind the car's front is no longer in its
/// way: stopping cannot keep clear of what comes up from behind, and the car would only hold the van there, and the van
/// the car, for good. Nor, while the van is driven, is a van wholly to one side of the car's way, moved by `shift` to
/// where it is going: driving on, the car would never touch it, and waiting it would hold the driven van there for
/// good, its driver unable to see the car past the cargo box. A parked van beside the way, which holds no driver up,
/// still stops it. Nor does a driven van that waits for the car: who gives way is decided one way, and a car that
/// stood for a van pressed against it, the van standing for the car, would hold both for good. Such a car drives on
/// wherever it does not run into the van itself.
bool AmbientTraffic::VanOutOfTheWay(const AmbientTrafficVehicle& actor, Vec3 position, Vec3 heading, Vec3 shift) const {
    if (!vanOutline_) return false;
    if (VanWaitsFor(actor)) return true;
    const DressingFootprint& van = *vanOutline_;
    const Vec2 forward = Normalized(XZ(heading));
    const Vec2 across{forward.y, -forward.x};
    const Vec2 along = XZ(van.rotation * Axis::Forward), side = XZ(van.rotation * Axis::Right);
    const auto reach = [&](Vec2 axis) {
        return (std::abs(Dot(along, axis)) * van.size.y + std::abs(Dot(side, axis)) * van.size.x) / 2;
    };
    if (VanBehind(actor, position, heading)) return true;
    if (!PlayerDriving()) return false;
    return std::abs(Dot(XZ(van.center + shift) - XZ(position), across)) - reach(across) > actor.HalfWidth;
}

bool AmbientTraffic::VanBehind(const AmbientTrafficVehicle& actor, Vec3 position, Vec3 heading) const {
    if (!vanOutline_) return false;
    const DressingFootprint& van = *vanOutline_;
    const Vec2 forward = Normalized(XZ(heading));
    const Vec2 along = XZ(van.rotation * Axis::Forward), side = XZ(van.rotation * Axis::Right);
    const float reach = (std::abs(Dot(along, forward)) * van.size.y + std::abs(Dot(side, forward)) * van.size.x) / 2;
    return Dot(XZ(van.center) - XZ(position), forward) + reach < actor.HalfLength;
}

/// The van's way is the strip before its nose, as wide as the van and as long as the room that a car keeps from what
/// stands in its way. A van that stands there or backs away waits for a car in it: pressed against the car, or backed
/// off to let it by. A van driving on toward the car does not: the car gives way to it.
bool AmbientTraffic::VanWaitsFor(const AmbientTrafficVehicle& actor) const {
    constexpr float Creeping = 0.5f;  // m/s toward the nose; slower, the van stands
    constexpr float WayAhead = 6;     // metres before the nose
    if (!vanOutline_ || !PlayerDriving()) return false;
    const Vec3 forward = vanOutline_->rotation * Axis::Forward;
    if (Dot(ownerVelocity_, forward) > Creeping) return false;
    DressingFootprint way = *vanOutline_;
    way.center += forward * ((way.size.y + WayAhead) / 2);
    way.size.y = WayAhead;
    const DressingFootprint car{
        actor.Position(), Yaw(YawOf(actor.Heading)), {2 * actor.HalfWidth, 2 * actor.HalfLength}};
    return DressingOverlap(car, way, 0);
}

bool AmbientTraffic::InTheVan(const AmbientTrafficVehicle& actor, Vec3 position, Vec3 heading, float gap) const {
    if (!vanOutline_) return false;
    const DressingFootprint car{position, Yaw(YawOf(heading)), {2 * actor.HalfWidth, 2 * actor.HalfLength}};
    return DressingOverlap(car, *vanOutline_, gap);
}

bool AmbientTraffic::SpawnClear(const AmbientTrafficVehicle& actor, Vec3 point, Vec3 heading) {
    for (const AmbientTrafficVehicle& other : vehicles_) {
        if (&other != &actor && other.Active &&
            FootprintsOverlap(actor, other, point, heading, other.Position(), other.Heading, SpawnGap))
            return false;
    }
    if (PointBlocks(actor, point, heading, PlayerPosition(), 0.8f)) return false;
    if (site_.actors.van && PointBlocks(actor, point, heading, site_.actors.van->Position(), 3.0f)) return false;
    if (InTheVan(actor, point, heading, SpawnGap)) return false;
    for (const engine::NodeRef& resident : residents_) {
        if (Present(resident) && PointBlocks(actor, point, heading, resident->Position(), PersonRadius)) return false;
    }
    const Vec3 center(point.x, site_.ground.GroundHeight(point.x, point.z) + ProbeHeight, point.z);
    return !PhysicsBlocked(actor, center, heading, {actor.HalfWidth + 0.12f, 0.6f, actor.HalfLength + 0.5f});
}

bool AmbientTraffic::HasObstacleAhead(const AmbientTrafficVehicle& actor) {
    const Vec3 p = actor.Position();
    const Vec3 h = actor.Heading;
    // A car looks no farther than its lane goes: what stands beyond the lane's end, in a yard or a gate, is not in its
    // way, and waiting for it the car would never arrive.
    const float left = lanes_[actor.LaneIndex].length - actor.Distance;
    const float reach = std::min(actor.HalfLength + 3.5f + actor.Speed * 0.45f, actor.HalfLength + left);
    const auto blocks = [&](Vec3 obstacle, float radius) { return AheadBlocks(actor, p, h, obstacle, radius, reach); };

    const auto blocksVan = [&](Vec3 at, Vec3 shift) {
        return blocks(at, DrivenVanRadius) && !VanOutOfTheWay(actor, p, h, shift);
    };

    const bool driving = PlayerDriving();
    const Vec3 owner = PlayerPosition();
    if (driving ? blocksVan(owner, Vec3(0)) : blocks(owner, PersonRadius)) return true;
    if (site_.actors.van && blocksVan(site_.actors.van->Position(), Vec3(0))) return true;
    if (Present(site_.actors.courier) && blocks(site_.actors.courier->Position(), DrivenVanRadius)) return true;
    if (driving && blocksVan(owner + ownerVelocity_ * OwnerLead, ownerVelocity_ * OwnerLead)) return true;
    for (const engine::NodeRef& resident : residents_) {
        if (Present(resident) && blocks(resident->Position(), PersonRadius)) return true;
    }
    // Only cars going roughly the same way; oncoming ones meet in the footprint test of the step.
    for (const AmbientTrafficVehicle& other : vehicles_) {
        if (&other == &actor || !other.Active || Dot(other.Heading, h) <= 0.65f) continue;
        if (AheadBlocks(actor, p, h, other.Position(), other.HalfWidth, reach + other.HalfLength)) return true;
    }

    const float probeMiddle = actor.HalfLength + 2.4f + actor.Speed * 0.22f, probeHalf = actor.Speed * 0.3f + 2.0f;
    const float probeNear = probeMiddle - probeHalf,
                probeFar = std::min(probeMiddle + probeHalf, actor.HalfLength + left);
    if (probeFar <= probeNear) return false;
    const Vec3 center = p + h * ((probeNear + probeFar) / 2) + Axis::Up * ProbeHeight;
    return PhysicsBlocked(actor, center, h, {actor.HalfWidth + 0.12f, 0.6f, (probeFar - probeNear) / 2},
                          VanWaitsFor(actor));
}

}  // namespace lumora
