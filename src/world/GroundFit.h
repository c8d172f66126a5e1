#pragma once

#include <functional>

#include "core/Math.h"

namespace lumora {

struct GroundedPose {
    Vec3 position{0};
    Quat rotation = NoRotation;
};

/// How a vehicle with these bounds of its own stands at `position` (whose y is ignored) facing along `heading`:
/// tilted with the ground by at most 18 degrees, and with no wheel sunk into it.
GroundedPose FitToGround(const Bounds& vehicle, Vec3 position, Vec3 heading,
                         const std::function<float(Vec3)>& groundHeight);

}  // namespace lumora
