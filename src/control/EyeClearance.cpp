#include "control/EyeClearance.h"

#include <limits>

#include "engine/render/Camera.h"
#include "village/VillageWorld.h"
#include "world/PositionResolver.h"
#include "world/Sight.h"

namespace lumora {

EyeClearance::EyeClearance(VillageWorld& world) : world_(world), probe_(world, 64) {}

float EyeClearance::NearReach() const {
    const engine::Camera& camera = world_.Camera();
    return Length(Vec3(camera.HalfExtentsAt(camera.nearPlane, camera.Aspect()), camera.nearPlane));
}

float EyeClearance::ClearLength(Vec3 target, Vec3 direction, float length, float radius, float gap, float shortest) {
    float clear = length;
    for (const engine::Hit& hit : probe_.Cast({target, direction}, length, radius, SightFilter)) {
        if (hit.distance <= 0 || !KeepsOutTheEye(*hit.collider) || hit.collider->Owner().IsUnder(world_.Van()))
            continue;
        clear = Clamp(hit.distance - gap, shortest, clear);
    }
    // A full buffer may have missed the nearest: keep to the shortest there is.
    return probe_.Overflowed() ? std::min(clear, shortest) : clear;
}

Vec3 EyeClearance::Place(Vec3 target, Vec3 wanted) {
    // An owner squeezed against the van, out of a wall beside it, may have his head within its box: the eye then
    // leaves the box the shortest way, sideways, lengthwise or over the roof, as far as the way is clear.
    if (const std::optional<Vec3> out = WayOutOfVan(target)) wanted = *out;
    const float length = Distance(target, wanted);
    if (length < 1e-4f) return wanted;
    const Vec3 direction = (wanted - target) / length;
    float clear = ClearLength(target, direction, length, NearReach());

    // Where the way enters the van's box, for a target outside it, in the van's space.
    const engine::Node& van = world_.Van();
    const Bounds box = VanBox(NearReach());
    const Vec3 from = van.ToLocalPoint(target), step = van.ToLocalPoint(wanted) - from;
    if (!box.Empty() && !box.Contains(from)) {
        const std::optional<float> enter = RayMeetsBox(from, step, box);
        if (enter && *enter <= 1) clear = std::min(clear, *enter * length);
    }
    return target + direction * clear;
}

std::optional<Vec3> EyeClearance::WayOutOfVan(Vec3 point) const {
    constexpr float Beyond = 0.01f;  // metres past the box's face
    const engine::Node& van = world_.Van();
    const Bounds box = VanBox(NearReach() + Beyond);
    const Vec3 local = van.ToLocalPoint(point);
    if (box.Empty() || !box.Contains(local)) return std::nullopt;
    const Vec3 scale = glm::max(glm::abs(van.WorldScale()), Vec3(0.001f));
    // Not down through the floor: below the van is the ground.
    Vec3 best = local;
    float shortest = std::numeric_limits<float>::infinity();
    for (const auto& [axis, face] :
         {std::pair{0, box.min.x}, {0, box.max.x}, {2, box.min.z}, {2, box.max.z}, {1, box.max.y}}) {
        const float distance = std::abs(face - local[axis]) * scale[axis];
        if (distance >= shortest) continue;
        shortest = distance;
        best = local;
        best[axis] = face;
    }
    return van.ToWorldPoint(best);
}

bool EyeClearance::InsideVan(Vec3 eye, float margin) const {
    const Bounds box = VanBox(NearReach() + margin);
    return !box.Empty() && box.Contains(world_.Van().ToLocalPoint(eye));
}

bool EyeClearance::SeesVanRoof(Vec3 eye, Quat view) const {
    const engine::Camera& camera = world_.Camera();
    const engine::Node& van = world_.Van();
    const Bounds body = VanBox(0);
    if (body.Empty()) return true;
    const Quat back = Inverse(view);
    for (const float x : {body.min.x, body.max.x}) {
        for (const float z : {body.min.z, body.max.z}) {
            const Vec3 seen = back * (van.ToWorldPoint({x, body.max.y, z}) - eye);
            const Vec2 half = camera.HalfExtentsAt(seen.z, camera.Aspect());
            if (seen.z < camera.nearPlane || std::abs(seen.x) > half.x || std::abs(seen.y) > half.y) return false;
        }
    }
    return true;
}

Bounds EyeClearance::VanBox(float margin) const {
    const engine::Node& van = world_.Van();
    const Bounds body = world_.Positions().VehicleBounds(world_.Site().actors.van);
    if (body.Empty()) return body;
    const Vec3 grown = Vec3(margin) / glm::max(glm::abs(van.WorldScale()), Vec3(0.001f));
    return {body.min - grown, body.max + grown};
}

}  // namespace lumora
