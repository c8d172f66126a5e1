/*
 * Sets the village's picture settings once, then swaps plain materials for warmed copies a slice
 * at a time. `InitializeVisualStyleIncrementally` styles the scene and the camera, leaves a hook
 * with the kit for art placed later, and walks the renderers that already stand. Both routes end
 * in `WarmRenderer`, which shares one copy per source material through `warmMaterialClones_`.
 */
#include "ambient/VillageVisualStyle.h"

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "world/PersonAnimation.h"
#include "world/WorldKit.h"

namespace lumora {
namespace {

constexpr engine::PostSettings WarmSeason{
    .toneMapping = true,
    .exposure = 0.08f,
    .contrast = 8,
    .saturation = 16,
    .temperature = 4,
    .bloomThreshold = 1.25f,
    .bloomIntensity = 0.12f,
    .bloomScatter = 0.5f,
    .vignetteIntensity = 0.055f,
    .vignetteSmoothness = 0.35f,
};
constexpr float ShadowStrength = 0.82f;

// Queues from `AlphaTested` upward are left out, as are emissive materials and any shader but
// these two.
bool IsPlainOpaque(const engine::Material& material) {
    const bool standard = material.shader == engine::Shader::Lit || material.shader == engine::Shader::Unlit;
    return standard && material.queue < engine::RenderQueue::AlphaTested && !material.emissive;
}

}  // namespace

Sequence VillageVisualStyle::InitializeVisualStyleIncrementally(engine::Camera& camera) {
    engine::Node& root = kit_.Root();
    root.GetScene().System<engine::Environment>().post = WarmSeason;
    camera.postProcessing = true;
    camera.antialiasing = true;
    root.ForEachBelow<engine::Light>([](engine::Light& light) {
        if (light.type == engine::LightType::Directional) light.shadowStrength = ShadowStrength;
    });
    // The hook goes in before the list below is taken, so art placed while this routine is paused
    // is still warmed. It captures `this`, which must live as long as the kit may call it.
    kit_.SetArtWarmer([this](engine::Node& art) {
        art.ForEachBelow<engine::MeshRenderer>([this](engine::MeshRenderer& renderer) { WarmRenderer(renderer); });
    });

    // Handles, because a renderer can be destroyed between two slices; the test in the loop then
    // skips it.
    std::vector<engine::Handle<engine::MeshRenderer>> renderers;
    root.ForEachBelow<engine::MeshRenderer>([&](engine::MeshRenderer& renderer) { renderers.emplace_back(renderer); });
    TimeSlice slice;
    for (const auto& renderer : renderers) {
        if (renderer) WarmRenderer(*renderer);
        if (slice.Spent()) co_yield Pause::Slice;
    }
}

void VillageVisualStyle::WarmRenderer(engine::MeshRenderer& renderer) {
    if (renderer.IsSkinned() || renderer.Owner().GetAbove<PersonAnimation>()) return;
    WorldMaterials& materials = kit_.Materials();
    for (int slot = 0; slot < std::ssize(renderer.Materials()); ++slot) {
        const engine::MaterialPtr source = renderer.GetMaterial(slot);
        if (!source || materials.IsWarm(source) || !IsPlainOpaque(*source)) continue;
        // The lookup adds an empty entry for a new source, and the branch fills it at once. Ten
        // renderers with one material therefore cause one copy and one warming.
        engine::MaterialPtr& warm = warmMaterialClones_[source];
        if (!warm) {
            warm = source->Copy("Gaya hangat • " + source->name);
            materials.WarmSurface(warm);
        }
        renderer.SetMaterial(warm, slot);
    }
}

}  // namespace lumora
