/*
 * Draws the sky as one triangle over the bound target, where the depth test leaves room for it.
 * The cloud map is computed from noise at the first draw and kept; after that a draw only sets
 * uniforms from the camera and the sky's parameters.
 */
#include "engine/render/passes/SkyPass.h"

#include "core/Random.h"
#include "engine/render/passes/ScreenTriangle.h"
#include "engine/scene/Node.h"

namespace lumora::engine {
namespace {

constexpr int CloudMapSize = 256;
/// An orthographic camera has no directions to show; it sees the sky through this lens (half height at 1 m).
constexpr float OrthographicLens = 0.6f;

// Adds four octaves of noise around 0.5, each 2.3 times finer than the last and 0.45 times as
// strong: 0.75, 0.34, 0.15, 0.07. The shift by 17 keeps the octaves from lining up at the origin.
float CloudDensity(Vec2 place) {
    float density = 0.5f;
    float weight = 0.75f;
    for (int octave = 0; octave < 4; ++octave) {
        density += (PerlinNoise(place.x, place.y) - 0.5f) * weight;
        place = place * 2.3f + 17.f;
        weight *= 0.45f;
    }
    return density;
}

/// The whole dome in one picture. Red is the clouds' density, and green how it falls toward the horizon, by which
/// their undersides are shaded.
TexturePtr MakeCloudMap() {
    constexpr float CloudsAcross = 13;
    constexpr float ShadeStep = 0.14f;
    Bitmap picture(CloudMapSize, CloudMapSize);
    for (int y = 0; y < CloudMapSize; ++y) {
        for (int x = 0; x < CloudMapSize; ++x) {
            // Runs from -6.5 to just under 6.5, with the zenith at pixel 128.
            const Vec2 fromZenith = (Vec2(x, y) / static_cast<float>(CloudMapSize) - 0.5f) * CloudsAcross;
            const Vec2 place = fromZenith + Vec2(40.3f, 71.8f);
            const float density = CloudDensity(place);
            // The same clouds a small step nearer the zenith.
            const float above = CloudDensity(place - Normalized(fromZenith) * ShadeStep);
            // Both channels are centred on 0.5 to hold values of either sign: a density of 0.6 is
            // stored as 0.7, and an unchanging one gives a green of 0.5.
            picture.At(x, y) = ToPixel({(density - 0.5f) * 2 + 0.5f, (above - density) * 4 + 0.5f, 0});
        }
    }
    return std::make_shared<Texture>("Clouds", picture);
}

}  // namespace

void SkyPass::Draw(const Frame& frame, const SkyParameters& sky) {
    if (!clouds_) clouds_ = MakeCloudMap();
    const Camera& camera = frame.camera;
    const Vec2 half =
        camera.orthographic ? Vec2(frame.aspect, 1) * OrthographicLens : camera.HalfExtentsAt(1, frame.aspect);
    const Node& eye = camera.Owner();

    program_.Use();
    // Takes a screen point (x, y, 1), with x and y from -1 to 1, to its ray in the world. Scaling
    // the axes by the half extents puts x = 1 on the picture's right edge.
    program_.Set("uScreenToWorld", glm::mat3(eye.Right() * half.x, eye.Up() * half.y, eye.Forward()));
    program_.Set("uZenith", Vec3(sky.zenithColor.Linear()));
    program_.Set("uHorizon", Vec3(sky.horizonColor.Linear()));
    program_.Set("uBelow", Vec3(sky.groundColor.Linear()));
    program_.Set("uSun", Vec4(Normalized(sky.sunDirection), sky.sunset));
    program_.Set("uMoon", Vec4(Normalized(sky.moonDirection), sky.night));
    program_.Set("uLook", Vec3(sky.daylight, sky.exposure, sky.stylization));
    program_.Set("uCloudTurn", Vec2(std::cos(Radians(sky.rotation)), std::sin(Radians(sky.rotation))));
    program_.SetTexture("uClouds", 0, frame.textures.Name(clouds_));

    glEnable(GL_DEPTH_TEST);
    // Depth writes stay off afterwards. Clearing depth obeys this mask too, so whoever clears next
    // must turn it on first, as `ShadowPass::Draw` does.
    glDepthMask(GL_FALSE);
    DrawScreenTriangle(frame.stats);
}

}  // namespace lumora::engine
