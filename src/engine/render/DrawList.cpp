/*
 * Gathers triangles into one vertex and one index array, with batches marking runs of the indices
 * that can be drawn together. Since only the last batch can grow, the order of drawing is kept.
 */
#include "engine/render/DrawList.h"

namespace lumora::engine {

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

void DrawList::Add(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices,
                   const std::shared_ptr<const Texture>& texture, const std::optional<PixelRect>& scissor) {
    if (indices.empty() || (scissor && scissor->Empty())) return;

    const bool joins = !batches_.empty() && batches_.back().scissor == scissor &&
                       (!texture || !batches_.back().texture || batches_.back().texture == texture);
    if (!joins) batches_.push_back({nullptr, scissor, static_cast<std::uint32_t>(indices_.size())});
    DrawBatch& batch = batches_.back();
    // An untextured batch takes on the first texture that joins it, so texture A, none, then A
    // under one scissor make a single batch.
    if (texture) batch.texture = texture;
    batch.indexCount += static_cast<std::uint32_t>(indices.size());

    // Read before the vertices are appended: with 8 already there, index 2 becomes 10.
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (const std::uint32_t index : indices) indices_.push_back(first + index);
    for (DrawVertex vertex : vertices) {
        if (!texture) vertex.uv = {Untextured, 0};
        vertices_.push_back(vertex);
    }
}

void DrawList::AddQuad(const std::array<DrawVertex, 4>& corners, const std::shared_ptr<const Texture>& texture,
                       const std::optional<PixelRect>& scissor) {
    static constexpr std::uint32_t QuadIndices[] = {0, 1, 2, 0, 2, 3};
    Add(corners, QuadIndices, texture, scissor);
}

}  // namespace lumora::engine
