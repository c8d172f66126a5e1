#pragma once

#include <span>

#include "engine/render/Mesh.h"
#include "engine/render/gl/GlName.h"

namespace lumora::engine {

/// What the surface shader reads. It carries the material's numbers, so that unlike materials can share a draw.
struct GpuVertex {
    Vec3 position;
    std::array<std::int8_t, 4> normal;
    Vec2 uv;
    Pixel color;    ///< The square root of linear light, and alpha.
    Pixel surface;  ///< Metallic, smoothness, half the normal map's scale, and how far shadows show.
};

/// Triangles on the graphics device.
class GpuMesh {
public:
    /// `skin` is empty or as long as `vertices`.
    GpuMesh(std::span<const GpuVertex> vertices, std::span<const std::uint32_t> indices,
            std::span<const SkinWeights> skin = {});

    int TriangleCount() const { return triangleCount_; }
    /// Draws that many from the start.
    void Draw(int triangles) const;

private:
    GlName array_{GlKind::VertexArray};
    GlName vertices_{GlKind::Buffer};
    GlName indices_{GlKind::Buffer};
    GlName skin_;
    int triangleCount_;
};

/// Points a shader input of the bound vertex array at a field of the bound buffer's records.
void DescribeAttribute(unsigned location, int components, unsigned type, bool normalized, int stride,
                       std::size_t offset);

}  // namespace lumora::engine
