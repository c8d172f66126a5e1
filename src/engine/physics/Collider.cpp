/*
 * Builds each collider's world-space solid afresh from its node's pose and scale whenever one is
 * needed. Setters store the new measure, then go through Reshaped, which refreshes the broadphase
 * only while the collider runs. A ray cast sweeps a sphere of zero radius against that solid.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Broadphase.h"
#include "engine/scene/Scene.h"

namespace lumora::engine {

Bounds Collider::WorldBounds() const {
    const Aabb extent = Extent();
    return {extent.min, extent.max};
}

std::optional<Hit> Collider::Raycast(const Ray& ray, float maxDistance) {
    if (!Running()) return {};
    const std::optional<Contact> contact = Trace(ray.origin, ray.direction, std::min<double>(maxDistance, MaxReach));
    if (!contact) return {};
    return Hit{this, static_cast<float>(contact->distance), contact->point, contact->normal};
}

void Collider::Reshaped() {
    if (Running()) GetScene().System<Broadphase>().Refresh(*this);
}

void Collider::OnDisable() {
    GetScene().System<Broadphase>().Remove(*this);
}

void ConvexCollider::SetCenter(Vec3 center) {
    center_ = center;
    Reshaped();
}

std::optional<Contact> ConvexCollider::Trace(const glm::dvec3& origin, const glm::dvec3& direction,
                                             double length) const {
    const Convex point = Convex::Sphere(origin, 0);
    const Convex solid = Solid();
    // A sweep that starts inside and heads deeper reports a hit at distance 0, so a start inside
    // or on the surface is ruled out first.
    if (Overlaps(point, solid)) return {};
    return Sweep(point, direction, length, solid);
}

void BoxCollider::SetSize(Vec3 size) {
    size_ = size;
    Reshaped();
}

Convex BoxCollider::Solid() const {
    glm::dmat3 halfAxes(Owner().WorldMatrix());
    // The columns already carry the node's scale: size 2 at scale 3 gives an arm of 3.
    for (int axis = 0; axis < 3; ++axis) halfAxes[axis] *= size_[axis] / 2.0;
    return Convex::Box(WorldCenter(), halfAxes);
}

Convex SphereCollider::Solid() const {
    const Vec3 scale = glm::abs(Owner().WorldScale());
    return Convex::Sphere(WorldCenter(), radius_ * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    Reshaped();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    Reshaped();
}

Convex CapsuleCollider::Solid() const {
    const Vec3 scale = glm::abs(Owner().WorldScale());
    const float radius = radius_ * std::max(scale.x, scale.z);
    const glm::dvec3 center = WorldCenter();
    // Height 2 and radius 0.5 at scale 1 put each cap centre 0.5 from the middle; height 0.8 would
    // give -0.1 and is held at 0.
    const glm::dvec3 toCap = Owner().Up() * std::max(height_ * scale.y / 2 - radius, 0.f);
    return Convex::Capsule(center - toCap, center + toCap, radius);
}

}  // namespace lumora::engine
