#pragma once

#include <optional>
#include <span>

#include "engine/render/batching/DrawItem.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/passes/Frame.h"

namespace lumora::engine {

/// The box that the shadow map covers, seen from the sun.
struct ShadowView {
    Mat4 worldToClip;
    float texelSize;  ///< Metres.
    float reach;      ///< How far along the light the map reaches (metres).
};

/// Draws the sun's one shadow map, over the ground just ahead of the camera.
class ShadowPass {
public:
    static constexpr int Resolution = 2048;

    /// Nothing when this picture has no shadows.
    std::optional<ShadowView> Aim(const Frame& frame);
    void Draw(const Frame& frame, const ShadowView& view, std::span<const DrawItem> casters);

    unsigned Map() const { return map_.DepthTexture(); }

private:
    RenderTarget map_{RenderTarget::Kind::Shadow};
    Program rigid_{"surface.vert", "depth.frag", "#define DEPTH_ONLY"};
    Program skinned_{"surface.vert", "depth.frag", "#define DEPTH_ONLY\n#define SKINNED"};
    Vec3 center_{0};
};

}  // namespace lumora::engine
