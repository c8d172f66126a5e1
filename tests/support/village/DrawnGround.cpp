/*
 * Copies the ground's triangles into world space once and then answers height queries from them,
 * so later changes to the scene go unseen. Each triangle is listed under every grid square that
 * its bounding box touches, which lets At test only the triangles listed for the point's own
 * square.
 */
#include "support/village/DrawnGround.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace lumora::test {
namespace {

constexpr float Cell = 8;  // metres

float Cross2(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

int CellOf(float coordinate) {
    // Rounds down rather than towards zero: -3 m falls in square -1, where a plain cast would put
    // it in square 0 along with +3 m.
    return static_cast<int>(std::floor(coordinate / Cell));
}

std::int64_t Key(int x, int z) {
    // x fills the upper half and z the lower. The unsigned cast keeps a negative z from spreading
    // its sign bits over x.
    return (std::int64_t{x} << 32) ^ static_cast<std::uint32_t>(z);
}

}  // namespace

DrawnGround::DrawnGround(const engine::Node& root) {
    root.ForEachBelow<engine::MeshRenderer>([&](const engine::MeshRenderer& part) {
        const std::string_view name = part.Owner().Name();
        const bool field = name.starts_with("Sawah") || name.starts_with("Pematang");
        // Meshes are chosen by node name, so renaming those nodes in the scene removes them from
        // this ground.
        if (!part.GetMesh() || (!field && name != "Bentang alam 4 × 4 km")) return;
        const Mat4 toWorld = part.Owner().WorldMatrix();
        const engine::MeshData& mesh = part.GetMesh()->Data();
        for (const engine::Triangles& triangles : mesh.subMeshes) {
            for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
                Triangle triangle{.field = field};
                Bounds reach;
                for (int k = 0; k < 3; ++k) {
                    triangle.corners[k] = Vec3(toWorld * Vec4(mesh.positions[triangles[i + k]], 1));
                    reach.Include(triangle.corners[k]);
                }
                const auto index = static_cast<std::uint32_t>(triangles_.size());
                triangles_.push_back(triangle);
                for (int x = CellOf(reach.min.x); x <= CellOf(reach.max.x); ++x) {
                    for (int z = CellOf(reach.min.z); z <= CellOf(reach.max.z); ++z) cells_[Key(x, z)].push_back(index);
                }
            }
        }
    });
}

DrawnGround::Top DrawnGround::At(float x, float z) const {
    Top top;
    const auto found = cells_.find(Key(CellOf(x), CellOf(z)));
    if (found == cells_.end()) return top;
    for (const std::uint32_t index : found->second) {
        const Triangle& triangle = triangles_[index];
        const Vec2 a = XZ(triangle.corners[0]), b = XZ(triangle.corners[1]), c = XZ(triangle.corners[2]);
        const float area = Cross2(b - a, c - a);
        if (std::abs(area) < 1e-6f) continue;  // seen edge on
        const Vec2 p(x, z);
        // Weights of corners b and c. For a (0, 0), b (4, 0), c (0, 4) and the point (1, 2), the
        // area is 16, u is 4/16 and v is 8/16, which lies inside. Dividing by the signed area
        // makes either winding work, and the small tolerance below keeps points on a shared edge
        // from slipping between triangles.
        const float u = Cross2(p - a, c - a) / area, v = Cross2(b - a, p - a) / area;
        if (u < -1e-5f || v < -1e-5f || u + v > 1 + 1e-5f) continue;
        const float y = triangle.corners[0].y + u * (triangle.corners[1].y - triangle.corners[0].y) +
                        v * (triangle.corners[2].y - triangle.corners[0].y);
        // Where no triangle covers the point, the height stays at minus infinity.
        if (y > top.height) top = {y, triangle.field};
    }
    return top;
}

}  // namespace lumora::test
