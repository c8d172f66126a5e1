#pragma once

#include "core/Math.h"
#include "engine/render/gl/GlName.h"

namespace lumora::engine {

/// Somewhere to draw: the window, or textures that later passes read.
class RenderTarget {
public:
    enum class Kind { Window, Color, ColorAndDepth, Shadow };

    explicit RenderTarget(Kind kind) : kind_(kind) {}

    /// Directs drawing to all of it. Another size than before loses the content.
    void Bind(Vec2i size);
    /// Copies the colours to the bound target, which is as large.
    void CopyToBound() const;

    Vec2i Size() const { return size_; }
    unsigned ColorTexture() const { return color_; }
    /// Of a `Shadow` target, it compares as it is read.
    unsigned DepthTexture() const { return depth_; }

private:
    void Allocate();

    Kind kind_;
    Vec2i size_{0};
    GlName framebuffer_;
    GlName color_;
    GlName depth_;
};

}  // namespace lumora::engine
