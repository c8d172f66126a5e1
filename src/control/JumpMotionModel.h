#pragma once

namespace lumora {

/// The owner's vertical motion: pressed onto the ground, jumping or falling. It knows nothing of the world.
class JumpMotionModel {
public:
    static constexpr float JumpHeight = 1.2f;       ///< Metres.
    static constexpr float Gravity = 22;            ///< m/s².
    static constexpr float GroundStickSpeed = 2;    ///< m/s downward, to stay on slopes and steps.
    static constexpr float TerminalFallSpeed = 40;  ///< m/s.

    /// m/s, up positive.
    float VerticalSpeed() const { return verticalSpeed_; }
    bool Airborne() const { return airborne_; }

    bool CanStart(bool grounded) const { return grounded && !airborne_; }
    bool TryStart(bool grounded);
    /// Returns the metres to rise in this step.
    float Advance(float dt, bool grounded);
    /// Takes in what the step's move ran into.
    void ResolveContacts(bool grounded, bool ceiling);
    void Reset() { *this = {}; }

private:
    float verticalSpeed_ = -GroundStickSpeed;
    bool airborne_ = false;
};

}  // namespace lumora
