#pragma once

#include "core/Math.h"

namespace lumora {

namespace engine {
class Node;
}

/// Two-bone inverse kinematics in world space: turns `upper` and `lower` until `hand` is as near `target` as the arm
/// reaches without locking straight, with the elbow bent toward `elbowHint`.
void SolveArm(engine::Node& upper, engine::Node& lower, const engine::Node& hand, Vec3 target, Vec3 elbowHint);

}  // namespace lumora
