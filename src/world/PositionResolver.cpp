#include "world/PositionResolver.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "region/FacilityLayout.h"
#include "world/LowParts.h"
#include "world/Terrain.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

using engine::Collider;

constexpr float GroundClearance = 0.22f;  ///< Under the van's body.
constexpr float StoppingGap = 0.04f;      ///< What the van keeps to whatever stops it.
constexpr float DropHeight = 0.3f;        ///< A resolved position lies this far above the ground.
constexpr float PlayerHeight = 2.1f;

/// Rings of evenly spaced spots around a point.
struct RingSearch {
    int rings;
    float spacing;
    int spots;
    float firstYaw;
    float turn;  ///< 1 goes round clockwise as seen from above, -1 the other way.
};

constexpr RingSearch VanSearch{12, 1, 24, 90, -1};
constexpr RingSearch PlayerSearch{5, 0.8f, 16, 0, 1};

std::optional<Vec3> FirstFreeSpot(const Ground& ground, Vec3 center, const RingSearch& search, const auto& isFree) {
    for (int ring = 0; ring <= search.rings; ++ring) {
        for (int spot = 0; spot < (ring == 0 ? 1 : search.spots); ++spot) {
            const Quat direction = Yaw(search.firstYaw + search.turn * 360 * spot / search.spots);
            const Vec3 candidate = ground.OnGround(center + direction * Vec3(0, 0, ring * search.spacing), DropHeight);
            if (isFree(candidate)) return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace

PositionResolver::PositionResolver(const WorldSite& site)
    : site_(site), physics_(site.kit.Root().GetScene().System<engine::Physics>()) {}

Bounds PositionResolver::VehicleBounds(const engine::NodeRef& vehicle) const {
    const auto [entry, isNew] = vehicleBounds_.try_emplace(vehicle);
    Bounds& bounds = entry->second;
    if (isNew && vehicle) bounds = engine::MeshBoundsBelow(*vehicle, *vehicle);
    return bounds.Empty() ? Bounds::Around({0, 1, 0}, {2, 2, 4}) : bounds;
}

VehicleBody PositionResolver::VehicleBodyBox(Vec3 position, float heading) const {
    const engine::NodeRef& van = site_.actors.van;
    const Bounds bounds = VehicleBounds(van);
    const Vec3 scale = van ? van->WorldScale() : Vec3(1);
    const Vec3 size = bounds.Size() * scale;

    VehicleBody body{.rotation = Yaw(heading), .ground = site_.ground.GroundHeight(position)};
    // The whole of the van's plan: a box a little smaller let its nose into walls, trees and planters.
    body.half = glm::max(WithY(size * 0.5f, (size.y - GroundClearance) / 2), Vec3(0.5f, 0.45f, 1));
    body.center =
        WithY(position + body.rotation * (bounds.Center() * scale), body.ground + GroundClearance + body.half.y);
    return body;
}

bool PositionResolver::BlocksDriving(const Collider& collider, float ground) const {
    const WorldActors& actors = site_.actors;
    if (site_.ground.IsGround(collider) || collider.IsUnder(actors.player) || collider.IsUnder(actors.van))
        return false;
    return collider.WorldBounds().max.y > ground + HighestKerb;
}

GroundedPose PositionResolver::VehiclePose(const engine::NodeRef& vehicle, Vec3 position, Vec3 heading) const {
    return FitToGround(VehicleBounds(vehicle), position, heading,
                       [this](Vec3 point) { return StandingHeight(site_, point); });
}

bool PositionResolver::BoxClear(const VehicleBody& box, const std::function<bool(const Collider&)>& stops) const {
    std::array<Collider*, 96> found;
    const std::size_t count = physics_.OverlapBox(box.center, box.half, box.rotation, found);
    return !engine::Physics::AnyInTheWay(found, count, [&](const Collider* collider) { return stops(*collider); });
}

bool PositionResolver::VehicleHeadingClear(Vec3 position, float heading,
                                           const std::function<bool(const Collider&)>& passesBy) const {
    const VehicleBody body = VehicleBodyBox(position, heading);
    const auto stops = [&](const Collider& collider) {
        return BlocksDriving(collider, body.ground) && !(passesBy && passesBy(collider));
    };
    if (!BoxClear(body, stops)) return false;

    // The box stands upright, but the van is drawn tilted with the ground, by up to 18 degrees: on a slope or with a
    // wheel up on a kerb its nose, its tail or a side reaches out past the box at the height of a post or a porch's
    // lamp; and where it stands on a slab or a step the box, set over the ground, misses what its roof reaches. So the
    // van as drawn there must fit too, over the same clearance as the box, against what hangs under the headroom. What
    // hangs over it may reach into its roof by the gap the van keeps to what stops it, no more: so the sign over the
    // kitchen's bay, 2 cm over the box, lets by the van as it stands on the bay's painted marker.
    const engine::NodeRef& van = site_.actors.van;
    const Vec3 scale = van ? van->WorldScale() : Vec3(1);
    const GroundedPose pose = VehiclePose(van, position, Yaw(heading) * Axis::Forward);
    Bounds drawn = VehicleBounds(van);
    drawn.min.y += GroundClearance / scale.y;
    drawn.max.y = std::max(drawn.max.y - StoppingGap / scale.y, drawn.min.y);
    const VehicleBody asDrawn{.center = pose.position + pose.rotation * (drawn.Center() * scale),
                              .half = drawn.Extents() * glm::abs(scale),
                              .rotation = pose.rotation,
                              .ground = body.ground};
    return BoxClear(asDrawn, [&](const Collider& collider) {
        return stops(collider) && collider.WorldBounds().min.y < body.ground + reach::Headroom;
    });
}

float PositionResolver::VehicleTravelFraction(Vec3 position, Vec3 displacement, float heading) const {
    const float length = Length(displacement);
    if (length < 0.00001f) return 1;

    const VehicleBody body = VehicleBodyBox(position, heading);
    std::array<engine::Hit, 64> hits;
    const std::size_t count =
        physics_.BoxCast(body.center, body.half, body.rotation, displacement / length, length + StoppingGap, hits);
    if (count == hits.size()) return 0;

    float travel = length;
    for (const engine::Hit& hit : std::span(hits).first(count)) {
        if (BlocksDriving(*hit.collider, body.ground)) travel = Clamp(hit.distance - StoppingGap, 0, travel);
    }
    const float fraction = travel / length;
    const Vec3 end = position + displacement * fraction;
    return VehicleOnFirmGround(end, heading) && VehicleHeadingClear(end, heading) ? fraction : 0;
}

float PositionResolver::DrawnWaterDepth(Vec3 position) const {
    return UnderDrawnWater(position) ? std::max(0.f, WaterLevel - StandingHeight(site_, position)) : 0;
}

bool PositionResolver::OnFirmGround(Vec3 position) const {
    return (!WorldMapLayout::IsWater(position) || site_.streets.OnDriveableRoad(position, 0)) &&
           DrawnWaterDepth(position) <= DeepestWading;
}

bool PositionResolver::VehicleOnFirmGround(Vec3 position, float heading) const {
    if (!OnFirmGround(position)) return false;
    const VehicleBody body = VehicleBodyBox(position, heading);
    return std::ranges::all_of(std::array{Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}, [&](Vec2 corner) {
        return DrawnWaterDepth(body.center + body.rotation * (FromXZ(corner) * body.half)) <= DeepestWading;
    });
}

bool PositionResolver::PlayerPositionClear(Vec3 feet, bool driving) const {
    const float radius = driving ? DrivingRadius : WalkingRadius;
    std::array<Collider*, 64> found;
    const std::size_t count =
        physics_.OverlapCapsule(feet + Axis::Up * radius, feet + Axis::Up * (PlayerHeight - radius), radius, found);
    return engine::Physics::AllHarmless(found, count, [&](const Collider* collider) {
        return collider->IsUnder(site_.actors.player) || (driving && collider->IsUnder(site_.actors.van));
    });
}

bool PositionResolver::OwnerFits(Vec3 feet, const std::function<bool(const Collider&)>& passes) const {
    constexpr float Hair = 0.01f;  // metres
    const float radius = WalkingRadius + (site_.actors.controller ? site_.actors.controller->skinWidth : 0);
    const Vec3 floor = WithY(feet, StandingHeight(site_, feet) + Hair);
    std::array<Collider*, 64> found;
    const std::size_t count =
        physics_.OverlapCapsule(floor + Axis::Up * radius, floor + Axis::Up * (PlayerHeight - radius), radius, found);
    return engine::Physics::AllHarmless(found, count, [&](const Collider* collider) {
        return collider->IsUnder(site_.actors.player) || (passes && passes(*collider));
    });
}

bool PositionResolver::OwnerPassesStraight(Vec3 from, Vec3 to,
                                           const std::function<bool(const Collider&)>& passes) const {
    constexpr float Core = 0.01f;  // metres
    const Vec3 way = Flat(to - from);
    const float length = Length(way);
    if (length < Core) return true;
    const float step = site_.actors.controller ? site_.actors.controller->stepOffset : HighestKerb;
    const float low = std::max(from.y, to.y) + step + Core, high = std::min(from.y, to.y) + PlayerHeight - Core;
    std::array<engine::Hit, 64> hits;
    const std::size_t count =
        physics_.CapsuleCast(WithY(from, low), WithY(from, high), Core, way / length, length, hits);
    return engine::Physics::AllHarmless(hits, count, [&](const engine::Hit& hit) {
        return hit.distance == 0 || site_.ground.IsGround(*hit.collider) ||
               hit.collider->IsUnder(site_.actors.player) || (passes && passes(*hit.collider));
    });
}

Vec3 PositionResolver::ResolveVehiclePosition(Vec3 requested, float heading) const {
    const auto fits = [&](Vec3 spot) {
        const bool inRegion = std::max(std::abs(spot.x), std::abs(spot.z)) <= DeliveryRegions::WorldLimit;
        return inRegion && VehicleOnFirmGround(spot, heading) && PlayerPositionClear(spot, true) &&
               VehicleHeadingClear(spot, heading);
    };
    if (const auto spot = FirstFreeSpot(site_.ground, requested, VanSearch, fits)) return *spot;

    for (const Polyline& route : WorldMapLayout::Routes()) {
        for (int distance = 0; distance <= 176; distance += 8) {
            const Vec3 spot = site_.ground.OnGround(WorldMapLayout::Along(route, distance), DropHeight);
            if (fits(spot)) return spot;
        }
    }
    return site_.ground.OnGround(FacilityLayout::VanHomeBay, DropHeight);
}

Vec3 PositionResolver::ResolvePlayerPosition(Vec3 requested, bool driving) const {
    const Vec3 lastResort = driving ? WithY(FacilityLayout::VanHomeBay, DropHeight) : FacilityLayout::PlayerSpawn;
    if (driving) {
        const auto fits = [&](Vec3 feet) { return PlayerPositionClear(feet, true); };
        return FirstFreeSpot(site_.ground, requested, PlayerSearch, fits).value_or(lastResort);
    }
    // On his own side of whatever stands there; only where nothing round about is, the nearest spot he fits at.
    const auto straight = [&](Vec3 feet) { return OwnerFits(feet) && OwnerPassesStraight(requested, feet); };
    const auto fits = [&](Vec3 feet) { return OwnerFits(feet); };
    if (const auto spot = FirstFreeSpot(site_.ground, requested, PlayerSearch, straight)) return *spot;
    return FirstFreeSpot(site_.ground, requested, PlayerSearch, fits).value_or(lastResort);
}

}  // namespace lumora
