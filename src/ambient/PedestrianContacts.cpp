#include <limits>

#include "ambient/SidewalkPedestrians.h"

namespace lumora {
namespace {

constexpr float SweptRadius = 0.39f;          // a little more than the body, for a van stopped a hair before it
constexpr Vec3 LatchGrowth{0.75f, 0, 0.75f};  // still touching, for a person already hit
constexpr float LatchSeconds = 3;

/// One axis of the swept box test: narrows the share of the move during which the body lies inside the slab.
bool Slab(float start, float delta, float half, float& enter, float& exit) {
    if (std::abs(delta) < 0.00001f) return half >= std::abs(start);
    const float t1 = (-half - start) / delta;
    const float t2 = (half - start) / delta;
    enter = std::max(enter, std::min(t1, t2));
    exit = std::min(exit, std::max(t1, t2));
    return exit >= enter;
}

/// Whether the way from `a` to `b` in the plan passes within `radius` of `corner`.
bool PassesWithin(Vec2 a, Vec2 b, Vec2 corner, float radius) {
    const Vec2 way = b - a;
    const float length = Dot(way, way);
    const float t = length > 0 ? Clamp01(Dot(corner - a, way) / length) : 0;
    return LengthSquared(a + way * t - corner) <= radius * radius;
}

/// Whether the van's plan, moving, comes within the body's radius of the person's middle: what is drawn of the van
/// meets the person. The slab test squares off the padding round the plan and pads it more than the body, which
/// finds the first touch along the move but also a van that passes beside the person with room between.
bool PlanMeetsBody(Vec3 start, Vec3 end, Vec3 half, Quat rotation, Vec3 person) {
    const Quat q = Inverse(rotation);
    // The person's middle moves through the plan's frame, from `a` to `b`, while the plan stands.
    const Vec2 a = XZ(q * (person - start)), b = XZ(q * (person - end));
    const float r = SidewalkPedestrianSystem::BodyRadius;
    const auto crosses = [&](Vec2 box) {
        float enter = 0, exit = 1;
        return Slab(a.x, b.x - a.x, box.x, enter, exit) && Slab(a.y, b.y - a.y, box.y, enter, exit);
    };
    if (crosses({half.x + r, half.z}) || crosses({half.x, half.z + r})) return true;
    for (const Vec2 corner :
         {Vec2(half.x, half.z), Vec2(-half.x, half.z), Vec2(half.x, -half.z), Vec2(-half.x, -half.z)})
        if (PassesWithin(a, b, corner, r)) return true;
    return false;
}

}  // namespace

bool SidewalkPedestrianSystem::Active(const Resident& resident) {
    return resident.Transform && resident.Transform->ActiveInHierarchy();
}

/// The box moves and the body stands: in the box's frame, the body's centre travels from `a` to `b`.
bool SidewalkPedestrianSystem::SweptBodyContact(Vec3 start, Vec3 end, Vec3 half, Quat rotation, Vec3 person,
                                                float radius, float& fraction) {
    fraction = 0;
    const Quat q = Inverse(rotation);
    const Vec3 body = person + Axis::Up * 0.85f;
    const Vec3 a = q * (body - start);
    const Vec3 b = q * (body - end);
    float enter = 0, exit = 1;
    if (!Slab(a.x, b.x - a.x, half.x + radius, enter, exit)) return false;
    if (!Slab(a.z, b.z - a.z, half.z + radius, enter, exit)) return false;
    if (!Slab(a.y, b.y - a.y, half.y + 0.85f, enter, exit)) return false;
    fraction = enter;
    return true;
}

bool SidewalkPedestrianSystem::TrySweepCollision(Vec3 start, Vec3 end, Vec3 half, Quat rotation, float speed,
                                                 PedestrianContact& contact) {
    contact = {};
    if (!std::isfinite(speed) || std::abs(speed) < MinimumCollisionSpeed) return false;
    if (HorizontalSquared(start, end) < 1e-7f) return false;

    const float now = Now();
    float best = std::numeric_limits<float>::max();
    Resident* chosen = nullptr;
    for (Resident& resident : residents_) {
        if (!Active(resident)) continue;
        const Vec3 person = resident.Transform->Position();
        float fraction = 0;
        if (resident.ContactLatched) {
            // Still touching the one it hit: no second incident however long that lasts.
            if (SweptBodyContact(start, start, half + LatchGrowth, rotation, person, BodyRadius, fraction)) continue;
            if (now - resident.LastContactTime < LatchSeconds) continue;
            resident.ContactLatched = false;
        }
        if (SweptBodyContact(start, end, half, rotation, person, SweptRadius, fraction) && fraction < best &&
            PlanMeetsBody(start, end, half, rotation, person)) {
            best = fraction;
            chosen = &resident;
        }
    }
    if (!chosen) return false;

    chosen->ContactLatched = true;
    chosen->LastContactTime = now;
    contact = {.Id = chosen->Id,
               .Name = chosen->Transform->Name(),
               .Speed = std::abs(speed),
               .Position = chosen->Transform->Position()};
    return true;
}

bool SidewalkPedestrianSystem::VehiclePoseClear(Vec3 center, Vec3 half, Quat rotation) const {
    return std::ranges::none_of(residents_, [&](const Resident& resident) {
        float fraction = 0;
        return Active(resident) &&
               SweptBodyContact(center, center, half, rotation, resident.Transform->Position(), BodyRadius, fraction);
    });
}

void SidewalkPedestrianSystem::ResetContacts() {
    for (Resident& resident : residents_) {
        resident.ContactLatched = false;
        resident.LastContactTime = -Infinity;
    }
}

}  // namespace lumora
