/*
 * Looks after the van around the driving itself: where the driver can get out, where a stuck van
 * can be put back, which ground has to stay free, and how wheels, lights and horn behave. The van
 * is reached through site_.actors, which may hold none; exit, recovery and outline then come back
 * empty. Both searches go through their spots in order of preference and take the first that
 * passes the checks of the resolver, the streets and the ground. Occupying the van turns its
 * colliders off, and leaving it restores the states they had.
 */
#include "facilities/DrivenVan.h"

#include "engine/physics/Physics.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "facilities/VanCargoSpace.h"
#include "facilities/VanSteering.h"
#include "facilities/Vans.h"
#include "region/DeliveryRegions.h"
#include "world/GroundFit.h"
#include "world/PositionResolver.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

using engine::Collider;
using engine::Node;

constexpr float FeetLift = 0.12f;         // above the ground, for whoever is put down on it
constexpr float ExitGap = 1;              // from the van's side to the driver
constexpr float LongestWheelStep = 0.1f;  // seconds

bool InsideRegion(Vec3 point) {
    return std::max(std::abs(point.x), std::abs(point.z)) <= DeliveryRegions::WorldLimit;
}

/// Spots in both lanes of every road around its point nearest to `from`, nearest first.
std::vector<RecoveryPose> RecoveryCandidates(const StreetNetwork& streets, Vec3 from) {
    constexpr float LaneOffset = 0.24f;  // of the road's width
    std::vector<RecoveryPose> candidates;
    for (const StyledRoad& road : streets.StyledRoads()) {
        Vec3 tangent;
        const Vec3 nearest = WorldMapLayout::ClosestPoint(from, road.path, &tangent);
        // These steps go straight along the tangent, so on a bend a spot can lie off the road;
        // SafeVehicleRecoveryPose turns such spots down.
        for (const float along : {0.f, 7.f, -7.f, 14.f, -14.f, 24.f, -24.f, 40.f, -40.f}) {
            for (const Vec3 facing : {tangent, -tangent}) {
                // Left of the way it faces, so that facing the other way gives the other lane: on
                // a road 6 wide, 0.24 * 6 = 1.44 from the middle.
                const Vec3 leftLane = Normalized(RightOf(facing)) * (-LaneOffset * road.width);
                candidates.push_back({nearest + tangent * along + leftLane, Repeat(YawOf(facing), 360)});
            }
        }
    }
    // TryRecoverVehicle takes the first spot that passes, so this order makes it the nearest.
    // Spots equally far away keep the order of the roads.
    std::ranges::stable_sort(candidates, {},
                             [&](const RecoveryPose& pose) { return LengthSquared(pose.position - from); });
    return candidates;
}

}  // namespace

void DrivenVan::GroundVehicle(Node& vehicle, Vec3 position, Vec3 heading) const {
    const GroundedPose pose = resolver_.VehiclePose(vehicle, position, heading);
    vehicle.SetPose(pose.position, pose.rotation);
}

void DrivenVan::SetVehicleOccupied(bool occupied) {
    // A repeated call must change nothing: recording again would store the colliders as off, and
    // getting out would then leave them off.
    if (std::exchange(occupied_, occupied) == occupied) return;
    if (!occupied) {
        for (const auto& [collider, enabled] : parkedColliderStates_) {
            if (collider) collider->SetEnabled(enabled);
        }
        parkedColliderStates_.clear();
    } else if (site_.actors.van) {
        site_.actors.van->ForEachBelow<Collider>([this](Collider& collider) {
            // Recorded before it is switched off; a collider that was off already stays off after
            // the drive.
            parkedColliderStates_.emplace_back(collider, collider.Enabled());
            collider.SetEnabled(false);
        });
    }
}

std::optional<Vec3> DrivenVan::TryVehicleExit() const {
    const std::optional<std::array<Vec3, 4>> spots = ExitSpots();
    if (!spots) return std::nullopt;
    for (const Vec3 spot : *spots) {
        if (const std::optional<Vec3> feet = ExitAt(spot)) return feet;
    }
    return std::nullopt;
}

std::optional<Vec3> DrivenVan::ExitAt(Vec3 spot) const {
    if (!site_.actors.van || !InsideRegion(spot) || !resolver_.OnFirmGround(spot)) return std::nullopt;
    const Vec3 feet = site_.ground.OnGround(spot, FeetLift);
    return ExitClear(feet) ? std::optional(feet) : std::nullopt;
}

std::optional<std::array<Vec3, 4>> DrivenVan::ExitSpots() const {
    const Node* van = site_.actors.van.Get();
    if (!van) return std::nullopt;
    // With half extents of 1 across and 2.5 along, a spot lies 2 from the van's position at the
    // sides and 3.5 at the ends. Each side vector has a single component, so the product picks the
    // matching reach.
    const Vec3 reach = resolver_.VehicleBounds(site_.actors.van).Extents() + ExitGap;
    const Quat heading = Yaw(YawOf(van->Forward()));
    std::array<Vec3, 4> spots;
    std::ranges::transform(std::array{Axis::Right, Axis::Left, Axis::Back, Axis::Forward}, spots.begin(),
                           [&](Vec3 side) { return van->Position() + heading * (side * reach); });
    return spots;
}

/// Room to stand there, for the capsule of the rules and for the owner's body, and nothing solid between the driver's
/// seat and it: no one gets out through a wall, a fence or a planter.
bool DrivenVan::ExitClear(Vec3 feet) const {
    const WorldActors& actors = site_.actors;
    const engine::Physics& physics = actors.van->GetScene().System<engine::Physics>();
    // The path to the spot starts inside the van, so the van's colliders and the owner's own don't
    // count.
    const auto own = [&](const Collider* collider) {
        return &collider->Owner() == actors.player.Get() || collider->IsUnder(actors.van);
    };
    std::array<Collider*, 64> found;
    const std::size_t count =
        physics.OverlapCapsule(feet + Axis::Up * 0.4f, feet + Axis::Up * 1.75f, PositionResolver::WalkingRadius, found);
    if (!engine::Physics::AllHarmless(found, count, own)) return false;

    const auto ownPart = [&](const Collider& collider) { return own(&collider); };
    // The path starts at the van's position, brought to the height of the feet so that it runs
    // level.
    return resolver_.OwnerFits(feet, ownPart) &&
           resolver_.OwnerPassesStraight(WithY(actors.van->Position(), feet.y), feet, ownPart);
}

void DrivenVan::CacheDrivenVehiclePresentation() {
    // The wheels are looked up once for each van. Another van replaces them, and no van leaves an
    // empty set.
    if (presentationVan_ == site_.actors.van) return;
    presentationVan_ = site_.actors.van;
    wheels_ = presentationVan_ ? VanWheels(*presentationVan_) : VanWheels();
}

void DrivenVan::AnimateDrivenVehicle(float speed, float steering, float dt) {
    CacheDrivenVehiclePresentation();
    if (!std::isfinite(speed) || !std::isfinite(dt)) return;
    // After a stall of 0.5 seconds at a speed of 10, the wheels roll on by 1, not by 5.
    wheels_.Turn(speed * Clamp(dt, 0, LongestWheelStep), SteeringAngleDegrees(speed, steering));
}

void DrivenVan::SetVehicleLights(bool enabled) {
    if (!site_.actors.van) return;
    CacheDrivenVehiclePresentation();
    lightsEnabled_ = enabled;
    for (const bool right : {false, true}) {
        // Made the first time, even when the call switches the lights off, and reused afterwards.
        if (!headlights_[right]) headlights_[right] = MakeHeadlight(right);
        headlights_[right]->SetEnabled(enabled);
    }
}

engine::Light& DrivenVan::MakeHeadlight(bool right) const {
    Node& van = *site_.actors.van;
    // The box places the lamps of a van without a RuloTruckBody: with half extents of 1, 1 and 2.5
    // around the origin, the right one goes to (0.7, -0.14, 2.535), just in front of the nose.
    const Bounds bounds = resolver_.VehicleBounds(van);
    const Vec3 onAnyNose =
        bounds.Center() + bounds.Extents() * Vec3(right ? 0.7f : -0.7f, -0.14f, 1) + Axis::Forward * 0.035f;
    const Vec3 place = van.Get<RuloTruckBody>() ? RuloTruckBody::HeadlampLocal(right) : onAnyNose;

    Node& lamp = van.CreateChild(right ? "Lampu depan kanan" : "Lampu depan kiri", place, Euler(7, 0, 0));
    auto& light = lamp.Add<engine::Light>(engine::LightType::Spot, Color{1, 0.94f, 0.8f});
    light.intensity = 1.4f;
    light.range = 18;
    light.spotAngle = 48;
    light.innerSpotAngle = 30;
    return light;
}

void DrivenVan::SoundVehicleHorn() {
    if (Node* van = site_.actors.van.Get()) horn_.Sound(*van, van->GetScene().Time().elapsed);
}

std::optional<DressingFootprint> DrivenVan::Outline() const {
    const Node* van = site_.actors.van.Get();
    if (!van || !van->ActiveInHierarchy()) return std::nullopt;
    // Either box is in the van's own frame, so its centre is transformed and its size scaled; the
    // absolute value keeps the size positive under a mirrored scale.
    const Bounds drawn = drawnVan ? drawnVan() : resolver_.VehicleBounds(site_.actors.van);
    const Vec3 size = drawn.Size() * glm::abs(van->WorldScale());
    return DressingFootprint{van->ToWorldPoint(drawn.Center()), Yaw(YawOf(van->Forward())), XZ(size)};
}

std::optional<DressingFootprint> DrivenVan::KeepClear() const {
    std::optional<DressingFootprint> outline = Outline();
    // While the van is driven, the load zone behind it isn't kept free.
    if (!outline || occupied_) return outline;
    const Node& van = *site_.actors.van;
    const Vec2 forward = Normalized(XZ(van.Forward()));
    const Vec3 zoneEnd = van.ToWorldPoint(VanCargoSpace{resolver_.VehicleBounds(site_.actors.van)}.LoadZoneEnd());
    // How far the load zone reaches past the back of what is drawn.
    const float beyond = Dot(XZ(outline->center - zoneEnd), forward) - outline->size.y / 2;
    // The box grows only backwards: if it is 5 long and the zone ends 4 behind its middle, beyond
    // is 4 - 2.5 = 1.5. The middle moves back by 0.75 and the length becomes 6.5, so the front
    // stays at 2.5.
    if (beyond > 0) {
        outline->center -= FromXZ(forward) * (beyond / 2);
        outline->size.y += beyond;
    }
    return outline;
}

bool DrivenVan::SafeVehicleRecoveryPose(Vec3 position, float heading) const {
    constexpr float KerbGap = 0.2f;
    const engine::NodeRef& van = site_.actors.van;
    if (!van || !InsideRegion(position)) return false;
    const float halfWidth = resolver_.VehicleBounds(van).Extents().x * std::abs(van->WorldScale().x);
    // The negative margin narrows the road: a van 2 wide has to keep its middle 1.2 inside the
    // edge.
    if (!site_.streets.OnDriveableRoad(position, -(halfWidth + KerbGap))) return false;
    // Its nose and tail too: where a road ends, at a school or the depot, beyond lie the footpath and the gate.
    const VehicleBody body = resolver_.VehicleBodyBox(position, heading);
    for (const Vec3 corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, -1), Vec3(1, 0, 1)}) {
        if (!site_.streets.OnDriveableRoad(body.center + body.rotation * (corner * body.half), 0)) return false;
    }

    // A van freed nose to a post would be stuck again at once: it needs room to drive off.
    constexpr float RoomAhead = 4;
    const Vec3 feet = site_.ground.OnGround(position, FeetLift);
    // The tests use the height at which TryRecoverVehicle puts the van down. Without a
    // pedestrianPoseClear, pedestrians don't count, and a travel fraction below 1 means that
    // something stands within RoomAhead.
    return resolver_.VehicleOnFirmGround(feet, heading) && resolver_.PlayerPositionClear(feet, true) &&
           resolver_.VehicleHeadingClear(feet, heading) &&
           (!pedestrianPoseClear || pedestrianPoseClear(feet, heading)) &&
           resolver_.VehicleTravelFraction(feet, Yaw(heading) * Axis::Forward * RoomAhead, heading) >= 1;
}

std::optional<RecoveryPose> DrivenVan::TryRecoverVehicle() const {
    if (!site_.actors.van) return std::nullopt;
    for (const auto& [position, heading] : RecoveryCandidates(site_.streets, site_.actors.van->Position())) {
        if (SafeVehicleRecoveryPose(position, heading))
            return RecoveryPose{site_.ground.OnGround(position, FeetLift), heading};
    }
    return std::nullopt;
}

}  // namespace lumora
