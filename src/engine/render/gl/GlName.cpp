/*
 * Makes and deletes the OpenGL object behind a name, with the call that suits its kind. OpenGL
 * numbers each of these kinds separately, so a name must be deleted as the kind it was made as.
 */
#include "engine/render/gl/GlName.h"

#include <GLES3/gl3.h>

namespace lumora::engine {

GlName::GlName(GlKind kind) : kind_(kind) {
    switch (kind) {
        case GlKind::Buffer: glGenBuffers(1, &name_); break;
        case GlKind::VertexArray: glGenVertexArrays(1, &name_); break;
        case GlKind::Texture: glGenTextures(1, &name_); break;
        case GlKind::Framebuffer: glGenFramebuffers(1, &name_); break;
        case GlKind::Program: name_ = glCreateProgram(); break;
    }
}

GlName::~GlName() {
    // Zero means that nothing is owned, as after default construction or a move.
    if (name_ == 0) return;
    switch (kind_) {
        case GlKind::Buffer: glDeleteBuffers(1, &name_); break;
        case GlKind::VertexArray: glDeleteVertexArrays(1, &name_); break;
        case GlKind::Texture: glDeleteTextures(1, &name_); break;
        case GlKind::Framebuffer: glDeleteFramebuffers(1, &name_); break;
        case GlKind::Program: glDeleteProgram(name_); break;
    }
}

}  // namespace lumora::engine
