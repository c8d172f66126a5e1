/*
 * Directs drawing to the window or to textures, which are made on the first `Bind` and again
 * whenever the size changes. The kind decides which textures there are: colour, colour with depth,
 * or depth alone for shadows.
 */
#include "engine/render/gl/RenderTarget.h"

#include <stdexcept>

#include <GLES3/gl3.h>

#include "engine/render/gl/GpuTextures.h"

namespace lumora::engine {
namespace {

GlName Attach(GLenum attachment, GLenum format, Vec2i size, TextureFilter filter) {
    GlName texture(GlKind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // This storage cannot be resized, so another size takes a new texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    SetSampling(filter, TextureWrap::Clamp);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
    return texture;
}

}  // namespace

void RenderTarget::Bind(Vec2i size) {
    // A side of 0 becomes 1, as textures need at least one pixel.
    size = glm::max(size, 1);
    // The size starts at 0, so the first call always allocates. A window only notes its size; its
    // framebuffer name stays 0, which is the default framebuffer.
    if (std::exchange(size_, size) != size && kind_ != Kind::Window) Allocate();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::CopyToBound() const {
    // Changes only where pixels are read from; the target bound for drawing stays.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::Allocate() {
    framebuffer_ = GlName(GlKind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (kind_ == Kind::Shadow) {
        depth_ = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, size_, TextureFilter::Bilinear);
        // Applies to the texture that `Attach` has left bound.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    } else {
        color_ = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, size_, TextureFilter::Bilinear);
    }
    if (kind_ == Kind::ColorAndDepth) {
        depth_ = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size_, TextureFilter::Point);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("The graphics device cannot draw {} x {} pixels", size_.x, size_.y));
    }
}

}  // namespace lumora::engine
