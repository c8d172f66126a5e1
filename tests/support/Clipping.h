#pragma once

#include <vector>

#include "core/Math.h"

namespace lumora::test {

/// What of the polygon lies within `half` of the middle, in the same space: clipped plane by plane.
inline std::vector<Vec3> ClippedToBox(std::vector<Vec3> polygon, Vec3 half) {
    for (int axis = 0; axis < 3 && !polygon.empty(); ++axis) {
        for (const float side : {-1.f, 1.f}) {
            std::vector<Vec3> kept;
            for (std::size_t j = 0; j < polygon.size(); ++j) {
                const Vec3 a = polygon[j], b = polygon[(j + 1) % polygon.size()];
                const float da = half[axis] - side * a[axis], db = half[axis] - side * b[axis];
                if (da >= 0) kept.push_back(a);
                if ((da >= 0) != (db >= 0)) kept.push_back(a + (b - a) * (da / (da - db)));
            }
            polygon = std::move(kept);
            if (polygon.empty()) break;
        }
    }
    return polygon;
}

}  // namespace lumora::test
