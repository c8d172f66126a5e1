/*
 * Answers each query in two steps: the broadphase names the colliders near the path or region,
 * then each one is tested exactly. Rays go to the collider's own Raycast, while shapes become a
 * Convex that is tested against the solid pieces the collider hands over. Those pieces land in the
 * shared `solids_`, which each SolidsOf or ObstaclesOf call overwrites, so a span must be used up
 * before the next call and two queries on one Physics must not run at once.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/Broadphase.h"
#include "engine/scene/Scene.h"

namespace lumora::engine {
namespace {

constexpr glm::dvec3 NoMove{0.0};

// The columns of the rotation matrix are unit axes, each stretched to its half extent: unrotated,
// (1, 2, 3) gives (1, 0, 0), (0, 2, 0) and (0, 0, 3).
Convex OrientedBox(Vec3 center, Vec3 halfExtents, Quat rotation) {
    glm::dmat3 halfAxes(glm::mat3_cast(rotation));
    for (int axis = 0; axis < 3; ++axis) halfAxes[axis] *= halfExtents[axis];
    return Convex::Box(center, halfAxes);
}

// Keeps an endless cast finite: along x, an infinite length times the zeros of y and z would be
// NaN. Negative distances become 0.
double Reach(float maxDistance) {
    return Clamp<double>(maxDistance, 0, MaxReach);
}

/// Hands `take` the hit on each collider along the ray, until it answers false.
void TraceAll(Broadphase& broadphase, const Ray& ray, float maxDistance, const QueryFilter& filter, auto&& take) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    // Written as a negation so that a NaN distance ends the search too.
    if (unit.direction == Vec3(0) || !(maxDistance > 0)) return;
    const glm::dvec3 move = glm::dvec3(unit.direction) * Reach(maxDistance);
    for (Collider* collider : broadphase.Find({unit.origin, unit.origin}, move, filter)) {
        const std::optional<Hit> hit = collider->Raycast(unit, maxDistance);
        if (hit && !take(*hit)) return;
    }
}

}  // namespace

Physics::Physics(Scene& scene) : broadphase_(scene.System<Broadphase>()) {}

std::size_t Physics::Raycast(const Ray& ray, float maxDistance, std::span<Hit> hits, QueryFilter filter) const {
    std::size_t count = 0;
    TraceAll(broadphase_, ray, maxDistance, filter, [&](const Hit& hit) {
        if (count < hits.size()) hits[count++] = hit;
        // False ends the walk as soon as the buffer is full: with room for 2, the second hit is
        // stored and no further collider is tried.
        return count < hits.size();
    });
    return count;
}

std::optional<Hit> Physics::RaycastNearest(const Ray& ray, float maxDistance, QueryFilter filter) const {
    std::optional<Hit> nearest;
    TraceAll(broadphase_, ray, maxDistance, filter, [&](const Hit& hit) {
        if (!nearest || hit.distance < nearest->distance) nearest = hit;
        // Goes on to the end, since the colliders come in no order of distance. Of equal hits the
        // first stays.
        return true;
    });
    return nearest;
}

std::size_t Physics::SphereCast(Vec3 center, float radius, Vec3 direction, float maxDistance, std::span<Hit> hits,
                                QueryFilter filter) const {
    return Cast(Convex::Sphere(center, radius), direction, maxDistance, hits, filter);
}

std::size_t Physics::CapsuleCast(Vec3 capA, Vec3 capB, float radius, Vec3 direction, float maxDistance,
                                 std::span<Hit> hits, QueryFilter filter) const {
    return Cast(Convex::Capsule(capA, capB, radius), direction, maxDistance, hits, filter);
}

std::size_t Physics::BoxCast(Vec3 center, Vec3 halfExtents, Quat rotation, Vec3 direction, float maxDistance,
                             std::span<Hit> hits, QueryFilter filter) const {
    return Cast(OrientedBox(center, halfExtents, rotation), direction, maxDistance, hits, filter);
}

std::size_t Physics::OverlapSphere(Vec3 center, float radius, std::span<Collider*> found, QueryFilter filter) const {
    return Overlap(Convex::Sphere(center, radius), found, filter);
}

std::size_t Physics::OverlapCapsule(Vec3 capA, Vec3 capB, float radius, std::span<Collider*> found,
                                    QueryFilter filter) const {
    return Overlap(Convex::Capsule(capA, capB, radius), found, filter);
}

std::size_t Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, std::span<Collider*> found,
                                QueryFilter filter) const {
    return Overlap(OrientedBox(center, halfExtents, rotation), found, filter);
}

std::optional<Penetration> Physics::ComputePenetration(const ConvexCollider& body, const Collider& obstacle) const {
    const Convex solid = body.Solid();
    // Starts at distance 0, so pieces that lie apart or just touch do not replace it. Distances of
    // 0.1, -0.02 and -0.3 leave -0.3, a depth of 0.3 along that piece's normal.
    Contact deepest;
    for (const Convex& piece : SolidsOf(obstacle, solid.Bounds())) {
        const Contact contact = Separation(solid, piece);
        if (contact.distance < deepest.distance) deepest = contact;
    }
    if (deepest.distance >= 0) return {};
    return Penetration{deepest.normal, static_cast<float>(-deepest.distance)};
}

// Unlike a ray, a cast of length 0 is still carried out and reports what the body overlaps where
// it stands.
std::size_t Physics::Cast(const Convex& body, Vec3 direction, float maxDistance, std::span<Hit> hits,
                          const QueryFilter& filter) const {
    const glm::dvec3 unit = Normalized(direction);
    const double length = Reach(maxDistance);
    std::size_t count = 0;
    for (Collider* collider : broadphase_.Find(body.Bounds(), unit * length, filter)) {
        // Checked before the write, so an empty buffer is left alone.
        if (count == hits.size()) break;
        if (const std::optional<Contact> contact = FirstContact(body, unit, length, *collider)) {
            hits[count++] = {collider, static_cast<float>(contact->distance), contact->point, contact->normal};
        }
    }
    return count;
}

std::optional<Contact> Physics::FirstContact(const Convex& body, const glm::dvec3& direction, double length,
                                             const Collider& collider) const {
    const std::span<const Convex> solids = SolidsOf(collider, body.Bounds().Swept(direction * length));
    // Comes before the sweep, which lets a body that already touches an obstacle move away from
    // it. Here such a start counts as a hit whichever way the body heads.
    if (OverlapsAny(body, solids)) return Contact{.distance = 0, .point = body.Center(), .normal = -direction};
    return Sweep(body, direction, length, solids);
}

std::size_t Physics::Overlap(const Convex& body, std::span<Collider*> found, const QueryFilter& filter) const {
    const Aabb region = body.Bounds();
    std::size_t count = 0;
    for (Collider* collider : broadphase_.Find(region, NoMove, filter)) {
        if (count == found.size()) break;
        // A collider is entered once, however many of its pieces the body overlaps.
        if (OverlapsAny(body, SolidsOf(*collider, region))) found[count++] = collider;
    }
    return count;
}

std::span<const Convex> Physics::SolidsOf(const Collider& collider, const Aabb& region) const {
    // Clearing keeps the capacity, so later queries can reuse the memory.
    solids_.clear();
    collider.CollectSolids(region, solids_);
    return solids_;
}

std::span<const Convex> Physics::ObstaclesOf(const Node& mover, const Aabb& region) const {
    solids_.clear();
    // Naming all layers brings in IgnoreRaycastLayer, which the default filter leaves out.
    // Triggers stay left out.
    for (const Collider* collider : broadphase_.Find(region, NoMove, {.layers = AllLayers})) {
        if (!collider->Owner().IsUnder(mover)) collider->CollectSolids(region, solids_);
    }
    return solids_;
}

}  // namespace lumora::engine
