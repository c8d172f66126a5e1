#include "ambient/AmbientTraffic.h"

#include <algorithm>

#include "ambient/AmbientViewer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "facilities/DrivenVan.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

constexpr int MaxStepsPerTick = 4;
constexpr float LongestTick = 0.2f;  // seconds; frame time beyond it is dropped
constexpr float PopulationSeconds = 0.35f;
constexpr float ResidentSeconds = 3;
constexpr float EndWaitSeconds = 2;          // at a lane's end before a car counts as arrived
constexpr float JunctionSpeed = 4.2f;        // m/s
constexpr float Acceleration = 3;            // m/s², speeding up and slowing down alike
constexpr float ZoomedOutSize = 350;         // orthographic size beyond which the map shows no cars
constexpr float OwnerTopSpeed = 25;          // m/s
constexpr float NearestSpawnSquared = 1764;  // 42 m
constexpr float HiddenSpawnSquared = AmbientTraffic::HiddenRange * AmbientTraffic::HiddenRange;

std::string PoolName(int id) {
    return fmt::format("Lalu lintas {:02}", id + 1);
}

}  // namespace

AmbientTraffic::AmbientTraffic(WorldSite& site, const DrivenVan& driving, std::span<const TrafficRoadPath> roads,
                               engine::Node& parent, std::span<const engine::ModelPtr> models, bool mobile)
    : site_(site), driving_(driving), physics_(site.kit.Root().GetScene().System<engine::Physics>()) {
    capacity_ = mobile ? 6 : 12;
    visibleRange_ = mobile ? 250 : 340;
    BuildLanes(roads);
    BuildJunctions();
    CacheResidents();
    CreatePool(parent, models, mobile);
}

// The pool

void AmbientTraffic::CreatePool(engine::Node& parent, std::span<const engine::ModelPtr> models, bool mobile) {
    std::vector<engine::ModelPtr> present;
    for (const engine::ModelPtr& model : models) {
        if (model) present.push_back(model);
    }
    if (present.empty()) return;

    for (int id = 0; id < capacity_; ++id) {
        engine::Node& instance = present[id % present.size()]->Instantiate(parent);
        instance.SetName(PoolName(id));
        // A car is a picture that moves: nothing of its own runs, stops the van or lights up.
        instance.ForEachBelow<engine::Behaviour>([](engine::Behaviour& behaviour) { behaviour.SetEnabled(false); },
                                                 engine::Search::All);
        instance.ForEachBelow<engine::Collider>([](engine::Collider& collider) { collider.SetEnabled(false); },
                                                engine::Search::All);
        instance.ForEachBelow<engine::Light>([](engine::Light& light) { light.SetEnabled(false); },
                                             engine::Search::All);
        if (mobile) {
            instance.ForEachBelow<engine::MeshRenderer>(
                [](engine::MeshRenderer& renderer) { renderer.SetCastsShadows(false); }, engine::Search::All);
        }

        const Bounds bounds = MeshBounds(instance);
        const Vec3 c = bounds.Center(), e = bounds.Extents();
        auto& collider = instance.Add<engine::BoxCollider>(Vec3(c.x, std::max(c.y, 0.8f), c.z),
                                                           Vec3(2 * e.x, std::max(2 * e.y, 1.2f), 2 * e.z));
        AmbientTrafficVehicle& vehicle = vehicles_.emplace_back();
        vehicle.Id = id;
        vehicle.Transform = instance;
        vehicle.Collider = collider;
        vehicle.HalfWidth = e.x;
        vehicle.HalfLength = e.z;
        vehicle.LocalMeshBounds = bounds;
        instance.SetActive(false);
    }
}

Bounds AmbientTraffic::MeshBounds(const engine::Node& vehicle) {
    const Bounds bounds = engine::MeshBoundsBelow(vehicle, vehicle);
    return bounds.Empty() ? Bounds::Around({0, 1, 0}, {2, 2, 4.4f}) : bounds;
}

// Every frame

void AmbientTraffic::Tick(float dt, bool running) {
    lastStepCount_ = 0;
    lastPhysicsQueries_ = 0;
    if (!(dt > 0) || !running) {
        accumulator_ = 0;
        return;
    }

    const Vec3 owner = PlayerPosition();
    if (ownerSnapshotReady_ && FlatDistance(previousOwnerPosition_, owner) < dt * 40 + 0.5f) {
        ownerVelocity_ = ClampLength(Flat(owner - previousOwnerPosition_) / std::max(dt, 0.001f), OwnerTopSpeed);
    } else {
        ownerVelocity_ = Vec3(0);  // the first tick, or a jump such as a teleport
    }
    previousOwnerPosition_ = owner;
    ownerSnapshotReady_ = true;

    // A car never stands in the van. Where the van has just been put down, as at the start of a day or by its
    // recovery, no car stands against it either: the car keeps the gap that it would have kept appearing there.
    const std::optional<DressingFootprint> before = std::exchange(vanOutline_, driving_.Outline());
    const bool putDown =
        vanOutline_ && (!before || FlatDistance(before->center, vanOutline_->center) > dt * 40 + 0.5f ||
                        Dot(before->rotation * Axis::Forward, vanOutline_->rotation * Axis::Forward) < 0.9f);
    for (AmbientTrafficVehicle& vehicle : vehicles_) {
        if (vehicle.Active && InTheVan(vehicle, vehicle.Position(), vehicle.Heading, putDown ? SpawnGap : 0))
            Deactivate(vehicle);
    }

    const Vec3 viewer = ViewerPosition();
    visibilityTimer_ -= dt;
    residentTimer_ -= dt;
    if (residentTimer_ <= 0) {
        CacheResidents();
        residentTimer_ = ResidentSeconds;
    }
    if (visibilityTimer_ <= 0) {
        UpdatePopulation(viewer);
        visibilityTimer_ = PopulationSeconds;
    }
    hasRun_ = true;

    accumulator_ = std::min(accumulator_ + dt, LongestTick);
    // Colliders answer at once once moved, so the physics scene is always up to date.
    while (lastStepCount_ < MaxStepsPerTick && accumulator_ >= StepSeconds) {
        Step(StepSeconds);
        accumulator_ -= StepSeconds;
        ++lastStepCount_;
    }
}

Vec3 AmbientTraffic::PlayerPosition() const {
    return site_.actors.player ? site_.actors.player->Position() : Vec3(0);
}

bool AmbientTraffic::PlayerDriving() const {
    return driving_.VehicleOccupied();
}

Vec3 AmbientTraffic::ViewerPosition() const {
    return AmbientViewerPosition(site_.actors);
}

bool AmbientTraffic::InView(Vec3 point) const {
    return AmbientInView(site_.actors, point, 0.1f);
}

bool AmbientTraffic::ZoomedOut() const {
    const engine::Camera* camera = site_.actors.camera.Get();
    return camera && camera->orthographic && camera->orthographicSize > ZoomedOutSize;
}

// Who drives

float AmbientTraffic::GiveUpAfter(const AmbientTrafficVehicle& actor, Vec3 viewer) const {
    if (actor.BlockedTime < GiveUpSeconds) return GiveUpSeconds;  // spares the camera test for most cars
    const bool seen = LengthSquared(XZ(viewer) - XZ(actor.Position())) < HiddenSpawnSquared && InView(actor.Position());
    return seen ? InViewGiveUpSeconds : GiveUpSeconds;
}

void AmbientTraffic::UpdatePopulation(Vec3 viewer) {
    activeCount_ = 0;
    if (ZoomedOut()) {
        for (AmbientTrafficVehicle& vehicle : vehicles_) {
            if (vehicle.Active) Deactivate(vehicle);
        }
        return;
    }

    const float rangeSquared = Square(visibleRange_);
    for (AmbientTrafficVehicle& vehicle : vehicles_) {
        if (!vehicle.Active) continue;
        const bool atEnd = vehicle.Distance >= lanes_[vehicle.LaneIndex].length - 0.05f;
        const bool far = LengthSquared(XZ(viewer) - XZ(vehicle.Position())) > rangeSquared;
        if (atEnd && vehicle.EndWait > EndWaitSeconds) {
            ++completedTripCount_;
            Deactivate(vehicle);
        } else if (far) {
            Deactivate(vehicle);
        } else if (vehicle.BlockedTime >= GiveUpAfter(vehicle, viewer)) {
            // Something that never moves, such as the parked van at a lane's end, would hold it and its queue for
            // good.
            ++givenUpCount_;
            Deactivate(vehicle);
        } else {
            ++activeCount_;
        }
    }

    for (AmbientTrafficVehicle& vehicle : vehicles_) {
        if (!vehicle.Active && TrySpawn(vehicle, viewer)) ++activeCount_;
    }
}

/// Tries lanes in turn, then four distances ahead of the viewer's nearest lane point, then the same behind it.
bool AmbientTraffic::TrySpawn(AmbientTrafficVehicle& actor, Vec3 viewer) {
    const int lanes = LaneCount();
    const float farthestSquared = Square(visibleRange_) * 0.8f;
    for (int attempt = 0; attempt < 8 * lanes; ++attempt) {
        const std::int32_t s = spawnSerial_++;
        const int index = static_cast<int>(s % lanes);
        const Lane& lane = lanes_[index];
        const int k = static_cast<int>((s / lanes) % 4);
        const float offset = (55.f + 32.f * k) * ((s / (4 * lanes)) % 2 == 1 ? -1 : 1);
        const float d = lane.NearestDistance(viewer) + offset;
        if (d < 8 || d > lane.length - 18) continue;

        Vec3 point, heading, center;
        lane.Sample(d, point, heading, center);
        const float g = LengthSquared(XZ(viewer) - XZ(point));
        if (g < NearestSpawnSquared || g > farthestSquared) continue;
        if (g < HiddenSpawnSquared && hasRun_ && InView(point)) continue;
        // Nor in the way of a car that holds a junction there.
        if (JunctionTaken(actor, point, heading) || !SpawnClear(actor, point, heading)) continue;

        actor.LaneIndex = index;
        actor.Distance = d;
        actor.Speed = 0;
        actor.EndWait = 0;
        actor.BlockedTime = 0;
        actor.Blocked = false;
        actor.ground.clear();
        actor.Active = true;
        actor.Transform->SetActive(true);
        SetGroundedPose(actor, d);
        return true;
    }
    return false;
}

void AmbientTraffic::Deactivate(AmbientTrafficVehicle& actor) {
    actor.Active = false;
    actor.Speed = 0;
    actor.BlockedTime = 0;
    if (actor.Transform) actor.Transform->SetActive(false);
    std::ranges::replace(junctionOwners_, actor.Id, Free);
}

// Driving

void AmbientTraffic::Step(float dt) {
    ReleaseJunctions();
    for (AmbientTrafficVehicle& vehicle : vehicles_) {
        if (vehicle.Active) Plan(vehicle, dt);
    }
    // In pool order, so a later car meets the standing pose of an earlier one whose move was cancelled.
    for (AmbientTrafficVehicle& vehicle : vehicles_) {
        if (!vehicle.Active || vehicle.Speed == 0 || !StepCollides(vehicle)) continue;
        vehicle.Blocked = true;
        vehicle.Speed = 0;
        vehicle.nextDistance = vehicle.Distance;
        vehicle.nextPosition = vehicle.Position();
        vehicle.nextHeading = vehicle.Heading;
    }
    for (AmbientTrafficVehicle& vehicle : vehicles_) {
        if (vehicle.Active) Commit(vehicle, dt);
    }
}

void AmbientTraffic::Plan(AmbientTrafficVehicle& actor, float dt) {
    const Lane& lane = lanes_[actor.LaneIndex];
    actor.Blocked = HasObstacleAhead(actor);

    float target = lane.speed;
    if (HoldJunctions(actor)) {
        target = std::min(lane.speed, JunctionSpeed);
    }

    actor.Speed = actor.Blocked ? 0 : MoveTowards(actor.Speed, target, Acceleration * dt);
    actor.nextDistance = std::min(lane.length, actor.Distance + actor.Speed * dt);
    Vec3 center;
    lane.Sample(actor.nextDistance, actor.nextPosition, actor.nextHeading, center);
}

/// A car holds every junction that it is near, with the junctions claimed together with them, all of them or none:
/// the one it is in as well as the one ahead, so that nobody enters a junction that another car is still crossing.
/// Those it has left behind it lets go at once, so that two cars between two near junctions never each keep the one
/// that the other waits for. While something ahead stops it, it holds none that it has not yet driven into: the car
/// ahead may be the one that waits for it. True when it is near one.
bool AmbientTraffic::HoldJunctions(AmbientTrafficVehicle& actor) {
    const Vec3 position = actor.Position();
    const bool taken = JunctionTaken(actor, position, actor.Heading);
    const bool near = WantJunctions(position, actor.Heading, actor.Blocked, actor.HalfLength);
    for (std::size_t k = 0; k < junctions_.size(); ++k) {
        const bool holds = junctionWanted_[junctionGroups_[k]] != 0;
        if (holds && !taken) {
            junctionOwners_[k] = actor.Id;
        } else if (!holds && junctionOwners_[k] == actor.Id) {
            junctionOwners_[k] = Free;
        }
    }
    if (taken) actor.Blocked = true;
    return near;
}

bool AmbientTraffic::StepCollides(const AmbientTrafficVehicle& actor) const {
    // A car never drives into the van, but one driving away from a van wholly behind its front is not stopped by it,
    // nor one before the nose of a van that waits for it while it cuts no deeper than a hair into the van: turning with
    // its lane, its corners may swing a hair toward a van pressed up to it.
    constexpr float Hair = 0.05f;  // metres
    if (InTheVan(actor, actor.nextPosition, actor.nextHeading, 0) &&
        !VanBehind(actor, actor.Position(), actor.Heading) &&
        !(VanWaitsFor(actor) && !InTheVan(actor, actor.nextPosition, actor.nextHeading, -Hair)))
        return true;
    const auto vanInTheWay = [&](Vec3 at) {
        return PointBlocks(actor, actor.nextPosition, actor.nextHeading, at, DrivenVanRadius) &&
               !VanOutOfTheWay(actor, actor.nextPosition, actor.nextHeading, Vec3(0));
    };
    if (PlayerDriving() ? vanInTheWay(PlayerPosition())
                        : PointBlocks(actor, actor.nextPosition, actor.nextHeading, PlayerPosition(), PersonRadius)) {
        return true;
    }
    if (site_.actors.van && vanInTheWay(site_.actors.van->Position())) return true;
    return std::ranges::any_of(vehicles_, [&](const AmbientTrafficVehicle& other) {
        if (&other == &actor || !other.Active) return false;
        return FootprintsOverlap(actor, other, actor.nextPosition, actor.nextHeading, other.Position(), other.Heading,
                                 BodyMargin) ||
               FootprintsOverlap(actor, other, actor.nextPosition, actor.nextHeading, other.nextPosition,
                                 other.nextHeading, BodyMargin);
    });
}

void AmbientTraffic::Commit(AmbientTrafficVehicle& actor, float dt) {
    const Lane& lane = lanes_[actor.LaneIndex];
    const float moved = actor.nextDistance - actor.Distance;
    actor.Distance = actor.nextDistance;
    actor.DistanceTravelled += moved;
    totalDistanceTravelled_ += moved;
    if (actor.nextDistance >= lane.length - 0.05f) {
        actor.Speed = 0;
        actor.EndWait += dt;
    }
    actor.BlockedTime = actor.Blocked ? actor.BlockedTime + dt : 0;
    if (moved > 0) SetGroundedPose(actor, actor.Distance);
}

// Grounding

const TrafficPose& AmbientTraffic::GroundPose(AmbientTrafficVehicle& actor, const Lane& lane, int sample) {
    const auto found = actor.ground.find(sample);
    if (found != actor.ground.end()) return found->second;

    Vec3 point, heading, center;
    lane.Sample(std::min(lane.length, sample * GroundSpacing), point, heading, center);
    engine::Node& transform = *actor.Transform;
    driving_.GroundVehicle(transform, point, heading);
    ++groundSamplesCreated_;
    return actor.ground[sample] = {transform.Position(), transform.Rotation()};
}

/// Between two cached poses the height and the tilt are blended; the lane gives the place across.
void AmbientTraffic::SetGroundedPose(AmbientTrafficVehicle& actor, float distance) {
    const Lane& lane = lanes_[actor.LaneIndex];
    const int s = static_cast<int>(std::floor(distance * 0.5f));
    const TrafficPose p0 = GroundPose(actor, lane, s);
    const TrafficPose p1 = GroundPose(actor, lane, s + 1);

    Vec3 point, heading, center;
    lane.Sample(distance, point, heading, center);
    const float t = Clamp01((distance - GroundSpacing * s) * 0.5f);
    const float y = Lerp(p0.position.y, p1.position.y, t) + 0.012f;
    actor.Transform->SetPose({point.x, y, point.z}, Slerp(p0.rotation, p1.rotation, t));

    actor.Heading = heading;
    actor.LaneCenter = center;
    actor.LaneOffset = lane.offset;
    actor.nextPosition = point;
    actor.nextHeading = heading;
}

}  // namespace lumora
