#pragma once

#include <array>
#include <optional>

#include "core/Math.h"

namespace lumora::engine {

/// What a projection can see.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    /// May say yes to a box that lies just outside a corner.
    bool Meets(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes_;  // facing inward
};

/// Detail 0 is everything. Each further level serves from twice as far away as the one before.
inline constexpr int CoarsestDetail = 6;

/// The distance from which a level of detail serves, which is also the width of the cells that are merged for it.
constexpr float DetailDistance(int detail) {
    return static_cast<float>(16 << detail);
}

/// The size of a pixel one metre away, at 720 rows and 70 degrees. Detail does not follow the window's size, so
/// neither does the number of draws.
inline constexpr float PixelAngle = 1 / 512.f;

/// The metres that a pixel covers at a level of detail; 0 for full detail. The first level, where a loss would be
/// noticed, is made for its nearest use, and the others for the middle of theirs.
constexpr float DetailPixelSize(int detail) {
    return DetailDistance(detail) * PixelAngle * static_cast<float>(std::min(detail, 2));
}

int DetailAt(float distance);

/// The point of view for which things are picked.
struct Sight {
    Vec3 eye;
    Frustum view;
    /// For an orthographic view: the distance at which perspective would show things as large.
    std::optional<float> uniformDistance;
    float leastDistance = 0;  ///< Nearer things get no more detail than they would here.

    float DistanceTo(const Bounds& bounds) const { return Distance(eye, bounds.ClosestPoint(eye)); }
    /// The distance that decides how much detail is needed.
    float ApparentDistance(const Bounds& bounds) const {
        return std::max(uniformDistance ? *uniformDistance : DistanceTo(bounds), leastDistance);
    }
};

}  // namespace lumora::engine
