#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/Color.h"
#include "core/Math.h"
#include "engine/render/Texture.h"

namespace lumora::engine {

/// A corner of a flat triangle. Positions are pixels of the target, from its lower left corner, y up.
struct DrawVertex {
    Vec2 position{0, 0};
    Vec2 uv{0, 0};
    Pixel color;  ///< sRGB with straight alpha; it multiplies the texture.
};

/// Consecutive triangles that share a texture and a scissor: one draw.
struct DrawBatch {
    std::shared_ptr<const Texture> texture;  ///< None: white.
    std::optional<PixelRect> scissor;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// Flat, blended triangles drawn over the scene in the order they were added, whichever way they are wound.
class DrawList {
public:
    /// Empties the list and keeps its memory.
    void Clear();

    /// Adds triangles whose `indices` count from the first of `vertices`. They join the last batch when the scissor
    /// is the same and so is the texture; untextured triangles join a batch of any texture.
    void Add(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices,
             const std::shared_ptr<const Texture>& texture, const std::optional<PixelRect>& scissor = {});
    /// Adds four corners given in order around the quad.
    void AddQuad(const std::array<DrawVertex, 4>& corners, const std::shared_ptr<const Texture>& texture,
                 const std::optional<PixelRect>& scissor = {});

    /// The u that `Add` gives untextured vertices, by which the shader knows to skip the batch's texture.
    static constexpr float Untextured = -1024;

    std::span<const DrawVertex> Vertices() const { return vertices_; }
    std::span<const std::uint32_t> Indices() const { return indices_; }
    std::span<const DrawBatch> Batches() const { return batches_; }

private:
    std::vector<DrawVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<DrawBatch> batches_;
};

}  // namespace lumora::engine
