#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GpuTextures.h"

namespace lumora::engine {

/// What every pass over the scene knows about the picture being drawn. Shaders get positions relative to the eye,
/// which keeps their precision kilometres from the origin.
struct Frame {
    const Camera& camera;
    const Environment& environment;
    GpuTextures& textures;
    RenderStats& stats;
    Vec2i size;
    float aspect;
    Vec3 eye;
    Mat4 eyeToClip;            ///< From positions relative to the eye.
    const Light* sun;          ///< May be null.
    const PostSettings* post;  ///< Null when the camera applies none.

    /// Null when there is none.
    const Material* Sky() const { return (camera.sky ? camera.sky : environment.sky).get(); }
};

}  // namespace lumora::engine
