/*
 * Converts points between the world, the viewport and the window, and lists the camera with the
 * RenderWorld while it is enabled. HalfExtentsAt gives the size of the view to both directions of
 * the conversion, so they agree for either kind of projection.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"

namespace lumora::engine {

Rect Camera::ScreenRect() const {
    return Rect::Between(Vec2(0), GetScene().System<Screen>().size);
}

float Camera::Aspect() const {
    return GetScene().System<Screen>().Aspect();
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 seen = Owner().ToLocalDirection(point - Owner().Position());
    const Vec2 half = HalfExtentsAt(seen.z, Aspect());
    // In perspective the view shrinks to a point at distance 0, so the middle is returned instead
    // of dividing by zero.
    if (half.y == 0) return {0.5f, 0.5f, seen.z};
    return {Vec2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3(ScreenRect().Size(), 1);
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    const Vec3 offset = Owner().ToWorldDirection({(point * 2.f - 1.f) * HalfExtentsAt(nearPlane, Aspect()), nearPlane});
    return {Owner().Position() + offset, orthographic ? Owner().Forward() : Normalized(offset)};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    // At least one pixel, so that a window without size does not divide by zero.
    return ViewportPointToRay(point / glm::max(ScreenRect().Size(), 1.f));
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    const Vec2 half = HalfExtentsAt(nearPlane, aspect);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                        : glm::perspectiveLH_NO(Radians(fieldOfView), aspect, nearPlane, farPlane);
}

Vec2 Camera::HalfExtentsAt(float distance, float aspect) const {
    // With 90 degrees and an aspect of 1.5, the half extents at distance 2 are (3, 2). An
    // orthographic view ignores the distance.
    return Vec2(aspect, 1) * (orthographic ? orthographicSize : distance * std::tan(Radians(fieldOfView) / 2));
}

void Camera::OnEnable() {
    GetScene().System<RenderWorld>().cameras_.push_back(this);
}

void Camera::OnDisable() {
    std::erase(GetScene().System<RenderWorld>().cameras_, this);
}

}  // namespace lumora::engine
