/*
 * Carries the scene to its destination through bloom, occlusion and a composing pass, or by a
 * plain copy when none of them is asked for. The effects travel as one texture: bloom comes first,
 * the occlusion pass folds it into its own result, and the composing pass reads whichever was made
 * last.
 */
#include "engine/render/passes/PostPass.h"

#include "engine/render/passes/ScreenTriangle.h"

namespace lumora::engine {
namespace {

/// How far occluders are looked for, metres.
constexpr float OcclusionRadius = 0.45f;
constexpr float OcclusionStrength = 0.42f;

}  // namespace

void PostPass::Draw(const Frame& frame, const RenderTarget& scene, RenderTarget& destination) {
    glDisable(GL_DEPTH_TEST);
    if (!frame.post && !frame.environment.ambientOcclusion && !frame.camera.antialiasing) {
        destination.Bind(frame.size);
        scene.CopyToBound();
        return;
    }

    const PostSettings settings = frame.post ? *frame.post : PostSettings{};
    // The opaque black texel adds nothing and multiplies by one, so composing needs no variant
    // without effects.
    unsigned effects = settings.bloomIntensity > 0 ? DrawBloom(frame, scene) : frame.textures.Name(noEffects_);
    if (frame.environment.ambientOcclusion) effects = DrawOcclusion(frame, scene, effects);

    destination.Bind(frame.size);
    Program& compose = frame.camera.antialiasing ? composeAntialiased_ : compose_;
    compose.Use();
    compose.SetTexture("uScene", 0, scene.ColorTexture());
    compose.SetTexture("uEffects", 1, effects);
    compose.Set("uTexel", 1.f / Vec2(frame.size));
    compose.Set("uVignette", Vec2(settings.vignetteIntensity, settings.vignetteSmoothness));
    DrawScreenTriangle(frame.stats);
}

// Reads `frame.post` unchecked, so call it only for a frame that has one.
unsigned PostPass::DrawBloom(const Frame& frame, const RenderTarget& scene) {
    bloom_.Bind(frame.size / 4);
    bright_.Use();
    bright_.SetTexture("uScene", 0, scene.ColorTexture());
    bright_.Set("uTexelAndIntensity", Vec3(1.f / Vec2(frame.size), frame.post->bloomIntensity));
    DrawScreenTriangle(frame.stats);

    // In texels of the small target: a scatter of 0.5 gives a step of 1.1.
    const Vec2 step = Lerp(0.6f, 1.6f, frame.post->bloomScatter) / Vec2(bloom_.Size());
    // Across and then down, which costs far fewer samples than a square blur. The second target is
    // needed because a texture cannot be read while it is drawn into; the result ends up back in
    // `bloom_`.
    Blur(frame, bloom_, halfBlurredBloom_, {step.x, 0});
    Blur(frame, halfBlurredBloom_, bloom_, {0, step.y});
    return bloom_.ColorTexture();
}

void PostPass::Blur(const Frame& frame, const RenderTarget& source, RenderTarget& target, Vec2 step) {
    target.Bind(source.Size());
    blur_.Use();
    blur_.SetTexture("uSource", 0, source.ColorTexture());
    blur_.Set("uStep", step);
    DrawScreenTriangle(frame.stats);
}

unsigned PostPass::DrawOcclusion(const Frame& frame, const RenderTarget& scene, unsigned bloom) {
    const Camera& camera = frame.camera;
    noisyOcclusion_.Bind(frame.size / 2);
    occlusion_.Use();
    occlusion_.SetTexture("uDepth", 0, scene.DepthTexture());
    occlusion_.Set("uPlanes", Vec3(camera.nearPlane, camera.farPlane, camera.orthographic));
    // The radius as a share of the picture at a distance of 1 m: with a half extent of 0.5 m the
    // picture is 1 m wide, so 0.45 m covers 0.45 of it.
    occlusion_.Set("uReach", Vec4(OcclusionRadius / 2 / camera.HalfExtentsAt(1, frame.aspect), OcclusionRadius,
                                  OcclusionStrength));
    DrawScreenTriangle(frame.stats);

    // Smoothing writes to a target of its own, and takes the bloom along so that composing reads a
    // single texture.
    effects_.Bind(noisyOcclusion_.Size());
    smoothOcclusion_.Use();
    smoothOcclusion_.SetTexture("uOcclusion", 0, noisyOcclusion_.ColorTexture());
    smoothOcclusion_.SetTexture("uBloom", 1, bloom);
    smoothOcclusion_.Set("uTexel", 1.f / Vec2(effects_.Size()));
    DrawScreenTriangle(frame.stats);
    return effects_.ColorTexture();
}

}  // namespace lumora::engine
