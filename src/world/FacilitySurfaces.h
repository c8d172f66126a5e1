#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/scene/Handle.h"

namespace lumora {

class WorldMaterials;

namespace engine {
class WorldText;
}

/// How a part of a facility looks up close.
struct SurfaceFinish {
    std::string_view texture;  ///< A texture family such as "clean_plaster"; empty for a plain colour.
    std::string_view tint;     ///< Six hex digits.
    float tiling = 1;          ///< Repeats per metre.
    float normal = 0;          ///< Strength of the relief, 0 to 2.
    float metallic = 0;
    float smoothness = 0;
};

/// The textured materials of the kitchen, the cooperative and the schools, shown at their real scale.
class FacilitySurfaces {
public:
    explicit FacilitySurfaces(WorldMaterials& materials) : materials_(materials) {}

    /// Equal finishes share one material. Missing pictures leave the plain tint.
    const engine::MaterialPtr& FacilityMaterial(const SurfaceFinish& finish);

    /// Gives a part the finish, and hands it back. Pose a box first: its texture coordinates become metres in its
    /// parent's frame, so that a pattern runs on across its neighbours. A node that shows no mesh is left alone.
    engine::Node& FacilitySurface(engine::Node& part, const SurfaceFinish& finish);

private:
    WorldMaterials& materials_;
    std::map<std::string, engine::MaterialPtr> facilitySurfaces_;
};

/// Gives a plain box texture coordinates in metres of its parent's frame. Other meshes keep their own.
void FacilityMetreUV(engine::Node& part);

/// Shrinks a sign's text until it fits the area (metres), and centres what is visible of it on its node's position.
/// A `maxScale` above 1 lets a small text grow.
void FacilityFitText(engine::WorldText& sign, Vec2 area, float maxScale = 1);

}  // namespace lumora
