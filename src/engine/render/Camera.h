#pragma once

#include "core/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace lumora::engine {

/// Looks along its node's forward. Of the running cameras, the one of the greatest `depth` fills the window.
/// Screen points are pixels from the window's lower left corner; viewport points run from 0 to 1 the same way.
class Camera final : public Component {
public:
    bool orthographic = false;
    float fieldOfView = 60;      ///< Vertical, degrees.
    float orthographicSize = 5;  ///< Half the height of the view, metres.
    float nearPlane = 0.3f;
    float farPlane = 1000;
    int depth = 0;

    bool drawsScene = true;   ///< Off: it shows only `background`.
    bool clearToSky = false;  ///< Off, or without a sky: `background` shows behind the scene.
    MaterialPtr sky;          ///< None: `Environment::sky`.
    Color background{0.2f, 0.3f, 0.45f};
    bool postProcessing = false;  ///< Applies `Environment::post`.
    bool antialiasing = false;

    /// The window.
    Rect ScreenRect() const;
    float Aspect() const;

    /// z is the distance in front of the camera, in metres: negative behind it.
    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    /// The ray starts on the near plane.
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const;

    /// To OpenGL's clip space.
    Mat4 ProjectionMatrix(float aspect) const;
    /// Half the width and height of what is seen at `distance` in front of the camera.
    Vec2 HalfExtentsAt(float distance, float aspect) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lumora::engine
