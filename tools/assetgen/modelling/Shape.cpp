/*
 * Edits and bakes lists of painted triangles. Each triangle owns its three corners, so modifiers
 * can change a copy corner by corner, mostly through WithCorners, without disturbing neighbours.
 * The order of the corners and their normals must both tell the same front, so whatever mirrors or
 * flips a shape also swaps two corners. Bake comes last: it merges equal corners and exchanges
 * paints for palette coordinates.
 */
#include "modelling/Shape.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "modelling/Palette.h"

namespace lumora::assetgen {
namespace {

constexpr float SmallestArea = 1e-8f;  ///< Square metres.

/// Along the front of the triangle, twice its area long.
glm::vec3 AreaVector(const Triangle& t) {
    // Clockwise corners in left-handed space give a vector toward the viewer: (0,0,0), (0,1,0),
    // (1,0,0) yield (0,0,-1).
    return glm::cross(t[1].position - t[0].position, t[2].position - t[0].position);
}

Point CenterOf(const Triangle& t) {
    return (t[0].position + t[1].position + t[2].position) / 3.0f;
}

void AddFlat(Shape& shape, Triangle triangle) {
    const glm::vec3 area = AreaVector(triangle);
    // A triangle without area has no direction to normalize.
    if (glm::length(area) < SmallestArea) return;
    for (Corner& corner : triangle) corner.normal = glm::normalize(area);
    shape.AddTriangle(triangle);
}

/// Equal for vectors that differ only by rounding.
std::array<int, 3> Key(const glm::vec3& v) {
    // Steps of 1/4096, about a quarter of a millimetre for positions: 0.1 becomes 410.
    const glm::ivec3 steps = glm::round(v * 4096.0f);
    return {steps.x, steps.y, steps.z};
}

}  // namespace

void Shape::AddFace(const Points& points, const Paint& paint) {
    // A fan around the first point: four points give 0-1-2 and 0-2-3. Fewer than three add
    // nothing.
    for (std::size_t i = 2; i < points.size(); ++i) {
        AddFlat(*this, {{{points[0], {}, paint}, {points[i - 1], {}, paint}, {points[i], {}, paint}}});
    }
}

Shape& Shape::operator+=(const Shape& other) {
    triangles_.insert(triangles_.end(), other.triangles_.begin(), other.triangles_.end());
    return *this;
}

Shape Shape::WithCorners(const std::function<void(Corner&)>& change) const {
    Shape result = *this;
    for (Triangle& triangle : result.triangles_) std::ranges::for_each(triangle, std::cref(change));
    return result;
}

Shape Shape::At(const glm::vec3& offset) const {
    return WithCorners([&](Corner& corner) { corner.position += offset; });
}

Shape Shape::Rotated(const glm::vec3& degrees) const {
    // Each call multiplies on the right, so the turn written last, about z, acts on the points
    // first.
    glm::mat4 matrix = glm::rotate(glm::mat4(1), glm::radians(degrees.y), {0, 1, 0});
    matrix = glm::rotate(matrix, glm::radians(degrees.x), {1, 0, 0});
    return Transformed(glm::rotate(matrix, glm::radians(degrees.z), {0, 0, 1}));
}

Shape Shape::Scaled(const glm::vec3& factors) const {
    return Transformed(glm::scale(glm::mat4(1), factors));
}

Shape Shape::Transformed(const glm::mat4& matrix) const {
    // The inverse transpose keeps normals perpendicular to their faces under uneven scaling. The
    // matrix must be invertible, which rules out a scale factor of 0.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    Shape result = WithCorners([&](Corner& corner) {
        corner.position = matrix * glm::vec4(corner.position, 1);
        corner.normal = glm::normalize(forNormals * corner.normal);
    });
    // The sign matches that of the matrix itself. A mirroring one reverses the corner order, and
    // the swap restores it.
    if (glm::determinant(forNormals) < 0) {
        for (Triangle& triangle : result.triangles_) std::swap(triangle[1], triangle[2]);
    }
    return result;
}

Shape Shape::Repeated(int count, const glm::vec3& step) const {
    Shape result;
    for (int i = 0; i < count; ++i) result += At(step * static_cast<float>(i));
    return result;
}

Shape Shape::Around(int count) const {
    Shape result;
    // Four copies stand at 0, 90, 180 and 270 degrees; the full turn is left out, as it would
    // repeat the first.
    for (int i = 0; i < count; ++i) result += Turned(360.0f * i / count);
    return result;
}

Shape Shape::Deformed(const std::function<Point(Point)>& move) const {
    Shape result;
    for (Triangle triangle : triangles_) {
        for (Corner& corner : triangle) corner.position = move(corner.position);
        // Normals are rebuilt from the moved corners, which undoes earlier smoothing, so Smoothed
        // belongs after this. Triangles that collapse are dropped.
        AddFlat(result, triangle);
    }
    return result;
}

Shape Shape::Painted(const Paint& paint) const {
    return WithCorners([&](Corner& corner) { corner.paint = paint; });
}

Shape Shape::PaintedWhere(const Paint& paint, const std::function<bool(Point, glm::vec3)>& chosen) const {
    Shape result = *this;
    for (Triangle& triangle : result.triangles_) {
        // The normal comes from the corner positions, so smoothing does not affect the choice.
        if (!chosen(CenterOf(triangle), glm::normalize(AreaVector(triangle)))) continue;
        for (Corner& corner : triangle) corner.paint = paint;
    }
    return result;
}

Shape Shape::Shaded(float bottom, float top) const {
    const Extent bounds = Bounds();
    // The floor keeps a flat shape from dividing by zero; it gets `bottom` throughout. With -0.4
    // to 0 over a height of 2, a corner halfway up gets -0.2 added.
    const float height = std::max(bounds.Size().y, 1e-4f);
    return Shaded([&](Point p) { return glm::mix(bottom, top, (p.y - bounds.min.y) / height); });
}

Shape Shape::Shaded(const std::function<float(Point)>& shade) const {
    return WithCorners([&](Corner& corner) { corner.paint.shade += shade(corner.position); });
}

Shape Shape::Smoothed(float creaseDegrees) const {
    // First gathers the distinct normals at each place, then lets each corner sum those close
    // enough to its own. On a box, a crease of 60 degrees changes nothing, while 180 joins all
    // three normals at a corner.
    std::map<std::array<int, 3>, std::vector<glm::vec3>> meeting;
    for (const Triangle& triangle : triangles_) {
        for (const Corner& corner : triangle) {
            // The two halves of a quad count once, or normals would lean along the diagonals.
            std::vector<glm::vec3>& normals = meeting[Key(corner.position)];
            const auto same = [&](const glm::vec3& n) { return glm::dot(n, corner.normal) > 0.9999f; };
            if (std::ranges::none_of(normals, same)) normals.push_back(corner.normal);
        }
    }
    const float leastDot = std::cos(glm::radians(creaseDegrees));
    return WithCorners([&](Corner& corner) {
        glm::vec3 sum(0);
        for (const glm::vec3& normal : meeting[Key(corner.position)]) {
            if (glm::dot(normal, corner.normal) >= leastDot) sum += normal;
        }
        // Opposite normals, as on a two-sided leaf, may cancel out; the corner then keeps its own.
        if (glm::length(sum) > 1e-3f) corner.normal = glm::normalize(sum);
    });
}

Shape Shape::Flipped() const {
    Shape result = WithCorners([](Corner& corner) { corner.normal = -corner.normal; });
    for (Triangle& triangle : result.triangles_) std::swap(triangle[1], triangle[2]);
    return result;
}

Shape Shape::Without(const std::function<bool(Point, glm::vec3)>& hidden) const {
    Shape result = *this;
    std::erase_if(result.triangles_,
                  [&](const Triangle& t) { return hidden(CenterOf(t), glm::normalize(AreaVector(t))); });
    return result;
}

Shape Shape::WithoutFacing(const glm::vec3& direction) const {
    // Lets through a deviation of about 8 degrees.
    return Without([&](Point, glm::vec3 normal) { return glm::dot(normal, direction) > 0.99f; });
}

Shape Shape::Within(Range range) const {
    // Relies on Range running from the farthest to the nearest: a Yard part within Street stays
    // Yard.
    return WithCorners([&](Corner& corner) { corner.range = std::max(corner.range, range); });
}

Shape Shape::Only(Range range) const {
    Shape result = *this;
    // One corner speaks for the triangle, since Within marks all three alike.
    std::erase_if(result.triangles_, [&](const Triangle& t) { return t[0].range != range; });
    return result;
}

Extent Shape::Bounds() const {
    if (Empty()) return {};
    // Starts from a real corner, because starting from zero would stretch the box to the origin.
    Extent bounds{triangles_[0][0].position, triangles_[0][0].position};
    for (const Triangle& triangle : triangles_) {
        for (const Corner& corner : triangle) {
            bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
        }
    }
    return bounds;
}

BakedShape Shape::Bake(Palette& palette) const {
    BakedShape baked;
    std::map<std::array<std::array<int, 3>, 3>, std::uint32_t> known;
    for (const Triangle& triangle : triangles_) {
        for (const Corner& corner : triangle) {
            const glm::vec2 uv = palette.Uv(corner.paint);
            // Corners merge only when position, normal and palette place all agree, so hard edges
            // and paint borders stay sharp. A flat box in one paint bakes to 24 vertices and 36
            // indices. The size offered here is the index that a new vertex is about to get.
            const auto [entry, added] = known.try_emplace({Key(corner.position), Key(corner.normal), Key({uv, 0})},
                                                          static_cast<std::uint32_t>(baked.positions.size()));
            baked.indices.push_back(entry->second);
            if (!added) continue;
            baked.positions.push_back(corner.position);
            baked.normals.push_back(corner.normal);
            baked.uvs.push_back(uv);
        }
    }
    return baked;
}

}  // namespace lumora::assetgen
