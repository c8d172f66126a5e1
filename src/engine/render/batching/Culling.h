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

/// The metres that a pixel covers where a level of detail begins; 0 for full detail.
constexpr float DetailPixelSize(int detail) {
    return detail == 0 ? 0 : DetailDistance(detail) * PixelAngle;
}

int DetailAt(float distance);

/// The point of view for which things are picked.
struct Sight {
    Vec3 eye;
    Frustum view;
    std::optional<Frustum> shadow;
    /// For an orthographic view: the distance at which perspective would show things as large.
    std::optional<float> uniformDistance;

    bool Needs(const Bounds& bounds) const { return view.Meets(bounds) || (shadow && shadow->Meets(bounds)); }
    float DistanceTo(const Bounds& bounds) const { return Distance(eye, bounds.ClosestPoint(eye)); }
    /// The distance that decides how much detail is needed.
    float ApparentDistance(const Bounds& bounds) const {
        return uniformDistance ? *uniformDistance : DistanceTo(bounds);
    }
};

}  // namespace lumora::engine
