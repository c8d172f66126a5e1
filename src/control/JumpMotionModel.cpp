/*
 * Computes the owner's vertical speed and the rise per step; the caller moves him by that rise and
 * then reports through ResolveContacts what he touched.
 */
#include "control/JumpMotionModel.h"

#include <algorithm>
#include <cmath>

namespace lumora {

bool JumpMotionModel::TryStart(bool grounded) {
    if (!CanStart(grounded)) return false;
    airborne_ = true;
    // The launch speed that just reaches the jump height against gravity: the root of 2 * 22 * 1.2
    // is about 7.27 m/s.
    verticalSpeed_ = std::sqrt(2 * Gravity * JumpHeight);
    return true;
}

float JumpMotionModel::Advance(float dt, bool grounded) {
    // A zero, negative or non-finite step changes nothing, so a bad frame time cannot spoil the
    // speed.
    if (!std::isfinite(dt) || dt <= 0) return 0;
    if (grounded && !airborne_) {
        verticalSpeed_ = -GroundStickSpeed;
        return verticalSpeed_ * dt;
    }
    // Also covers walking off an edge, where no jump was started.
    airborne_ = true;
    const float before = verticalSpeed_;
    verticalSpeed_ = std::max(-TerminalFallSpeed, before - Gravity * dt);
    // The mean of the old and new speed, which is exact under constant gravity and keeps the jump
    // height independent of the frame rate.
    return (before + verticalSpeed_) / 2 * dt;
}

void JumpMotionModel::ResolveContacts(bool grounded, bool ceiling) {
    if (ceiling && verticalSpeed_ > 0) verticalSpeed_ = 0;
    // Ground contact while still rising is ignored; otherwise the first step of a jump could end
    // it.
    if (grounded && verticalSpeed_ <= 0) Reset();
}

}  // namespace lumora
