/*
 * Finds the ground point that ambient life gathers round and tests whether a figure is in the
 * picture, both from the camera in WorldActors.
 */
#include "ambient/AmbientViewer.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace lumora {

Vec3 AmbientViewerPosition(const WorldActors& actors) {
    const engine::Camera* camera = actors.camera.Get();
    if (camera && camera->orthographic) {
        const Vec3 forward = camera->Owner().Forward();
        const Vec3 position = camera->Owner().Position();
        // From height 50 with forward.y -0.5, this goes 100 units along the view down to y = 0.
        // Flatter views use the player.
        if (forward.y < -0.01f) return WithY(position - forward * (position.y / forward.y), 0);
    }
    return actors.player ? actors.player->Position() : Vec3(0);
}

bool AmbientInView(const WorldActors& actors, Vec3 point, float margin) {
    const engine::Camera* camera = actors.camera.Get();
    if (!camera) return false;
    const Vec3 v = camera->WorldToViewportPoint(point + Axis::Up);
    return v.z > 0 && v.x > -margin && v.x < 1 + margin && v.y > -margin && v.y < 1 + margin;
}

}  // namespace lumora
