/*
 * Runs a ray or sphere cast through the scene's physics and sifts the owner's own nodes out of the
 * result, within the one reused buffer.
 */
#include "control/OwnerProbe.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "village/VillageWorld.h"

namespace lumora {

const engine::Node& OwnerProbe::Owner() const {
    return world_.Player();
}

const engine::Physics& OwnerProbe::Physics() const {
    return Owner().GetScene().System<engine::Physics>();
}

std::span<const engine::Hit> OwnerProbe::Cast(const Ray& ray, float length, float radius, engine::QueryFilter filter) {
    const engine::Node& owner = Owner();
    const engine::Physics& physics = Physics();
    const std::size_t count = radius > 0 ? physics.SphereCast(ray.origin, radius, ray.direction, length, hits_, filter)
                                         : physics.Raycast(ray, length, hits_, filter);
    // Counted before the owner's hits are removed, since they take up room too: 12 hits in 12
    // slots count as overflow even if 3 are his own.
    overflowed_ = count == hits_.size();
    const auto end = std::remove_if(hits_.begin(), hits_.begin() + static_cast<std::ptrdiff_t>(count),
                                    [&](const engine::Hit& hit) { return hit.collider->Owner().IsUnder(owner); });
    return {hits_.begin(), end};
}

}  // namespace lumora
