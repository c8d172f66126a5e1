/*
 * Uploads a draw list's vertices and indices afresh and draws its batches in list order, blended
 * over the bound target. The constructor records the vertex layout in a vertex array, so that
 * `Draw` has only to bind it and refill the buffers.
 */
#include "engine/render/passes/OverlayPass.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/GpuMesh.h"

namespace lumora::engine {

OverlayPass::OverlayPass() {
    glBindVertexArray(array_);
    // The vertex array remembers this binding, so the array must be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    DescribeAttribute(0, 2, GL_FLOAT, false, sizeof(DrawVertex), offsetof(DrawVertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, false, sizeof(DrawVertex), offsetof(DrawVertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, true, sizeof(DrawVertex), offsetof(DrawVertex, color));
}

void OverlayPass::Draw(const DrawList& list, Vec2i size, GpuTextures& textures, RenderStats& stats) {
    if (list.Batches().empty()) return;
    glBindVertexArray(array_);
    // The vertex array does not bring this binding back, as it does that of the indices.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(list.Vertices())), list.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(list.Indices())), list.Indices().data(),
                 GL_STREAM_DRAW);

    program_.Use();
    program_.Set("uSizeAndUntextured", Vec3(size, DrawList::Untextured));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    // Alpha gathers coverage: 0.5 over 0.5 gives 0.75, where the colour's factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const DrawBatch& batch : list.Batches()) {
        const PixelRect clip = batch.scissor.value_or(PixelRect{0, 0, size.x, size.y});
        glScissor(clip.x, clip.y, clip.width, clip.height);
        program_.SetTexture("uPicture", 0, textures.Name(batch.texture));
        // OpenGL wants the offset in bytes: index 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
        stats.CountDraw(static_cast<int>(batch.indexCount / 3));
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

}  // namespace lumora::engine
