#pragma once

#include <functional>
#include <map>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Handle.h"

namespace lumora {

namespace engine {
class MeshRenderer;
}

class VillageNightLights;
struct SettlementPlot;
struct WorldSite;

/// Lights every house at night: its windows glow, and a lantern by its door has a place among the pool's lamps.
/// The lanterns are still, shadowless copies of one small mesh, which the renderer merges with their neighbours.
class HouseNightLighting {
public:
    /// `nightLights` gives the world's pool.
    HouseNightLighting(WorldSite& site, std::function<VillageNightLights&()> nightLights)
        : site_(site), nightLights_(std::move(nightLights)) {}
    HouseNightLighting(const HouseNightLighting&) = delete;
    HouseNightLighting& operator=(const HouseNightLighting&) = delete;

    /// Nothing for a public building or a lot without a structure. Farm lanterns are dimmer and reach less far.
    void BuildHouseNightLighting(const SettlementPlot& plot, bool farm);

    /// Gives the glass of the building palette and the plain window panes below `structure` their night copies.
    void WarmExistingHouseWindows(engine::Node& structure);

    std::span<const engine::NodeRef> HouseNightAnchors() const { return houseNightAnchors_; }
    int HouseWindowRendererCount() const { return houseWindowRendererCount_; }
    int HouseWindowMaterialCount() const { return static_cast<int>(houseWindowMaterials_.size()); }
    std::span<const engine::Handle<engine::MeshRenderer>> HouseLightingRenderers() const {
        return houseLightingRenderers_;
    }
    /// Post, foot, cap and glass are boxes of 12 triangles.
    int HouseLanternTriangleCount() const { return 48 * static_cast<int>(houseNightAnchors_.size()); }

private:
    /// The glowing band of the palette: the glass and nothing else.
    const engine::TexturePtr& HouseWindowEmissionMask();
    /// The visual style would swap a glow for a matt copy that never lights up, since it is dark by day.
    void KeepFromWarming(const engine::MaterialPtr& material);
    /// The lantern's mesh, with the housing and the glass as its two sub-meshes, and their materials.
    void MakeHouseLanternTemplate();
    void AddHouseLanternBox(engine::MeshData& lantern, int subMesh, Vec3 center, Vec3 size);

    WorldSite& site_;
    std::function<VillageNightLights&()> nightLights_;
    std::map<engine::MaterialPtr, engine::MaterialPtr> houseWindowMaterials_;  // by source
    std::vector<engine::NodeRef> houseNightAnchors_;
    std::vector<engine::Handle<engine::MeshRenderer>> houseLightingRenderers_;
    engine::TexturePtr houseWindowMask_;
    engine::MeshPtr houseLantern_;
    std::vector<engine::MaterialPtr> houseLanternMaterials_;  // housing, lens
    int houseWindowRendererCount_ = 0;
};

}  // namespace lumora
