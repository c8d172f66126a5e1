#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/Math.h"

namespace lumora {

/// A growing mesh of pieces that lie on the ground. Every piece faces up, whichever way its corners are given.
struct StreetMesh {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> triangles;

    /// Four corners in order around the quad.
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    /// A convex polygon, flattened to `height`.
    void Polygon(std::span<const Vec3> points, float height);
    /// Joins three of `vertices`; a triangle without area is left out.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
};

}  // namespace lumora
