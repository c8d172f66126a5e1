#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "modelling/Paint.h"

namespace lumora::assetgen {

class Palette;

using Point = glm::vec3;
using Points = std::vector<Point>;

/// From how far away a part of a building or prop is drawn.
enum class Range { Any, Street, Yard };

struct Corner {
    Point position;
    glm::vec3 normal;
    Paint paint;
    Range range = Range::Any;
};

using Triangle = std::array<Corner, 3>;

/// An axis-aligned box by its extreme corners.
struct Extent {
    Point min{0};
    Point max{0};

    Point Center() const { return (min + max) / 2.0f; }
    glm::vec3 Size() const { return max - min; }
};

/// A shape ready to be stored: equal corners shared, paints turned into places on the palette. Still in game space.
struct BakedShape {
    Points positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;
};

/// Painted triangles in game space (metres, y up, left-handed). A value: every modifier returns a changed copy, so a
/// model reads as a sum of parts: `Box(...).Turned(30).At(1, 0, 2) + Lathe(...)`. Solids.h has the parts.
class Shape {
public:
    /// Adds a convex polygon whose points run clockwise seen from its front. Triangles without area are dropped.
    void AddFace(const Points& points, const Paint& paint);
    void AddTriangle(const Triangle& triangle) { triangles_.push_back(triangle); }

    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape a, const Shape& b) {
        a += b;
        return a;
    }

    Shape At(const glm::vec3& offset) const;
    Shape At(float x, float y, float z) const { return At({x, y, z}); }
    /// About the y axis; 90 degrees turn +z to +x.
    Shape Turned(float yaw) const { return Rotated({0, yaw, 0}); }
    /// Euler angles in degrees: z, then x, then y. Positive x tips +z down; positive z lifts +x.
    Shape Rotated(const glm::vec3& degrees) const;
    Shape Scaled(float factor) const { return Scaled(glm::vec3(factor)); }
    Shape Scaled(const glm::vec3& factors) const;
    /// Faces stay outward under a mirroring matrix.
    Shape Transformed(const glm::mat4& matrix) const;
    Shape MirroredX() const { return Scaled({-1, 1, 1}); }
    /// The shape together with its mirror image in x.
    Shape BothSides() const { return *this + MirroredX(); }
    /// `count` copies, each `step` further than the last.
    Shape Repeated(int count, const glm::vec3& step) const;
    /// `count` copies spread evenly around the y axis.
    Shape Around(int count) const;
    /// Moves every corner and leaves the faces flat-shaded.
    Shape Deformed(const std::function<Point(Point)>& move) const;

    Shape Painted(const Paint& paint) const;
    /// Repaints the triangles that `chosen` picks by their centre and normal.
    Shape PaintedWhere(const Paint& paint, const std::function<bool(Point, glm::vec3)>& chosen) const;
    /// Adds a shade that runs from `bottom` at the lowest point to `top` at the highest: cheap depth and grounding.
    Shape Shaded(float bottom, float top) const;
    /// Adds a shade to every corner by its position.
    Shape Shaded(const std::function<float(Point)>& shade) const;
    /// Blends the normals of faces that meet at less than `creaseDegrees`.
    Shape Smoothed(float creaseDegrees = 180) const;

    /// The same faces seen from the other side.
    Shape Flipped() const;
    /// Visible from both sides, for leaves and cloth.
    Shape TwoSided() const { return *this + Flipped(); }
    /// Drops the triangles that `hidden` picks by their centre and normal.
    Shape Without(const std::function<bool(Point, glm::vec3)>& hidden) const;
    /// Drops the faces that look along the unit vector `direction`, such as those against the ground or a wall.
    Shape WithoutFacing(const glm::vec3& direction) const;

    /// Marks fine work, which is left out beyond the range. What has a shorter range keeps it.
    Shape Within(Range range) const;
    /// The triangles of exactly that range.
    Shape Only(Range range) const;

    const std::vector<Triangle>& Triangles() const { return triangles_; }
    bool Empty() const { return triangles_.empty(); }
    Extent Bounds() const;
    BakedShape Bake(Palette& palette) const;

private:
    Shape WithCorners(const std::function<void(Corner&)>& change) const;

    std::vector<Triangle> triangles_;
};

}  // namespace lumora::assetgen
