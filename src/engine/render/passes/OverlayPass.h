/*
 * Keeps the program, vertex array and buffers that each `Draw` reuses.
 */
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/gl/GpuTextures.h"
#include "engine/render/gl/Program.h"

namespace lumora::engine {

/// Blends draw lists over the bound target.
class OverlayPass {
public:
    // Needs a current OpenGL context, since it describes the vertex layout at once.
    OverlayPass();

    void Draw(const DrawList& list, Vec2i size, GpuTextures& textures, RenderStats& stats);

private:
    Program program_{"overlay.vert", "overlay.frag"};
    GlName array_{GlKind::VertexArray};
    GlName vertices_{GlKind::Buffer};
    GlName indices_{GlKind::Buffer};
};

}  // namespace lumora::engine
