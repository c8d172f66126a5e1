/*
 * Draws a picture by running the passes over state kept between pictures. Draw either renders the
 * scene to an inner target, which post-processing carries to the destination, or only clears the
 * destination; overlays follow in both cases. DrawScene settles the visible items before the
 * shadow casters, because a caster is kept only if its shadow can meet something seen, and issues
 * its draws after both. Drawing and Prepare share one geometry, so meshes readied ahead serve
 * later pictures.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include "core/Clock.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/batching/SceneGeometry.h"
#include "engine/render/passes/FrameUniforms.h"
#include "engine/render/passes/OverlayPass.h"
#include "engine/render/passes/PostPass.h"
#include "engine/render/passes/SkyPass.h"
#include "engine/render/passes/SurfacePass.h"
#include "engine/scene/Scene.h"

namespace lumora::engine {
namespace {

// A sun named by the environment wins while it runs, however dim. Otherwise the brightest
// directional light is taken, the first among equals, or null when there is none.
const Light* FindSun(const Environment& environment, const RenderWorld& world) {
    if (environment.sun && environment.sun->Running()) return environment.sun.Get();
    const Light* brightest = nullptr;
    for (const Light* light : world.Lights()) {
        if (light->type != LightType::Directional) continue;
        if (!brightest || light->intensity > brightest->intensity) brightest = light;
    }
    return brightest;
}

Sight SightOf(const Frame& frame, const Mat4& worldToClip) {
    Sight sight{frame.eye, Frustum(worldToClip)};
    // Size does not shrink with distance in an orthographic view, so one distance stands for all:
    // where a 70 degree view reaches orthographicSize to each side of its axis. A size of 7 gives
    // 7 / 0.7, about 10.
    if (frame.camera.orthographic) sight.uniformDistance = frame.camera.orthographicSize / std::tan(Radians(70) / 2);
    return sight;
}

/// Leaves out the casters whose shadows fall on nothing that is seen: a shadow lies along the light from its caster,
/// on a surface in view, and so no lower than the lowest of them.
void KeepSeenShadows(const Sight& sight, std::span<const Enclosure> enclosures, std::span<const EnclosedSight> enclosed,
                     const DrawItems& seen, Vec3 light, float reach, DrawItems& casters) {
    Bounds receivers;
    for (const DrawItem& item : seen) receivers.Include(item.bounds);
    std::erase_if(casters, [&](const DrawItem& item) {
        const float drop = item.bounds.max.y - receivers.min.y;
        // Dividing by -light.y makes the shadow sink by exactly the drop: with a caster's top at
        // 5, the lowest receiver at 1 and light.y at -0.8, it runs 4 / 0.8 = 5 along the light.
        // Level or rising light never comes down, so the full reach is used.
        const float length = light.y < 0 ? std::min(std::max(drop, 0.f) / -light.y, reach) : reach;
        const Vec3 offset = light * length;
        const Bounds shadow = Swept(item.bounds, offset);
        return !shadow.Intersects(receivers) || !sight.view.MeetsSwept(item.bounds, offset) ||
               AnyHides(enclosed, shadow) || std::ranges::any_of(enclosures, [&](const Enclosure& enclosure) {
                   return !MaySunReach(enclosure, light, item.bounds);
               });
    });
}

void Clear(Color color, GLbitfield buffers) {
    glClearColor(color.r, color.g, color.b, color.a);
    // glClear leaves the depth buffer untouched while depth writes are masked off.
    glDepthMask(GL_TRUE);
    glClear(buffers);
}

}  // namespace

/// The order of a picture: shadow map, opaque surfaces, sky, transparent surfaces, post-processing, overlays.
class Renderer::Passes {
public:
    void Draw(Scene& scene, const RenderRequest& request, RenderTarget& destination);
    SceneGeometry& GeometryOf(RenderWorld& world);

    RenderTarget window{RenderTarget::Kind::Window};
    RenderStats stats;

private:
    Frame Describe(Scene& scene, const Camera& camera, Vec2i size);
    void DrawScene(const Frame& frame, RenderWorld& world);

    GpuTextures textures_;
    std::optional<SceneGeometry> geometry_;
    DrawItems seen_;
    DrawItems casters_;
    std::vector<EnclosedSight> enclosed_;
    LocalLights lights_;
    FrameUniforms uniforms_;
    RenderTarget sceneTarget_{RenderTarget::Kind::ColorAndDepth};
    ShadowPass shadows_;
    SurfacePass surfaces_;
    SkyPass sky_;
    PostPass post_;
    OverlayPass overlays_;
};

void Renderer::Passes::Draw(Scene& scene, const RenderRequest& request, RenderTarget& destination) {
    const Stopwatch watch;
    stats = {};
    textures_.Sweep();

    RenderWorld& world = scene.System<RenderWorld>();
    // At least one pixel each way keeps the aspect ratio in Describe from dividing by zero.
    const Vec2i size = glm::max(Vec2i(request.width, request.height), 1);
    const Camera* camera = request.camera ? request.camera : world.MainCamera();
    if (camera && camera->drawsScene) {
        const Frame frame = Describe(scene, *camera, size);
        DrawScene(frame, world);
        post_.Draw(frame, sceneTarget_, destination);
    } else {
        destination.Bind(size);
        Clear(camera ? camera->background.WithAlpha(1) : Colors::Black, GL_COLOR_BUFFER_BIT);
    }
    // Overlays are given no target, so they rely on the destination being the one left bound
    // above.
    for (const DrawList* overlay : request.overlays) overlays_.Draw(*overlay, size, textures_, stats);
    // Without a scene cpuMs stays 0, and the whole time counts as glMs.
    stats.glMs = watch.Milliseconds() - stats.cpuMs;
}

SceneGeometry& Renderer::Passes::GeometryOf(RenderWorld& world) {
    // One geometry is held at a time; if it does not follow this world, it is replaced and its
    // meshes are built anew.
    if (!geometry_ || !geometry_->Follows(world)) geometry_.emplace(world);
    return *geometry_;
}

Frame Renderer::Passes::Describe(Scene& scene, const Camera& camera, Vec2i size) {
    const Environment& environment = scene.System<Environment>();
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    return {.camera = camera,
            .environment = environment,
            .textures = textures_,
            .stats = stats,
            .size = size,
            .aspect = aspect,
            .eye = camera.Owner().Position(),
            .eyeToClip = camera.ProjectionMatrix(aspect) * Compose(Vec3(0), Inverse(camera.Owner().Rotation())),
            .sun = FindSun(environment, scene.System<RenderWorld>()),
            .post = camera.postProcessing && environment.post ? &*environment.post : nullptr};
}

void Renderer::Passes::DrawScene(const Frame& frame, RenderWorld& world) {
    const Stopwatch watch;
    SceneGeometry& geometry = GeometryOf(world);
    geometry.Update(world, frame.environment.enclosures);
    // eyeToClip holds only rotation and projection, so the move to the eye is added here to cull
    // in world space.
    const Sight sight = SightOf(frame, frame.eyeToClip * Compose(-frame.eye));
    geometry.Collect(sight, seen_);
    // An orthographic view has no one eye to look through the openings from.
    const std::vector<Enclosure>& enclosures = frame.environment.enclosures;
    enclosed_.resize(frame.camera.orthographic ? 0 : enclosures.size());
    for (std::size_t i = 0; i < enclosed_.size(); ++i) enclosed_[i].Aim(enclosures[i], frame.eye, sight.view);
    // Items without a depth test show through walls, so lying behind one does not hide them.
    std::erase_if(seen_,
                  [&](const DrawItem& item) { return item.material->depthTest && AnyHides(enclosed_, item.bounds); });
    lights_.Gather(world.Lights(), sight);
    const std::size_t opaqueCount = SurfacePass::Sort(seen_);
    // Both spans point into seen_, which must not change again before the last surface is drawn.
    const auto opaque = std::span(seen_).first(opaqueCount);
    const auto transparent = std::span(seen_).subspan(opaqueCount);

    const std::optional<ShadowView> shadow = shadows_.Aim(frame);
    if (shadow) {
        Sight sunSight = SightOf(frame, shadow->worldToClip);
        sunSight.leastDistance = DetailDistance(1);  // Finer detail is lost between the map's texels.
        geometry.Collect(sunSight, casters_);
        KeepSeenShadows(sight, frame.environment.enclosures, enclosed_, seen_, frame.sun->Owner().Forward(),
                        shadow->reach, casters_);
    }
    stats.cpuMs = watch.Milliseconds();

    uniforms_.Upload(frame, shadow);
    // Surfaces whose depth was laid down beforehand are drawn again at the same depth, which the
    // default GL_LESS would reject.
    glDepthFunc(GL_LEQUAL);
    Lighting lighting{lights_};
    if (shadow) {
        shadows_.Draw(frame, *shadow, casters_);
        lighting.shadowMap = shadows_.Map();
        lighting.shadowedSpace.emplace(shadow->worldToClip);
    }

    sceneTarget_.Bind(frame.size);
    // The sky fills every pixel that nothing else does.
    const bool skyFills = frame.camera.clearToSky && frame.Sky();
    Clear(frame.camera.background.WithAlpha(0),
          skyFills ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    surfaces_.DrawDepthOfCostly(frame, opaque, lighting);
    surfaces_.Draw(frame, opaque, lighting);
    // The sky follows the opaque surfaces, to fill what they leave, and precedes the transparent
    // ones, which blend over it.
    if (skyFills) sky_.Draw(frame, frame.Sky()->sky);
    surfaces_.Draw(frame, transparent, lighting);
}

Renderer::Renderer() : passes_(std::make_unique<Passes>()) {
    glDisable(GL_DITHER);
}

Renderer::~Renderer() = default;

void Renderer::Draw(Scene& scene, const RenderRequest& request) {
    passes_->Draw(scene, request, passes_->window);
}

Bitmap Renderer::Capture(Scene& scene, const RenderRequest& request) {
    RenderTarget target(RenderTarget::Kind::Color);
    passes_->Draw(scene, request, target);

    // The size is read after drawing, which is what sets it; a 0 x 0 request comes back as 1 x 1.
    Bitmap picture(target.Size().x, target.Size().y);
    target.Bind(target.Size());
    // Four-byte pixels suit the default pack alignment of 4, so rows arrive without padding at any
    // width.
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    for (Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

bool Renderer::Prepare(Scene& scene, double budgetMs) {
    RenderWorld& world = scene.System<RenderWorld>();
    return passes_->GeometryOf(world).Prepare(world, budgetMs);
}

void Renderer::Finish() {
    glFinish();
}

const RenderStats& Renderer::Stats() const {
    return passes_->stats;
}

}  // namespace lumora::engine
