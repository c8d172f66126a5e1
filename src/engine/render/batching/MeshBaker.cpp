/*
 * Turns patches of mesh triangles into compact vertices and hands them over as meshes for the
 * graphics device. Vertices and indices pile up in shared lists as patches are added, and taking
 * the mesh empties them. A patch drawn by itself passes through the same lists once and then keeps
 * its upload.
 */
#include "engine/render/batching/MeshBaker.h"

namespace lumora::engine {
namespace {

Pixel Pack(Vec4 value) {
    return ToPixel({value.x, value.y, value.z, value.w});
}

// The product of two roots is the root of the product, so a tint and a vertex colour can be
// multiplied in this form. Clamping first keeps a negative channel from becoming NaN.
Vec4 RootOfColor(Vec4 linear) {
    return {glm::sqrt(glm::max(Vec3(linear), 0.f)), linear.a};
}

/// `RootOfColor` of a stored sRGB colour.
Vec4 RootOfColor(Pixel color) {
    static const auto roots = [] {
        std::array<float, 256> table{};
        for (std::size_t i = 0; i < table.size(); ++i) table[i] = std::sqrt(Color{i / 255.f}.Linear().r);
        return table;
    }();
    return {roots[color.r], roots[color.g], roots[color.b], color.a / 255.f};
}

std::array<std::int8_t, 4> PackNormal(Vec3 normal) {
    const float longest = std::max({std::abs(normal.x), std::abs(normal.y), std::abs(normal.z)});
    // Written as a negation so that NaN fails it too; a normal without a direction points up.
    if (!(longest > 1e-20f) || !IsFinite(normal)) return {0, 127, 0, 0};
    // The largest component becomes 127: (0, 0.6, 0.8) is packed as (0, 95, 127).
    const Vec3 scaled = normal * (127.f / longest);  // The shader normalises it.
    return {static_cast<std::int8_t>(scaled.x), static_cast<std::int8_t>(scaled.y), static_cast<std::int8_t>(scaled.z)};
}

}  // namespace

Finish Finish::Of(const Material& material, bool receivesShadows) {
    const float metallic = material.maskMap ? 1 : material.metallic;
    const float relief = material.normalMap ? material.normalScale / 2 : 0;
    return {material.color.Linear(), {metallic, material.smoothness, relief, receivesShadows}, material.tiling};
}

void MeshBaker::Add(const MeshData& mesh, const Patch& patch, const Mat4& matrix, const Finish& finish) {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    const glm::mat3 turn = NormalMatrix(matrix);
    const Vec4 tint = RootOfColor(finish.color);
    const Pixel plainColor = Pack(tint);
    const Pixel surface = Pack(finish.surface);
    for (const std::uint32_t vertex : patch.vertices) {
        vertices_.push_back({
            .position = TransformPoint(matrix, mesh.positions[vertex]),
            .normal = PackNormal(turn * mesh.normals[vertex]),
            .uv = mesh.uvs.empty() ? Vec2(0) : mesh.uvs[vertex] * finish.tiling,
            .color = mesh.colors.empty() ? plainColor : Pack(tint * RootOfColor(mesh.colors[vertex])),
            .surface = surface,
        });
    }

    // A mirroring matrix turns triangles inside out, so their last two corners swap: offsets 0, 2,
    // 1 in place of 0, 1, 2.
    const std::size_t second = Mirrors(matrix) ? 2 : 1;
    for (std::size_t i = 0; i < patch.triangles.size(); i += 3) {
        for (const std::size_t corner : {i, i + second, i + 3 - second}) {
            indices_.push_back(first + patch.triangles[corner]);
        }
    }
}

GpuMesh MeshBaker::Take() {
    GpuMesh mesh(vertices_, indices_, skin_);
    vertices_.clear();
    skin_.clear();
    indices_.clear();
    return mesh;
}

const GpuMesh& MeshBaker::Alone(const MeshData& mesh, Patch& patch) {
    // Needs empty lists: whatever was added but not yet taken would end up in this patch's mesh.
    if (!patch.uploaded) {
        Add(mesh, patch, Mat4(1), Finish{});
        if (!mesh.skin.empty()) {
            // Follows the order in which `Add` pushed the vertices, so that weights and vertices
            // match by index.
            for (const std::uint32_t vertex : patch.vertices) skin_.push_back(mesh.skin[vertex]);
        }
        patch.uploaded = Take();
    }
    return *patch.uploaded;
}

}  // namespace lumora::engine
