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

void BandedBody::Include(const std::array<Vec3, 3>& corners, const std::array<float, 3>& heights) {
    lower_.Include(SliceBetween(corners, heights, -Infinity, OverTheOwner));
    lowerAboveKnee_.Include(SliceBetween(corners, heights, KneeHeight, OverTheOwner));
    upper_.Include(SliceBetween(corners, heights, OverTheOwner, Headroom));
}

std::vector<Bounds> BandedBody::Boxes() const {
    std::vector<Bounds> boxes;
    for (const Bounds& band : {lower_, upper_}) {
        if (!band.Empty()) boxes.push_back(band);
    }
    return boxes;
}

std::optional<Vec3> BandedBody::Middle() const {
    if (!lowerAboveKnee_.Empty()) return lowerAboveKnee_.Center();
    if (!upper_.Empty()) return upper_.Center();
    return std::nullopt;
}

}  // namespace lumora::reach
