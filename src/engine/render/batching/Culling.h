#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "core/Math.h"

namespace lumora::engine {

/// What a projection can see.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    /// May say yes to a box that lies just outside a corner.
    bool Meets(const Bounds& bounds) const;
    /// The same for the box moved by any share of `offset`.
    bool MeetsSwept(const Bounds& bounds, Vec3 offset) const;
    /// Facing inward.
    std::span<const Vec4> Planes() const { return planes_; }

private:
    std::array<Vec4, 6> planes_;  // facing inward
};

/// The box that holds `bounds` moved by any share of `offset`.
Bounds Swept(const Bounds& bounds, Vec3 offset);

struct Enclosure;

/// What the walls of an enclosure hide from one eye.
class EnclosedSight {
public:
    /// Looks anew, keeping its memory. An eye that stands on one of the faces or openings is told that nothing is
    /// hidden.
    void Aim(const Enclosure& enclosure, Vec3 eye, const Frustum& view);

    /// True when no part of `bounds` can be seen.
    bool Hides(const Bounds& bounds) const;

private:
    Bounds room_;
    bool inside_ = false;
    bool hidesAny_ = true;
    /// What each opening shows: the view, narrowed by planes through the eye and its sides, beyond its own plane.
    std::vector<std::array<Vec4, 11>> openings_;
};

/// Whether the sun, shining along `light`, may reach `bounds`: false only when they lie wholly within an enclosure that
/// shades what is within and out of every beam that comes in through its openings.
bool MaySunReach(const Enclosure& enclosure, Vec3 light, const Bounds& bounds);

/// Whether any of `sights` hides `bounds`.
bool AnyHides(std::span<const EnclosedSight> sights, const Bounds& bounds);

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

/// Full detail, for what lies between `DetailDistance(0)` and `DetailDistance(1)`: every part is there, but curves and
/// bevels are simplified for the nearer of the two. It is baked and drawn like a level of its own.
inline constexpr int NearDetail = CoarsestDetail + 1;

/// `detail`, or `NearDetail` where full detail is `distance` away and that will do.
constexpr int RefinedDetail(int detail, float distance) {
    return detail == 0 && distance >= DetailDistance(0) ? NearDetail : detail;
}

/// The level of detail that a draw has to the passes, which know no `NearDetail`.
constexpr int ReportedDetail(int detail) {
    return detail == NearDetail ? 0 : detail;
}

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
