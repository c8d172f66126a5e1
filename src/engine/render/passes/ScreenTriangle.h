#pragma once

#include <GLES3/gl3.h>

#include "engine/render/Renderer.h"

namespace lumora::engine {

/// Covers the bound target by the program in use, whose vertex shader is `screen.vert`.
inline void DrawScreenTriangle(RenderStats& stats) {
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats.CountDraw(1);
}

}  // namespace lumora::engine
