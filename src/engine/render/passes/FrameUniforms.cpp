/*
 * Gathers what is the same for all of a picture's draws into one block and uploads it as a uniform
 * buffer. The block starts out with neutral values, and sun, shadow, fog and grading overwrite
 * theirs only where the frame has them, so shaders need no variant for what is absent.
 */
#include "engine/render/passes/FrameUniforms.h"

#include <GLES3/gl3.h>

#include "engine/scene/Node.h"

namespace lumora::engine {
namespace {

/// Field for field the block in `common.glsl`, which explains them.
struct Block {
    // Made of whole matrices and four-part vectors, which leave no gaps between the fields.
    Mat4 eyeToClip{1};
    Mat4 eyeToShadow{1};
    Vec4 eye{0};
    Vec4 viewAxis{0};
    Vec4 toSun{0, 1, 0, 0};
    Vec4 sunColor{0};
    Vec4 shadow{0};
    Vec4 ambientSky{0};
    Vec4 ambientEquator{0};
    Vec4 ambientGround{0};
    Vec4 mirroredZenith{0};
    Vec4 mirroredHorizon{0};
    Vec4 mirroredGround{0};
    Vec4 fog{0};
    Vec4 gain{1};
    // The infinite bloom threshold is one that no brightness exceeds.
    Vec4 grade{1, 1, 1, Infinity};
};

/// Brightness up to which the tone map changes nothing.
constexpr float ToneMapKnee = 0.36f;
/// Red gained and blue lost at a temperature of 100.
constexpr float FullWarmth = 0.7f;

void DescribeLight(const Frame& frame, Block& block) {
    const Environment& environment = frame.environment;
    if (frame.sun) {
        // Negated, since the light shines along its node's forward axis and this points back at
        // it.
        block.toSun = Vec4(-frame.sun->Owner().Forward(), 0);
        block.sunColor = frame.sun->color.Linear() * frame.sun->intensity;
    }
    block.ambientSky = environment.ambient.sky.Linear() * environment.ambient.intensity;
    block.ambientEquator = environment.ambient.equator.Linear() * environment.ambient.intensity;
    block.ambientGround = environment.ambient.ground.Linear() * environment.ambient.intensity;

    // A reflection material of the environment's own goes before the visible sky. With neither,
    // the mirrored colours stay black.
    if (const Material* sky = environment.reflection ? environment.reflection.get() : frame.Sky()) {
        block.mirroredZenith = sky->sky.zenithColor.Linear() * environment.reflectionIntensity;
        block.mirroredHorizon = sky->sky.horizonColor.Linear() * environment.reflectionIntensity;
        block.mirroredGround = sky->sky.groundColor.Linear() * environment.reflectionIntensity;
    }
}

void DescribeGrading(const PostSettings& post, Block& block) {
    // A temperature of 50 gives a warmth of 0.35, hence gains of 1.35, 1 and 0.65 for red, green
    // and blue. Each step of exposure doubles them.
    const float warmth = post.temperature / 100 * FullWarmth;
    block.gain = Vec4(1 + warmth, 1, 1 - warmth, 0) * std::exp2(post.exposure);
    block.grade = {1 + post.contrast / 100, 1 + post.saturation / 100, post.toneMapping ? ToneMapKnee : 1,
                   post.bloomThreshold};
}

}  // namespace

void FrameUniforms::Upload(const Frame& frame, const std::optional<ShadowView>& shadow) {
    const bool orthographic = frame.camera.orthographic;
    // The last component tells the projections apart: 0 with the common view direction when
    // orthographic, 1 with no direction in perspective.
    Block block{.eyeToClip = frame.eyeToClip,
                .eye = Vec4(frame.eye, 0),
                .viewAxis = orthographic ? Vec4(frame.camera.Owner().Forward(), 0) : Vec4(0, 0, 0, 1)};
    DescribeLight(frame, block);
    if (shadow) {
        // Read from the right: back from eye-relative to world positions, into the shadow's clip
        // space, then from -1..1 to the 0..1 of texture coordinates and depth.
        block.eyeToShadow = Compose(Vec3(0.5f), NoRotation, Vec3(0.5f)) * shadow->worldToClip * Compose(frame.eye);
        // Relies on there being a sun whenever a shadow view is passed.
        block.shadow = {frame.sun->shadowStrength, shadow->texelSize, 1.f / ShadowPass::Resolution, 0};
    }
    if (const Fog& fog = frame.environment.fog; fog.enabled) {
        // The factor turns a power of e into one of 2: exp2(w * d * d) equals exp(-(density *
        // d)^2). A density of 0.01 gives about -0.000144.
        block.fog = Vec4(Vec3(fog.color.Linear()), -Square(fog.density) * std::numbers::log2e_v<float>);
    }
    if (frame.post) DescribeGrading(*frame.post, block);

    // This also binds the buffer to the general target, which the next call fills.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer_);
    // Fresh storage each time, so draws still reading the previous block are not disturbed.
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

}  // namespace lumora::engine
