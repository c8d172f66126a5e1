/*
 * Measures gaps, overlaps and sweeps between solids stored as a sharp core (a centre and three
 * arms) with a radius around it. Bullet sees the cores alone, through Support, and the radii are
 * subtracted from its answer afterwards. Gap serves while the cores are apart and WayOut once they
 * meet; Separation picks between them. Sweep repeats Gap along the path, advancing by a distance
 * that cannot overshoot the obstacle.
 */
#include "engine/physics/Convex.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

#include "engine/physics/BulletMath.h"

namespace lumora::engine {
namespace {

constexpr double TouchDistance = 1e-6;    // metres
constexpr double GrazingApproach = 1e-6;  // metres of gap closed per metre travelled
// A sweep that uses up its steps still reports a contact at the distance reached, so it stops
// early rather than passing through.
constexpr int MaxSweepSteps = 32;

/// Shows Bullet the inner box or triangle of a solid, measured from a nearby origin and without any margin.
class Core final : public btConvexInternalShape {
public:
    // Keeps a reference, so the solid must outlive the core. Two cores compared with each other
    // need the same origin.
    Core(const Convex& solid, const glm::dvec3& origin) : solid_(solid), origin_(origin) {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        m_collisionMargin = 0;
    }

    // Needs no rotation, because both cores are handed to Bullet with identity transforms.
    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        return ToBullet(solid_.Support(FromBullet(direction)) - origin_);
    }

    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* vertices,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) vertices[i] = localGetSupportingVertexWithoutMargin(directions[i]);
    }

    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Core"; }

private:
    const Convex& solid_;
    glm::dvec3 origin_;
};

btVector3 FirstGuess(const Convex& body, const Convex& obstacle) {
    return ToBullet(body.Center() - obstacle.Center());
}

/// The gap between the two solids, unless even their cores meet.
std::optional<Contact> Gap(const Convex& body, const Convex& obstacle) {
    const Core a(body, body.Center());
    const Core b(obstacle, body.Center());
    const btTransform& unmoved = btTransform::getIdentity();
    btGjkEpaSolver2::sResults nearest;
    if (!btGjkEpaSolver2::Distance(&a, unmoved, &b, unmoved, FirstGuess(body, obstacle), nearest)) return {};
    // The normal is found by dividing by this distance, so cores closer than 1e-7 m count as
    // meeting.
    if (nearest.distance < TouchDistance / 10) return {};

    const glm::dvec3 normal = FromBullet(nearest.witnesses[0] - nearest.witnesses[1]) / nearest.distance;
    // Negative when only the rounded parts overlap: cores 0.3 apart with radii 0.5 and 0 give
    // -0.2.
    return Contact{.distance = nearest.distance - body.Radius() - obstacle.Radius(),
                   .point = body.Center() + FromBullet(nearest.witnesses[1]) + normal * obstacle.Radius(),
                   .normal = normal};
}

/// The shortest way out for solids whose cores meet; straight up when no way is shorter than another.
Contact WayOut(const Convex& body, const Convex& obstacle) {
    const Core a(body, body.Center());
    const Core b(obstacle, body.Center());
    const btTransform& unmoved = btTransform::getIdentity();
    const double radii = body.Radius() + obstacle.Radius();
    btGjkEpaSolver2::sResults deepest;
    // Bullet gives the depth as a negative distance, so cores 0.2 deep with radii summing to 0.5
    // yield -0.7. On failure just the radii are left to clear.
    if (!btGjkEpaSolver2::Penetration(&a, unmoved, &b, unmoved, FirstGuess(body, obstacle), deepest, false)) {
        return {.distance = -radii, .point = body.Center(), .normal = {0, 1, 0}};
    }
    return {.distance = deepest.distance - radii,
            .point = body.Center() + FromBullet(deepest.witnesses[1]),
            .normal = FromBullet(deepest.normal)};
}

}  // namespace

Convex Convex::Box(const glm::dvec3& center, const glm::dmat3& halfAxes) {
    Convex box;
    box.center_ = center;
    box.arms_ = {halfAxes[0], halfAxes[1], halfAxes[2]};
    return box;
}

Convex Convex::Sphere(const glm::dvec3& center, double radius) {
    return Capsule(center, center, radius);
}

Convex Convex::Capsule(const glm::dvec3& a, const glm::dvec3& b, double radius) {
    Convex capsule;
    capsule.center_ = (a + b) / 2.0;
    // Support and Bounds add up all three arms, so the other two must be zero for the core to be a
    // plain segment.
    capsule.arms_[0] = (b - a) / 2.0;
    capsule.radius_ = radius;
    return capsule;
}

Convex Convex::Triangle(const glm::dvec3& a, const glm::dvec3& b, const glm::dvec3& c) {
    Convex triangle;
    triangle.center_ = (a + b + c) / 3.0;
    // These arms are the corners themselves, not half axes taken with both signs, hence the flag
    // that Support and Bounds branch on.
    triangle.arms_ = {a - triangle.center_, b - triangle.center_, c - triangle.center_};
    triangle.triangle_ = true;
    return triangle;
}

Convex Convex::Moved(const glm::dvec3& offset) const {
    Convex moved = *this;
    moved.center_ += offset;
    return moved;
}

Convex Convex::Grown(double amount) const {
    Convex grown = *this;
    grown.radius_ += amount;
    return grown;
}

Aabb Convex::Bounds() const {
    const auto& [a, b, c] = arms_;
    if (triangle_) return {center_ + glm::min(a, glm::min(b, c)), center_ + glm::max(a, glm::max(b, c))};
    // The farthest corner along each world axis: arms (1,0,1), (-1,0,1) and (0,1,0) reach (2,1,2)
    // before the radius is added.
    const glm::dvec3 reach = glm::abs(a) + glm::abs(b) + glm::abs(c) + radius_;
    return {center_ - reach, center_ + reach};
}

glm::dvec3 Convex::Support(const glm::dvec3& direction) const {
    const auto along = [&](const glm::dvec3& arm) { return glm::dot(arm, direction); };
    if (triangle_) return center_ + std::ranges::max(arms_, {}, along);
    glm::dvec3 corner = center_;
    // Flipping each arm to point along the direction gives the farthest corner without trying all
    // eight. The radius is left out, as Gap and WayOut account for it.
    for (const glm::dvec3& arm : arms_) corner += along(arm) < 0 ? -arm : arm;
    return corner;
}

bool Overlaps(const Convex& body, const Convex& obstacle) {
    if (!body.Bounds().Meets(obstacle.Bounds())) return false;
    const std::optional<Contact> gap = Gap(body, obstacle);
    // No gap means that the cores meet; a distance of exactly 0, mere touching, counts as overlap
    // too.
    return !gap || gap->distance <= 0;
}

bool OverlapsAny(const Convex& body, std::span<const Convex> obstacles) {
    return std::ranges::any_of(obstacles, [&](const Convex& obstacle) { return Overlaps(body, obstacle); });
}

// The distance is signed: when negative, moving the body by its absolute value along the normal
// brings it out.
Contact Separation(const Convex& body, const Convex& obstacle) {
    const std::optional<Contact> gap = Gap(body, obstacle);
    return gap ? *gap : WayOut(body, obstacle);
}

std::optional<Contact> Sweep(const Convex& body, const glm::dvec3& direction, double length, const Convex& obstacle) {
    if (!body.Bounds().Swept(direction * length).Meets(obstacle.Bounds().Grown(TouchDistance))) return {};

    // The obstacle lies wholly behind the plane through its nearest point, so the body can always advance to that
    // plane; one that is not heading for the plane never arrives.
    Contact nearest = Separation(body, obstacle);
    double travelled = 0;
    for (int step = 0; step < MaxSweepSteps; ++step) {
        const double approach = -glm::dot(direction, nearest.normal);
        // Also lets a body that touches or stands in the obstacle move away from it, or along it,
        // without a hit.
        if (approach < GrazingApproach) return {};
        if (nearest.distance <= TouchDistance) break;

        // Stopping a hair short keeps the cores of sharp solids apart, where they still have nearest points.
        travelled += (nearest.distance - TouchDistance / 2) / approach;
        if (travelled > length) return {};
        const std::optional<Contact> gap = Gap(body.Moved(direction * travelled), obstacle);
        // The cores met after all, so the contact from the step before supplies the point and
        // normal.
        if (!gap) break;
        nearest = *gap;
    }
    // From here on the distance is the way travelled, no longer the remaining gap.
    nearest.distance = travelled;
    return nearest;
}

std::optional<Contact> Sweep(const Convex& body, const glm::dvec3& direction, double length,
                             std::span<const Convex> obstacles) {
    std::optional<Contact> first;
    for (const Convex& obstacle : obstacles) {
        // Each hit shortens the sweep for the obstacles after it, so whatever is returned later is
        // no farther; at equal distance the later obstacle wins.
        if (const auto contact = Sweep(body, direction, first ? first->distance : length, obstacle)) first = contact;
    }
    return first;
}

}  // namespace lumora::engine
