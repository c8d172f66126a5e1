#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/Collider.h"

namespace lumora::engine {

class Broadphase;

/// Questions about a scene's colliders: `scene.System<Physics>()`.
///
/// A query fills the caller's buffer with one entry per collider, in no order, and returns how many it wrote; when
/// that is the whole buffer there may be more. Directions need not be of unit length.
class Physics {
public:
    explicit Physics(Scene& scene);

    /// A ray passes out of the box, sphere or capsule that it starts in without a hit.
    std::size_t Raycast(const Ray& ray, float maxDistance, std::span<Hit> hits, QueryFilter filter = {}) const;
    std::optional<Hit> RaycastNearest(const Ray& ray, float maxDistance, QueryFilter filter = {}) const;

    // What a shape overlaps at its start is hit at distance 0, at its centre, with a normal against the direction.

    std::size_t SphereCast(Vec3 center, float radius, Vec3 direction, float maxDistance, std::span<Hit> hits,
                           QueryFilter filter = {}) const;
    /// `capA` and `capB` are the centres of the two caps.
    std::size_t CapsuleCast(Vec3 capA, Vec3 capB, float radius, Vec3 direction, float maxDistance, std::span<Hit> hits,
                            QueryFilter filter = {}) const;
    std::size_t BoxCast(Vec3 center, Vec3 halfExtents, Quat rotation, Vec3 direction, float maxDistance,
                        std::span<Hit> hits, QueryFilter filter = {}) const;

    std::size_t OverlapSphere(Vec3 center, float radius, std::span<Collider*> found, QueryFilter filter = {}) const;
    std::size_t OverlapCapsule(Vec3 capA, Vec3 capB, float radius, std::span<Collider*> found,
                               QueryFilter filter = {}) const;
    std::size_t OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, std::span<Collider*> found,
                           QueryFilter filter = {}) const;

    /// Whether all of the `count` results that a query wrote into `results` are `harmless(result)`. A full buffer
    /// counts as not, since the query may have missed something.
    template <class Results, class Harmless>
    static bool AllHarmless(const Results& results, std::size_t count, Harmless&& harmless) {
        return count < std::size(results) && std::ranges::all_of(std::span(results).first(count), harmless);
    }

    /// Whether any of them is `inTheWay(result)`, a full buffer counting as so.
    template <class Results, class InTheWay>
    static bool AnyInTheWay(const Results& results, std::size_t count, InTheWay&& inTheWay) {
        return !AllHarmless(results, count, [&](const auto& result) { return !inTheWay(result); });
    }

    /// Whether all that a ray (`radius` 0) or a sphere meets on its way from one point to the other is `harmless(hit)`.
    /// The hits go into `hits`.
    template <class Harmless>
    bool WayClear(Vec3 from, Vec3 to, float radius, std::span<Hit> hits, Harmless&& harmless,
                  QueryFilter filter = {}) const {
        const Vec3 direction = Normalized(to - from);
        const float length = Distance(from, to);
        const std::size_t count = radius > 0 ? SphereCast(from, radius, direction, length, hits, filter)
                                             : Raycast({from, direction}, length, hits, filter);
        return AllHarmless(hits, count, harmless);
    }

    /// How `body` gets out of `obstacle` (of a mesh: out of its deepest triangle); nothing when they lie apart.
    std::optional<Penetration> ComputePenetration(const ConvexCollider& body, const Collider& obstacle) const;

private:
    friend class CharacterController;

    std::size_t Cast(const Convex& body, Vec3 direction, float maxDistance, std::span<Hit> hits,
                     const QueryFilter& filter) const;
    std::optional<Contact> FirstContact(const Convex& body, const glm::dvec3& direction, double length,
                                        const Collider& collider) const;
    std::size_t Overlap(const Convex& body, std::span<Collider*> found, const QueryFilter& filter) const;

    // Both answers are valid until the next query.

    std::span<const Convex> SolidsOf(const Collider& collider, const Aabb& region) const;
    /// Everything solid in the region but `mover` and what it carries.
    std::span<const Convex> ObstaclesOf(const Node& mover, const Aabb& region) const;

    Broadphase& broadphase_;
    mutable std::vector<Convex> solids_;
};

}  // namespace lumora::engine
