/*
 * Builds roofs from sloping pitches. `PitchPlane` turns a place on a pitch into a point, `Courses`
 * and `Sheets` lay tiles, thatch or metal on it, and `Pitch` puts that covering over a plain slab.
 * The larger roofs are pitches moved out and turned about the y axis, with `Capping` over the
 * ridges and hips. The random numbers of a covering are seeded from the size of its pitch, so
 * equal pitches come out alike.
 */
#include "village/Roofs.h"

#include <algorithm>
#include <cmath>

#include "core/Random.h"

namespace lumora::assetgen {
namespace {

constexpr float BoardHeight = 0.16f;

/// The plane of a pitch, on which its covering is laid out.
struct PitchPlane {
    float eaveWidth;
    float topWidth;
    float run;
    float rise;

    /// `up` runs from 0 at the eave to 1 at the top; x is held within the pitch.
    Point At(float x, float up, float lift = 0) const {
        // Holding x within the half width lets a caller pass too wide an x and get the sloping
        // edge. Where `topWidth` is 0, the top corners fall together and the pitch is a triangle.
        // Neither width may be negative, as `std::clamp` needs its bounds in order.
        const float half = glm::mix(eaveWidth, topWidth, up) / 2;
        return {std::clamp(x, -half, half), rise * up + lift, run * (up - 1)};
    }

    /// The piece between two x and two heights, with its lower edge raised by `lift`.
    Shape Patch(glm::vec2 x, glm::vec2 up, float lift, const Paint& paint) const {
        return Face({At(x[0], up[0], lift), At(x[0], up[1]), At(x[1], up[1]), At(x[1], up[0], lift)}, paint);
    }

    Shape Whole(const Paint& paint) const { return Patch({-eaveWidth, eaveWidth}, {0, 1}, 0, paint); }
    float Length() const { return std::hypot(run, rise); }
};

/// Overlapping courses, each broken into staggered runs that have weathered differently.
Shape Courses(const PitchPlane& plane, float spacing, float lift, const Paint& paint, Random& random) {
    // The granary's slope of about 2.95, at the thatch spacing of 0.9, gives 3 courses.
    const int courses = std::clamp(static_cast<int>(std::lround(plane.Length() / spacing)), 2, 7);
    const float runLength = std::max(1.9f, plane.eaveWidth / 4);
    Shape shape = plane.Whole(paint.Shaded(-1)).At(0, -0.02f, 0);
    for (int i = 0; i < courses; ++i) {
        const glm::vec2 up = glm::vec2(i, i + 1) / static_cast<float>(courses);
        const float half = plane.At(plane.eaveWidth, up[0]).x;
        const float topHalf = plane.At(plane.eaveWidth, up[1]).x;
        for (float x = -half; x < half;) {
            // Where the pitch narrows, the first run is measured from the top corner, so that its
            // upper edge has some width. A run that would end less than 0.3 short of the other top
            // corner goes on to the edge instead, which avoids slivers and ends the loop.
            float next = std::max(x, -topHalf) + runLength * random.Range(0.5f, 1.4f);
            if (next > topHalf - 0.3f) next = half;
            const float weathering = random.Range(-0.13f, 0.13f);
            // Only the lower edge is lifted, so a course laps over the top of the one below. The
            // lower edge gets the light shade and the upper edge the dark one, as if shadowed by
            // the next course.
            shape += plane.Patch({x, next}, up, lift, paint.Shaded(weathering)).Shaded([&](Point p) {
                return p.z < plane.At(0, up[1]).z - 0.01f ? 0.2f : -0.3f;
            });
            x = next;
        }
    }
    return shape;
}

/// Ribbed metal that darkens toward the eave.
Shape Sheets(const PitchPlane& plane, const Paint& paint, Random& random) {
    // The count is rounded and the width refitted to it: an eave of 3.3 gets 7 ribs of about 0.47.
    // The ribs are flat, and show by the jump in shade from -0.25 to 0.2 between neighbours.
    const int ribs = static_cast<int>(std::lround(plane.eaveWidth / 0.45f));
    const float width = plane.eaveWidth / ribs;
    Shape shape;
    for (int i = 0; i < ribs; ++i) {
        const float x = i * width - plane.eaveWidth / 2;
        const float weathering = random.Range(-0.1f, 0.1f);
        shape += plane.Patch({x, x + width}, {0, 1}, 0, paint.Shaded(weathering)).Shaded([&](Point p) {
            return 0.2f - 0.45f * (p.x - x) / width;
        });
    }
    return shape.Shaded(-0.15f, 0.1f);
}

Shape Capping(const Point& from, const Point& to, const Roofing& roofing) {
    const Point lift(0, 0.05f, 0);
    const Paint paint = roofing.paint.Shaded(roofing.kind == Roofing::Kind::Thatch ? -0.6f : 0.4f);
    return Beam(from + lift, to + lift, {0.2f, 0.14f}, paint)
        .Without([](Point, glm::vec3 normal) { return normal.y < -0.7f; })
        .Within(Range::Street);
}

Shape Covering(const PitchPlane& plane, const Roofing& roofing) {
    Random random(std::lround(plane.eaveWidth * 131 + plane.run * 977));
    if (roofing.kind == Roofing::Kind::Sheets) return Sheets(plane, roofing.paint, random);
    if (roofing.kind == Roofing::Kind::Thatch) return Courses(plane, 0.9f, 0.14f, roofing.paint, random);
    return Courses(plane, 0.55f, 0.07f, roofing.paint, random);
}

}  // namespace

Shape Pitch(float eaveWidth, float topWidth, float run, float rise, const Roofing& roofing) {
    const PitchPlane plane{eaveWidth, topWidth, run, rise};
    // The layers keep separate heights so that they don't flicker: the covering at 0, the dark bed
    // of tiles or thatch at -0.02, this slab at -0.05 and the underside at -0.06. The slab is
    // given no range, so the roof still stands when the finer layers are no longer drawn.
    const Shape fromAfar = plane.Whole(roofing.paint).Shaded(-0.25f, -0.05f).At(0, -0.05f, 0);
    const Shape underside = plane.Whole(Paints::Cream).Flipped().At(0, -0.06f, 0);
    const Shape fascia = Panel(eaveWidth, BoardHeight, roofing.trim).TwoSided().At(0, 0.02f - BoardHeight / 2, -run);
    return fromAfar + (underside + fascia + Covering(plane, roofing)).Within(Range::Street);
}

Shape LeanTo(float width, float run, float rise, const Roofing& roofing) {
    const Shape board = Beam({width / 2, -0.01f, -run}, {width / 2, rise - 0.01f, 0}, {0.09f, 0.22f}, roofing.trim);
    return Pitch(width, width, run, rise, roofing) + board.BothSides().Within(Range::Street);
}

Shape GableRoof(const glm::vec2& plan, float rise, const Roofing& roofing) {
    const float end = plan.x / 2 + 0.08f;
    return LeanTo(plan.x, plan.y / 2, rise, roofing).Around(2) + Capping({-end, rise, 0}, {end, rise, 0}, roofing);
}

Shape SkirtRoof(const glm::vec2& plan, const glm::vec2& top, float rise, const Roofing& roofing) {
    // Front and back take their run from the depths, the sides from the widths. A plan of 12.8 by
    // 7.6 with a ridge of 6.5 gives 3.8 for front and back and 3.15 for the sides.
    const glm::vec2 run = (plan - top) / 2.0f;
    const Shape front = Pitch(plan.x, top.x, run.y, rise, roofing).At(0, 0, -top.y / 2);
    const Shape side = Pitch(plan.y, top.y, run.x, rise, roofing).At(0, 0, -top.x / 2).Turned(90);
    const Shape hip = Capping({plan.x / 2, 0, -plan.y / 2}, {top.x / 2, rise, -top.y / 2}, roofing);
    return (front + side + hip.BothSides()).Around(2);
}

Shape HipRoof(const glm::vec2& plan, float ridge, float rise, const Roofing& roofing) {
    const Shape pitches = SkirtRoof(plan, {ridge, 0}, rise, roofing);
    // A roof that ends in a point has no ridge to cap and no ends for horns.
    if (ridge <= 0) return pitches;
    const float end = ridge / 2;
    const Shape horn = Limb({{end - 0.15f, rise + 0.05f, 0}, 0.17f}, {{end + 0.3f, rise + 0.48f, 0}, 0}, 4,
                            roofing.paint.Shaded(0.4f), Ends::Open);
    return pitches + Capping({-end, rise, 0}, {end, rise, 0}, roofing) + horn.BothSides().Within(Range::Street);
}

}  // namespace lumora::assetgen
