/*
 * Appends corners to one shared vertex list and sends each index triple through a single filter,
 * which fixes its winding.
 */
#include "world/StreetMesh.h"

namespace lumora {

void StreetMesh::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    Triangle(first, first + 1, first + 2);
    Triangle(first, first + 2, first + 3);
}

void StreetMesh::Polygon(std::span<const Vec3> points, float height) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vec3 point : points) vertices.push_back(WithY(point, height));
    // Fans out from the first point: four points give 0-1-2 and 0-2-3, and fewer than three give
    // nothing.
    for (std::uint32_t k = 1; k + 1 < points.size(); ++k) Triangle(first, first + k, first + k + 1);
}

void StreetMesh::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const float up = Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]).y;
    if (std::abs(up) < 1e-6f) return;
    // Seen from above, a negative area means the wrong winding.
    if (up < 0) std::swap(b, c);
    triangles.insert(triangles.end(), {a, b, c});
}

}  // namespace lumora
