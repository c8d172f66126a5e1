/*
 * Builds shapes as functions from a point to a distance, each with a box that tells a painter
 * where to look. The basic shapes make such a function, and the transforms and operators wrap
 * copies of earlier ones, so a result does not depend on the figures it came from. Each layer adds
 * a call for every point measured. The box may be too large but must not be too small, or the
 * shape is cut off.
 */
#include "pictures/Figure.h"

#include "core/Random.h"

namespace lumora::assetgen::pictures {
namespace {

constexpr int CurveSegments = 20;

// Boxes the points alone, of which there must be at least one; a shape that reaches beyond them
// has to be grown afterwards, as Line does.
Figure Around(const std::vector<Vec2>& points, std::function<float(Vec2)> distance) {
    Figure figure{std::move(distance), points.front(), points.front()};
    for (const Vec2 point : points) {
        figure.low = glm::min(figure.low, point);
        figure.high = glm::max(figure.high, point);
    }
    return figure;
}

// Compares squares and takes one root at the end. A path needs two points to have a segment to
// measure.
float DistanceToPath(Vec2 point, const std::vector<Vec2>& path) {
    float nearest = Infinity;
    for (std::size_t i = 1; i < path.size(); ++i) {
        nearest = std::min(nearest, LengthSquared(point - ClosestPointOnSegment(point, path[i - 1], path[i])));
    }
    return std::sqrt(nearest);
}

// Counts the edges crossed by a ray to the right; an odd number means inside. The loop must end
// with its first point again.
bool Encloses(const std::vector<Vec2>& loop, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 1; i < loop.size(); ++i) {
        const Vec2 a = loop[i - 1];
        const Vec2 b = loop[i];
        // Skips edges that lie wholly above or below the ray. Level edges go too, which keeps the
        // division below from dividing by zero.
        if ((a.y > point.y) == (b.y > point.y)) continue;
        if (point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
    }
    return inside;
}

// Blends neighbouring controls until one point is left. The list is taken by value because it is
// overwritten; going upward, each step still reads an unblended neighbour.
Vec2 BezierPoint(std::vector<Vec2> controls, float t) {
    for (; controls.size() > 1; controls.pop_back()) {
        for (std::size_t i = 1; i < controls.size(); ++i) controls[i - 1] = Lerp(controls[i - 1], controls[i], t);
    }
    return controls.front();
}

}  // namespace

Figure Figure::Moved(Vec2 offset) const {
    // Shifting the question back by the offset is the same as moving the shape forward.
    return {[inner = distance, offset](Vec2 p) { return inner(p - offset); }, low + offset, high + offset};
}

Figure Figure::Placed(Vec2 position, float degrees) const {
    const glm::mat2 turn(Polar(1, degrees), Polar(1, degrees + 90));
    // The new box surrounds the turned old box, not the shape itself, so it can be loose: a 10 by
    // 10 box turned by 45 degrees becomes 14.1 wide.
    const std::vector corners{turn * low, turn * high, turn * Vec2(low.x, high.y), turn * Vec2(high.x, low.y)};
    // Multiplying from the left applies the transpose, which for a rotation is the inverse.
    return Around(corners, [inner = distance, turn](Vec2 p) { return inner(p * turn); }).Moved(position);
}

Figure Figure::Grown(float margin) const {
    return {[inner = distance, margin](Vec2 p) { return inner(p) - margin; }, low - margin, high + margin};
}

Figure Figure::Outline(float width) const {
    // Dropping the sign leaves zero only on the edge; growing then gives the line half its width
    // on either side.
    return Figure{[inner = distance](Vec2 p) { return std::abs(inner(p)); }, low, high}.Grown(width / 2);
}

Figure Figure::Roughened(float depth, float length) const {
    const auto rough = [inner = distance, depth, length](Vec2 p) {
        return inner(p) + depth * (2 * PerlinNoise(p.x / length, p.y / length) - 1);
    };
    return {rough, low - depth, high + depth};
}

Figure operator+(const Figure& a, const Figure& b) {
    return {[a, b](Vec2 p) { return std::min(a.distance(p), b.distance(p)); }, glm::min(a.low, b.low),
            glm::max(a.high, b.high)};
}

Figure operator-(const Figure& a, const Figure& b) {
    // Taking something away cannot enlarge the shape, so the box of `a` still holds.
    return {[a, b](Vec2 p) { return std::max(a.distance(p), -b.distance(p)); }, a.low, a.high};
}

Figure operator&(const Figure& a, const Figure& b) {
    return {[a, b](Vec2 p) { return std::max(a.distance(p), b.distance(p)); }, glm::max(a.low, b.low),
            glm::min(a.high, b.high)};
}

Vec2 Polar(float radius, float degrees) {
    return radius * Vec2(std::cos(Radians(degrees)), std::sin(Radians(degrees)));
}

Figure Disc(Vec2 center, float radius) {
    return Figure{[center](Vec2 p) { return Distance(p, center); }, center, center}.Grown(radius);
}

Figure Oval(Vec2 center, Vec2 radii) {
    const auto distance = [radii](Vec2 p) {
        // Scales the plain oval equation by its slope to approximate a distance. With radii 64 and
        // 59, the point (74, 0) gives 10. At the centre this would be zero over zero, hence the
        // separate answer.
        const float reach = Length(p / radii);
        return reach < 1e-4f ? -std::min(radii.x, radii.y) : reach * (reach - 1) / Length(p / (radii * radii));
    };
    return Figure{distance, -radii, radii}.Moved(center);
}

Figure Box(Vec2 low, Vec2 high, float cornerRadius) {
    // Measures to a core shrunk by the corner radius and then takes the radius off again, which
    // rounds the corners. The radius must not exceed half the shorter side.
    const auto distance = [center = (low + high) / 2.f, core = (high - low) / 2.f - cornerRadius,
                           cornerRadius](Vec2 p) {
        const Vec2 beyond = glm::abs(p - center) - core;
        return Length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - cornerRadius;
    };
    return {distance, low, high};
}

Figure Polygon(std::vector<Vec2> corners) {
    // Repeats the first corner, since both helpers walk from point to point and would miss the
    // closing edge.
    corners.push_back(corners.front());
    return Around(corners, [corners](Vec2 p) { return DistanceToPath(p, corners) * (Encloses(corners, p) ? -1 : 1); });
}

Figure Line(std::vector<Vec2> points, float width) {
    return Around(points, [points](Vec2 p) { return DistanceToPath(p, points); }).Grown(width / 2);
}

Figure Curve(const std::vector<Vec2>& controls, float width) {
    std::vector<Vec2> points;
    // The counter is a float so that the division keeps its fraction; it ends at exactly 1, on the
    // last control.
    for (float i = 0; i <= CurveSegments; ++i) points.push_back(BezierPoint(controls, i / CurveSegments));
    return Line(std::move(points), width);
}

Figure Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, float width) {
    std::vector<Vec2> points;
    for (float i = 0; i <= CurveSegments; ++i) {
        // A `toDegrees` below `fromDegrees` simply runs the arc the other way.
        points.push_back(center + Polar(radius, Lerp(fromDegrees, toDegrees, i / CurveSegments)));
    }
    return Line(std::move(points), width);
}

Figure Leaf(float length, float width) {
    // Two equal circles overlap to form the leaf. For 24 by 12 the radius is 720 / 48 = 15 and the
    // centre lies 9 off the axis; the tip (12, 0) is then exactly 15 away. The width must not be
    // zero.
    const float radius = (length * length + width * width) / (4 * width);
    const Vec2 center{0, radius - width / 2};
    const Vec2 half{length / 2, width / 2};
    return {[center, radius](Vec2 p) { return Length(glm::abs(p) + center) - radius; }, -half, half};
}

}  // namespace lumora::assetgen::pictures
