/*
 * Sets up a window, a renderer and a scene with one camera, and takes pictures of the scene that
 * can be read back by world position. Shoot replaces the stored picture, and At reads from it, so
 * a scene change shows after the next Shoot. The free functions compare two pictures or save one
 * to disk.
 */
#include "support/engine/Studio.h"

#include <cstdlib>

#include "core/Files.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Screen.h"

namespace lumora::test {

using namespace engine;

// Members are built in the order the class declares them: input before the window that takes it,
// the window before the renderer, and the scene before the references into it.
Studio::Studio(Vec2i size)
    : window_("Studio", size, input_),
      environment(scene.System<Environment>()),
      camera(scene.CreateNode("Camera").Add<Camera>()) {
    scene.System<Screen>().size = size;
    camera.background = Colors::Black;
}

MeshRenderer& Studio::AddBox(Vec3 center, Vec3 size, MaterialPtr material) {
    return scene.CreateNode("Box", center, NoRotation, size)
        .Add<MeshRenderer>(PrimitiveMesh(Primitive::Cube), std::move(material));
}

Light& Studio::AddSun(Quat rotation) {
    return scene.CreateNode("Sun", Vec3(0), rotation).Add<Light>(LightType::Directional);
}

void Studio::Shoot(std::span<const DrawList* const> overlays) {
    // The picture takes the size of the camera's screen rectangle, so At can use screen positions
    // as pixel indices.
    const Vec2i size = camera.ScreenRect().Size();
    picture = renderer.Capture(scene, {.width = size.x, .height = size.y, .overlays = overlays});
}

Pixel Studio::At(Vec3 point) const {
    // The point is projected with the camera as it stands now, so moving the camera after Shoot
    // makes this read a different place of the old picture.
    const Vec2 place = camera.WorldToScreenPoint(point);
    if (!camera.ScreenRect().Contains(place)) throw std::out_of_range("The point is not in the picture");
    return picture.At(static_cast<int>(place.x), static_cast<int>(place.y));
}

int ChangedPixels(const Bitmap& a, const Bitmap& b) {
    int changed = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const Pixel p = a.pixels[i];
        const Pixel q = b.pixels[i];
        // The differences of the three channels are added: 4 in each makes 12 and does not count,
        // while 5, 4 and 4 make 13 and do.
        changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 12;
    }
    return changed;
}

void KeepPicture(const Bitmap& picture, const std::string& name) {
    if (const char* folder = std::getenv("LUMORA_PICTURES")) {
        WriteFile(std::filesystem::path(folder) / (name + ".png"), EncodePng(picture));
    }
}

}  // namespace lumora::test
