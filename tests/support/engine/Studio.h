#pragma once

#include <string>

#include "engine/app/Window.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace lumora::test {

/// A renderer and an empty scene, whose camera stands at the origin and looks along +z at black. Needs a display.
class Studio {
public:
    explicit Studio(Vec2i size = {320, 180});

    engine::MeshRenderer& AddBox(Vec3 center, Vec3 size, engine::MaterialPtr material);
    engine::Light& AddSun(Quat rotation);

    /// Draws `picture` anew.
    void Shoot(std::span<const engine::DrawList* const> overlays = {});
    /// The pixel of `picture` at which a point of the world shows.
    Pixel At(Vec3 point) const;

private:
    engine::Input input_;
    engine::Window window_;

public:
    engine::Renderer renderer;
    engine::Scene scene;
    engine::Environment& environment;
    engine::Camera& camera;
    Bitmap picture;
};

/// The pixels whose colour moved by more than a little between two pictures of one size.
int ChangedPixels(const Bitmap& a, const Bitmap& b);

/// Writes "<name>.png" into the folder that LUMORA_PICTURES names, if it is set, for a person to look at.
void KeepPicture(const Bitmap& picture, const std::string& name);

}  // namespace lumora::test
