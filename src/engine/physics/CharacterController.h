#pragma once

#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Collider.h"

#include <optional>

namespace lumora::engine {

/// An upright capsule that moves its node without passing through anything, and that queries hit like any other.
/// It knows no gravity: the caller presses it down. Its node may also be placed directly at any time.
class CharacterController final : public CapsuleCollider {
public:
    using CapsuleCollider::CapsuleCollider;

    /// Steps out of whatever it stands in, then moves as far as it can, sliding along walls and climbing steps and
    /// ramps without losing any of the horizontal part. Out of what it stands in it steps toward the side it came
    /// from: where it last stood in nothing, if that is near. Does nothing while disabled.
    CollisionFlags Move(Vec3 motion);

    /// Whether the last move ended on something.
    bool IsGrounded() const { return grounded_; }

    float stepOffset = 0.3f;  ///< Highest ledge walked over without a jump (metres).
    float slopeLimit = 45;    ///< Steepest ramp that it climbs (degrees).
    float skinWidth = 0.08f;  ///< The gap it keeps to everything, the ground included (metres).

private:
    bool grounded_ = false;
    /// Where its node last stood in nothing at the start of a move, and how thick it was then.
    struct Footing {
        Vec3 at;
        float radius;
    };
    std::optional<Footing> footing_;
};

}  // namespace lumora::engine
