#include "engine/render/passes/ShadowPass.h"

#include <GLES3/gl3.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/passes/Placement.h"
#include "engine/scene/Node.h"

namespace lumora::engine {
namespace {

/// Half the width of the map under a perspective camera, metres.
constexpr float NearRadius = 40;
/// How far ahead of that camera the map is centred, as a share of the radius.
constexpr float Lead = 0.7f;
/// An orthographic view that needs a wider map shows things too small for their shadows to matter.
constexpr float LargestRadius = 400;
/// How far toward the sun, beyond the radius, something can stand and still cast its shadow in.
constexpr float CasterReach = 40;

struct Sphere {
    Vec3 center;
    float radius;
};

Sphere ShadowedSpace(const Frame& frame) {
    const Vec3 forward = frame.camera.Owner().Forward();
    if (!frame.camera.orthographic) return {frame.eye + forward * (NearRadius * Lead), NearRadius};

    const float descent = std::max(-forward.y, 0.3f);
    const Vec2 half = frame.camera.HalfExtentsAt(0, frame.aspect);
    const float reach = std::max(Length(Vec2(half.x, half.y / descent)), 1.f);
    // In steps, so that zooming does not make every edge crawl.
    const float radius = std::exp2(std::ceil(std::log2(reach) * 4) / 4);
    return {frame.eye + forward * (frame.eye.y / descent), radius};
}

}  // namespace

std::optional<ShadowView> ShadowPass::Aim(const Frame& frame) {
    if (!frame.environment.shadows || !frame.sun || !frame.sun->shadows) return std::nullopt;
    const auto [center, radius] = ShadowedSpace(frame);
    if (!(radius <= LargestRadius) || !IsFinite(center)) return std::nullopt;

    // Moving by whole texels keeps edges still while the camera moves; counting them from the last centre rather than
    // from the origin keeps them still while the sun turns.
    const float texelSize = 2 * radius / Resolution;
    const Quat toLight = Inverse(frame.sun->Owner().Rotation());
    center_ += Inverse(toLight) * (glm::round(toLight * (center - center_) / texelSize) * texelSize);

    const Mat4 projection = glm::orthoLH_NO(-radius, radius, -radius, radius, -radius - CasterReach, radius);
    return ShadowView{projection * Compose(toLight * -center_, toLight), texelSize, 2 * radius + CasterReach};
}

void ShadowPass::Draw(const Frame& frame, const ShadowView& view, std::span<const DrawItem> casters) {
    map_.Bind(Vec2i(Resolution));
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 4);

    const Mat4 eyeToClip = view.worldToClip * Compose(frame.eye);
    for (const DrawItem& item : casters) {
        if (item.casterTriangles == 0) continue;
        Program& program = item.skin ? skinned_ : rigid_;
        program.Use();
        program.Set("uEyeToClip", eyeToClip);
        Place(item, frame.eye, program);
        item.mesh->Draw(item.casterTriangles);
        frame.stats.CountDraw(item.casterTriangles);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace lumora::engine
