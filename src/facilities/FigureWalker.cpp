/*
 * Finds the floor height under a walking figure and turns it by degrees.
 */
#include "facilities/FigureWalker.h"

#include "region/FacilityLayout.h"
#include "world/Ground.h"

namespace lumora {

float IntruderFloorHeight(const Ground& ground, Vec3 position) {
    constexpr float DoorstepHeight = 0.12f;
    const float x = position.x;
    const float z = position.z;
    // At z = 5 the kitchen floor begins and the doorstep ends, so the two boxes never overlap.
    if (x > -21.9f && x < 1.9f && z >= 5 && z < 31) return FacilityLayout::RuloFloorY;
    if (x > -16.2f && x < -9.8f && z > 3.55f && z < 5) return DoorstepHeight;
    return ground.GroundHeight(position) + 0.02f;
}

void TurnToward(engine::Node& figure, Vec3 direction, float weight) {
    constexpr float Aligned = 1e-7f;  // easing never quite arrives, and would move the figure for ever
    const Quat facing = Yaw(YawOf(direction));
    // A quaternion and its negative are the same rotation, hence the absolute value.
    const bool arrived = std::abs(glm::dot(figure.Rotation(), facing)) >= 1 - Aligned;
    figure.SetRotation(arrived ? facing : Slerp(figure.Rotation(), facing, weight));
}

}  // namespace lumora
