#include "core/Reach.h"

namespace lumora::reach {

Bounds SliceBetween(const std::array<Vec3, 3>& corners, const std::array<float, 3>& heights, float low, float high) {
    Bounds slice;
    for (int i = 0; i < 3; ++i) {
        const int next = (i + 1) % 3;
        const float from = heights[i], to = heights[next];
        if (from >= low && from <= high) slice.Include(corners[i]);
        // Where the edge crosses either height, the cut polygon has a corner.
        for (const float height : {low, high}) {
            if ((from - height) * (to - height) < 0)
                slice.Include(glm::mix(corners[i], corners[next], (height - from) / (to - from)));
        }
    }
    return slice;
}

}  // namespace lumora::reach
