#pragma once

#include "core/Math.h"

/// From glTF's right-handed space to the game's left-handed one, by mirroring x.
namespace lumora::engine {

inline Vec3 FromGltf(Vec3 v) {
    return {-v.x, v.y, v.z};
}

/// glTF writes a rotation as x, y, z, w.
inline Quat RotationFromGltf(Vec4 q) {
    return glm::normalize(Quat(q.w, q.x, -q.y, -q.z));
}

inline Mat4 FromGltf(const Mat4& matrix) {
    const Mat4 mirror = Compose(Vec3(0), NoRotation, {-1, 1, 1});
    return mirror * matrix * mirror;
}

}  // namespace lumora::engine
