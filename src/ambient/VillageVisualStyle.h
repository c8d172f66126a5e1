#pragma once

#include <map>

#include "core/Sequence.h"
#include "engine/render/Material.h"

namespace lumora {

namespace engine {
class Camera;
class MeshRenderer;
}  // namespace engine

class WorldKit;

/// The warm, matt look of the village: the grading of the picture, soft shadows, and no hard gloss on any surface.
class VillageVisualStyle {
public:
    explicit VillageVisualStyle(WorldKit& kit) : kit_(kit) {}

    /// Styles the camera and all that stands in the world. Art that the kit places afterwards is warmed as it comes.
    Sequence InitializeVisualStyleIncrementally(engine::Camera& camera);

    /// Swaps the renderer's plain opaque materials for warm copies, which all renderers share. Figures stay as they
    /// are.
    void WarmRenderer(engine::MeshRenderer& renderer);

private:
    WorldKit& kit_;
    std::map<engine::MaterialPtr, engine::MaterialPtr> warmMaterialClones_;  // by source
};

}  // namespace lumora
