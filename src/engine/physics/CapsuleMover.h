#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <span>

#include "engine/physics/Convex.h"

namespace lumora::engine {

/// What a move ran into.
struct CollisionFlags {
    bool sides = false;
    bool above = false;
    bool below = false;

    CollisionFlags& operator|=(const CollisionFlags& other) {
        sides |= other.sides;
        above |= other.above;
        below |= other.below;
        return *this;
    }
    bool operator==(const CollisionFlags&) const = default;
};

/// Works out one move of an upright capsule among solids that stand still.
class CapsuleMover {
public:
    struct Result {
        glm::dvec3 offset{0.0};
        CollisionFlags flags;
    };

    /// `slopeLimit` is in degrees; `obstacles` must hold everything within the move's reach.
    CapsuleMover(const Convex& capsule, double stepOffset, double slopeLimit, std::span<const Convex> obstacles);

    /// How far round about an escape looks for a spot that stands clear (metres): the obstacles must hold everything
    /// within it for `Escape`.
    static constexpr double EscapeReach = 1.5;

    /// Whether the capsule stands in anything.
    bool StandsIn() const;
    /// An offset that takes the capsule out of everything it stands in, and never into something else nor through
    /// anything: out of each solid the shortest way where that leaves it clear, else to the nearest spot within reach
    /// that stands clear of all, else to the one where it stands in them least. It only ends where it gets from where
    /// it stands without passing through a solid, but for leaving the ones it stands in; and, given the offset of a
    /// spot where it last stood in nothing and from which it got here straight, only where it gets from there too, so
    /// that it leaves a wall by the side it came from, never by the far one, where a spot on that side stands clear.
    /// Where none does, the nearest way out from here, unless that lies beyond a wall from that spot: then back to the
    /// spot itself, while it stands clear. Zero when it stands free.
    glm::dvec3 Escape(const std::optional<glm::dvec3>& cameFrom = std::nullopt) const;

    Result Move(const glm::dvec3& motion) const;

private:
    /// Where the capsule would stand, and how deep it would stand in something there (0 when clear).
    struct Standing {
        glm::dvec3 offset{0.0};
        double depth = 0;
    };

    Contact Deepest(const glm::dvec3& offset) const;
    glm::dvec3 OutOf(const Contact& overlap) const;
    Standing Settle(const glm::dvec3& offset) const;
    bool Reaches(const glm::dvec3& origin, const glm::dvec3& offset) const;
    bool Straight(const glm::dvec3& from, const glm::dvec3& to) const;
    std::optional<Contact> Crossing(const glm::dvec3& origin, const glm::dvec3& from, const glm::dvec3& move,
                                    const glm::dvec3& end) const;

    /// A move in the making.
    struct Attempt : Result {
        bool metSlope = false;           // Something walkable was in the way of the level part.
        std::optional<Contact> landing;  // What ended the downward part.
    };

    std::optional<Contact> Advance(glm::dvec3& offset, const glm::dvec3& move) const;
    void Slide(Attempt& attempt, const glm::dvec3& across) const;
    Attempt Walk(const glm::dvec3& motion, double lift) const;
    bool Walkable(const glm::dvec3& normal) const { return normal.y >= walkableNormalY_; }
    bool MayLand(const Attempt& attempt, double rise) const;

    Convex capsule_;
    double stepOffset_;
    double walkableNormalY_;
    std::span<const Convex> obstacles_;
};

}  // namespace lumora::engine
