#pragma once

#include <array>
#include <glm/glm.hpp>
#include <optional>
#include <span>

namespace lumora::engine {

/// Stands in for the length of an endless cast (metres).
inline constexpr double MaxReach = 100'000;

/// An axis-aligned box in the precision that collision tests run in.
struct Aabb {
    glm::dvec3 min{0.0};
    glm::dvec3 max{0.0};

    bool Meets(const Aabb& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }
    Aabb Grown(double amount) const { return {min - amount, max + amount}; }
    /// All the space that the box passes through on a move.
    Aabb Swept(const glm::dvec3& move) const { return {glm::min(min, min + move), glm::max(max, max + move)}; }
};

/// A solid in world space: every point within a radius of a box or a triangle. A box without extent makes a sphere
/// and one with a single axis a capsule. Doubles keep contacts exact at the rim of the map, where neighbouring floats
/// lie 0.1 mm apart.
class Convex {
public:
    Convex() = default;

    /// The columns of `halfAxes` run from the centre to the middles of three faces.
    static Convex Box(const glm::dvec3& center, const glm::dmat3& halfAxes);
    static Convex Sphere(const glm::dvec3& center, double radius);
    /// `a` and `b` are the centres of the two caps.
    static Convex Capsule(const glm::dvec3& a, const glm::dvec3& b, double radius);
    static Convex Triangle(const glm::dvec3& a, const glm::dvec3& b, const glm::dvec3& c);

    Convex Moved(const glm::dvec3& offset) const;
    /// Thicker by `amount` all round.
    Convex Grown(double amount) const;
    const glm::dvec3& Center() const { return center_; }
    double Radius() const { return radius_; }
    Aabb Bounds() const;

    /// The point of the inner box or triangle that lies farthest along `direction`.
    glm::dvec3 Support(const glm::dvec3& direction) const;

private:
    glm::dvec3 center_{0.0};
    std::array<glm::dvec3, 3> arms_{};  // From the centre: a box's half axes or a triangle's corners.
    double radius_ = 0;
    bool triangle_ = false;
};

/// Where a body meets, or comes nearest to, an obstacle.
struct Contact {
    double distance = 0;
    glm::dvec3 point{0.0};   ///< On the obstacle.
    glm::dvec3 normal{0.0};  ///< Unit, from the obstacle toward the body.
};

/// Whether the two touch or share space.
bool Overlaps(const Convex& body, const Convex& obstacle);
bool OverlapsAny(const Convex& body, std::span<const Convex> obstacles);

/// The gap between the two; its distance is negative by the depth when they overlap.
Contact Separation(const Convex& body, const Convex& obstacle);

/// Where `body` first runs into `obstacle` within `length` along the unit `direction`; the distance is the way
/// travelled. A body that already touches the obstacle is stopped only if it heads further in.
std::optional<Contact> Sweep(const Convex& body, const glm::dvec3& direction, double length, const Convex& obstacle);
std::optional<Contact> Sweep(const Convex& body, const glm::dvec3& direction, double length,
                             std::span<const Convex> obstacles);

}  // namespace lumora::engine
