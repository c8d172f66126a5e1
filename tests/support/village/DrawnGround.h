#pragma once

#include <unordered_map>
#include <vector>

#include "core/Math.h"

namespace lumora::engine {
class Node;
}

namespace lumora::test {

/// The ground as it is drawn: the triangles of the land and of the rice fields and their dikes, seen from above.
class DrawnGround {
public:
    explicit DrawnGround(const engine::Node& root);

    struct Top {
        float height = -Infinity;
        bool field = false;  ///< A rice field or a dike is drawn highest there.
    };

    /// The highest drawn surface straight above or below the point.
    Top At(float x, float z) const;

private:
    struct Triangle {
        std::array<Vec3, 3> corners;
        bool field = false;
    };

    std::vector<Triangle> triangles_;
    std::unordered_map<std::int64_t, std::vector<std::uint32_t>> cells_;  // by square of the ground
};

}  // namespace lumora::test
