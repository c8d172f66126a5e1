#pragma once

#include "core/Math.h"

namespace lumora {

inline constexpr float VanWheelbase = 3;  ///< Metres.

/// The angle of the van's front wheels for a steering input of -1..1. The lock narrows with the speed (m/s), so that
/// the tyres keep their grip. An argument that is not finite counts as 0.
inline float SteeringAngleDegrees(float speed, float steering) {
    constexpr float MaxLateralAcceleration = 7.5f;  // m/s²
    constexpr float FullLock = 32;
    if (!std::isfinite(steering)) return 0;
    const float squaredSpeed = std::isfinite(speed) ? std::max(1.f, speed * speed) : 1;
    const float lock = std::min(FullLock, Degrees(std::atan(VanWheelbase * MaxLateralAcceleration / squaredSpeed)));
    return lock * Clamp(steering, -1, 1);
}

}  // namespace lumora
