#pragma once

#include <algorithm>
#include <concepts>
#include <span>
#include <vector>

#include "engine/physics/Physics.h"

namespace lumora {

class VillageWorld;

/// Casts on the owner's behalf: they pass through the owner's own body, and reuse one buffer.
class OwnerProbe {
public:
    OwnerProbe(const VillageWorld& world, std::size_t capacity) : world_(world), hits_(capacity) {}

    /// A ray when `radius` is 0, else a sphere. The hits last until the next cast.
    std::span<const engine::Hit> Cast(const Ray& ray, float length, float radius = 0, engine::QueryFilter filter = {});
    /// The last cast filled the buffer, so it may have missed something.
    bool Overflowed() const { return overflowed_; }

    /// Whether all that lies between the two points is `harmless(node)`, or `harmless(collider)`, among what `filter`
    /// finds. A full buffer counts as blocked.
    template <class Harmless>
    bool WayClear(Vec3 from, Vec3 to, float radius, Harmless&& harmless, engine::QueryFilter filter = {}) {
        const engine::Node& owner = Owner();
        return Physics().WayClear(
            from, to, radius, hits_,
            [&](const engine::Hit& hit) {
                if (hit.collider->Owner().IsUnder(owner)) return true;
                if constexpr (std::invocable<Harmless, const engine::Collider&>)
                    return harmless(*hit.collider);
                else
                    return harmless(hit.collider->Owner());
            },
            filter);
    }

private:
    const engine::Node& Owner() const;
    const engine::Physics& Physics() const;

    const VillageWorld& world_;
    std::vector<engine::Hit> hits_;
    bool overflowed_ = false;
};

}  // namespace lumora
