/*
 * Converts vectors between glm and Bullet component by component, for code that uses both.
 */
#pragma once

#include <LinearMath/btVector3.h>

#include <glm/glm.hpp>

namespace lumora::engine {

inline btVector3 ToBullet(const glm::dvec3& v) {
    return {v.x, v.y, v.z};
}

inline glm::dvec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

}  // namespace lumora::engine
