/*
 * Integrates stick and brakes into a signed speed and a heading. Step moves the steering first,
 * then brakes, coasts or applies throttle, and finally turns by the mean of the old and new speed.
 * A change of direction goes through rest, where the new direction has to be held for a moment.
 * The speed assumes a free road until ConstrainSpeed corrects it after the move.
 */
#include "control/VehicleDriveModel.h"

#include <utility>

namespace lumora {
namespace {

constexpr float RestThreshold = 0.035f;  // m/s
constexpr float MovementEpsilon = 0.000001f;
constexpr float InputThreshold = 0.04f;
constexpr float LongestStep = 0.05f;  // seconds

// m/s²
constexpr float HandbrakeDeceleration = 12;
constexpr float RoadRollingLoss = 1.05f;
constexpr float OffRoadRollingLoss = 2.25f;
constexpr float OffRoadThrottleLoss = 5;
constexpr float OffRoadPull = 1.4f;

constexpr float SteerRate = 2.8f;  // per second
constexpr float CentringRate = 3.8f;
constexpr float BlockedFraction = 0.08f;

float FiniteOrZero(float value) {
    return std::isfinite(value) ? value : 0;
}

// An infinite or NaN axis counts as centred, not as full deflection. Values past the threshold are
// not rescaled: 0.05 stays 0.05.
float ReadAxis(float value) {
    const float axis = Clamp(FiniteOrZero(value), -1, 1);
    return std::abs(axis) < InputThreshold ? 0 : axis;
}

}  // namespace

float VehicleDriveModel::SteeringAngleDegrees(float speed, float normalizedSteering) {
    // Without the qualifier this member would call itself.
    return lumora::SteeringAngleDegrees(speed, normalizedSteering);
}

void VehicleDriveModel::Step(Vec2 input, bool brake, bool handbrake, bool offRoad, float dt) {
    if (!std::isfinite(dt) || dt <= 0) return;
    dt = std::min(dt, LongestStep);
    const float speedBefore = speed_;
    const float throttle = ReadAxis(input.y);

    Steer(ReadAxis(input.x), dt);
    if (std::abs(speed_) <= MovementEpsilon) speed_ = 0;

    braking_ = brake || handbrake;
    if (braking_) {
        Slow(handbrake ? HandbrakeDeceleration : BrakeDeceleration, dt);
    } else if (throttle == 0) {
        Slow(offRoad ? OffRoadRollingLoss : RoadRollingLoss, dt);
    } else {
        Throttle(throttle, offRoad, dt);
    }

    // Comes on top of the loss already applied. At 14 m/s off the road under full throttle, a step
    // of 0.02 s gives 13.9 and then 13.872.
    if (offRoad && speed_ > OffRoadLimit) speed_ = MoveTowards(speed_, OffRoadLimit, OffRoadPull * dt);
    speed_ = Clamp(speed_, -ReverseLimit, ForwardLimit);
    Turn((speedBefore + speed_) / 2, dt);
}

void VehicleDriveModel::Steer(float target, float dt) {
    // Full lock takes about 0.36 s from the centre and 0.26 s back. Steering across to the other
    // side uses the slower rate.
    steering_ = MoveTowards(steering_, target, (target == 0 ? CentringRate : SteerRate) * dt);
}

void VehicleDriveModel::Slow(float deceleration, float dt) {
    speed_ = MoveTowards(speed_, 0, deceleration * dt);
    if (std::abs(speed_) <= RestThreshold) speed_ = 0;
    pendingDirection_ = 0;
    neutralHeld_ = 0;
}

void VehicleDriveModel::Throttle(float throttle, bool offRoad, float dt) {
    const int direction = throttle > 0 ? 1 : -1;
    if (Gear() == -direction) {
        braking_ = true;
        Slow(BrakeDeceleration * std::abs(throttle), dt);
        // Set after Slow, which clears it. The wait at rest then begins with the next step.
        if (speed_ == 0) pendingDirection_ = direction;
        return;
    }
    if (speed_ == 0 && WaitsInNeutral(direction, dt)) return;

    const float target = direction < 0 ? -ReverseLimit : offRoad ? OffRoadLimit : ForwardLimit;
    const float rate = offRoad && speed_ > OffRoadLimit ? OffRoadThrottleLoss : Acceleration * std::abs(throttle);
    speed_ = MoveTowards(speed_, target, rate * dt);
    previousDirection_ = direction;
    pendingDirection_ = 0;
    neutralHeld_ = 0;
}

bool VehicleDriveModel::WaitsInNeutral(int direction, float dt) {
    const int engaged = previousDirection_ != 0 ? previousDirection_ : 1;
    // Moving off again in the last driven direction needs no wait, and a fresh model counts as
    // having driven forward.
    if (pendingDirection_ == 0 && direction == engaged) return false;
    // Swapping direction during the wait restarts it. With steps of 0.02 s the van moves off on
    // the thirteenth, at 0.26 s.
    if (std::exchange(pendingDirection_, direction) != direction) neutralHeld_ = 0;
    neutralHeld_ += dt;
    return neutralHeld_ < NeutralDelay;
}

void VehicleDriveModel::Turn(float meanSpeed, float dt) {
    if (std::abs(meanSpeed) <= RestThreshold) return;
    const float wheelAngle = Radians(SteeringAngleDegrees(meanSpeed, steering_));
    RestoreHeading(heading_ + Degrees(dt * meanSpeed / Wheelbase * std::tan(wheelAngle)));
}

void VehicleDriveModel::ConstrainSpeed(float actualFraction) {
    // Half the way free turns 10 m/s into 5; a share of 0.08 or less, or one that is not finite,
    // stops the van.
    speed_ *= FiniteOrZero(actualFraction) <= BlockedFraction ? 0 : std::min(actualFraction, 1.f);
    if (std::abs(speed_) <= MovementEpsilon) speed_ = 0;
}

void VehicleDriveModel::RestoreHeading(float heading) {
    if (std::isfinite(heading)) heading_ = Repeat(heading, 360);
}

void VehicleDriveModel::Stop() {
    const float heading = heading_;
    *this = {};
    heading_ = heading;
}

void VehicleDriveModel::Reset(float heading) {
    Stop();
    RestoreHeading(heading);
}

}  // namespace lumora
