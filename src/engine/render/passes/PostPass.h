#pragma once

#include "engine/render/gl/Program.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/passes/Frame.h"

namespace lumora::engine {

/// Takes the drawn scene to its destination, with what needs neighbouring pixels: bloom at a quarter of the
/// resolution, ambient occlusion at half, and then antialiasing and the vignette in the one pass at full size.
/// The surface and sky shaders have already tone-mapped and graded their own light.
class PostPass {
public:
    /// Leaves `destination` bound.
    void Draw(const Frame& frame, const RenderTarget& scene, RenderTarget& destination);

private:
    /// Each gives a texture whose colour is added to the picture and whose alpha multiplies it.
    unsigned DrawBloom(const Frame& frame, const RenderTarget& scene);
    unsigned DrawOcclusion(const Frame& frame, const RenderTarget& scene, unsigned bloom);

    void Blur(const Frame& frame, const RenderTarget& source, RenderTarget& target, Vec2 step);

    Program bright_{"screen.vert", "bright.frag"};
    Program blur_{"screen.vert", "blur.frag"};
    Program occlusion_{"screen.vert", "occlusion.frag"};
    Program smoothOcclusion_{"screen.vert", "smooth_occlusion.frag"};
    Program compose_{"screen.vert", "compose.frag"};
    Program composeAntialiased_{"screen.vert", "compose.frag", "#define ANTIALIASED"};
    RenderTarget bloom_{RenderTarget::Kind::Color};
    RenderTarget halfBlurredBloom_{RenderTarget::Kind::Color};
    RenderTarget noisyOcclusion_{RenderTarget::Kind::Color};
    RenderTarget effects_{RenderTarget::Kind::Color};
    TexturePtr noEffects_ = std::make_shared<Texture>("No effects", Bitmap(1, 1, ToPixel(Colors::Black)));
};

}  // namespace lumora::engine
