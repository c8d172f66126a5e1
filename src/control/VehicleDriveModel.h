#pragma once

#include "facilities/VanSteering.h"

namespace lumora {

/// Turns the driver's inputs into the van's speed and heading. It knows nothing of the world: whoever moves the van
/// reports back how much of the way was free.
class VehicleDriveModel {
public:
    static constexpr float ForwardLimit = 14;  ///< m/s.
    static constexpr float ReverseLimit = 4.5f;
    static constexpr float OffRoadLimit = 8;
    static constexpr float Wheelbase = VanWheelbase;
    static constexpr float Acceleration = 3.8f;  ///< m/s² at full throttle.
    static constexpr float BrakeDeceleration = 9;
    static constexpr float NeutralDelay =
        0.25f;  ///< Seconds for which a new direction is held at rest before moving off.

    /// The front wheels' angle. It narrows with speed, so that no turn is sharper than tyres could hold.
    static float SteeringAngleDegrees(float speed, float normalizedSteering);

    /// m/s along the heading; negative in reverse.
    float Speed() const { return speed_; }
    /// -1 (full left) to 1.
    float Steering() const { return steering_; }
    /// Degrees, 0..360.
    float Heading() const { return heading_; }
    /// A brake is held, or the throttle points against the motion.
    bool Braking() const { return braking_; }
    /// 1 forward, 0 at rest, -1 in reverse.
    int Gear() const { return (speed_ > 0) - (speed_ < 0); }

    /// `input` is steering in x and throttle in y. One step covers at most 0.05 s.
    void Step(Vec2 input, bool brake, bool handbrake, bool offRoad, float dt);
    /// Scales the speed by the share of the last move that was free.
    void ConstrainSpeed(float actualFraction);
    void RestoreHeading(float heading);
    /// Comes to rest at once and forgets the direction last driven; the heading stays.
    void Stop();
    void Reset(float heading);

private:
    void Steer(float target, float dt);
    /// Loses speed toward rest, where no direction is waiting.
    void Slow(float deceleration, float dt);
    void Throttle(float throttle, bool offRoad, float dt);
    bool WaitsInNeutral(int direction, float dt);
    void Turn(float meanSpeed, float dt);

    float speed_ = 0;
    float steering_ = 0;
    float heading_ = 0;
    bool braking_ = false;
    int previousDirection_ = 0;  // last driven under throttle; 0 before any
    int pendingDirection_ = 0;   // asked for at rest
    float neutralHeld_ = 0;      // seconds for which it has been
};

}  // namespace lumora
