#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/Sequence.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Handle.h"

namespace lumora {

namespace engine {
class MeshRenderer;
}

class VillageNightLights;
struct SettlementPlot;
struct WorldSite;

/// Lights every house at night: its windows glow, and a lantern by its door has a place among the pool's lamps. The
/// lanterns of each sector become one mesh.
class HouseNightLighting {
public:
    /// `nightLights` gives the world's pool.
    HouseNightLighting(WorldSite& site, std::function<VillageNightLights&()> nightLights)
        : site_(site), nightLights_(std::move(nightLights)) {}
    HouseNightLighting(const HouseNightLighting&) = delete;
    HouseNightLighting& operator=(const HouseNightLighting&) = delete;

    /// Nothing for a public building or a lot without a structure. Farm lanterns are dimmer and reach less far.
    void BuildHouseNightLighting(const SettlementPlot& plot, bool farm);
    /// Makes the lantern mesh of one sector a frame. Lanterns added afterwards would never be drawn.
    Sequence BuildHouseLightingMeshesIncrementally();

    /// Gives the glass of the building palette and the plain window panes below `structure` their night copies.
    void WarmExistingHouseWindows(engine::Node& structure);

    std::span<const engine::NodeRef> HouseNightAnchors() const { return houseNightAnchors_; }
    int HouseWindowRendererCount() const { return houseWindowRendererCount_; }
    int HouseWindowMaterialCount() const { return static_cast<int>(houseWindowMaterials_.size()); }
    std::span<const engine::Handle<engine::MeshRenderer>> HouseLightingRenderers() const {
        return houseLightingRenderers_;
    }
    int HouseLightingBatchCount() const { return static_cast<int>(houseLampBatches_.size()); }
    /// Two boxes of the template cost 12 triangles each: post, foot, cap and glass make 48 a lantern.
    int HouseLanternTriangleCount() const { return 48 * static_cast<int>(houseNightAnchors_.size()); }

private:
    /// The lanterns of one sector, in its own space, until they are uploaded.
    struct HouseLampBatch {
        engine::NodeRef chunk;
        std::vector<Vec3> vertices;
        std::vector<Vec3> normals;
        std::vector<Vec2> uv;
        std::vector<std::uint32_t> housing;
        std::vector<std::uint32_t> glass;
        bool uploaded = false;
    };

    /// The glowing band of the palette: the glass and nothing else.
    const engine::TexturePtr& HouseWindowEmissionMask();
    void MakeHouseLanternTemplate();
    void AppendHouseLantern(const SettlementPlot& plot, Vec3 local);
    void AddHouseLanternBox(std::vector<std::uint32_t>& indices, Vec3 center, Vec3 size);

    WorldSite& site_;
    std::function<VillageNightLights&()> nightLights_;
    std::map<engine::MaterialPtr, engine::MaterialPtr> houseWindowMaterials_;  // by source
    std::vector<engine::NodeRef> houseNightAnchors_;
    std::vector<engine::Handle<engine::MeshRenderer>> houseLightingRenderers_;
    std::vector<HouseLampBatch> houseLampBatches_;  // in the order of their sectors' first lantern
    engine::TexturePtr houseWindowMask_;
    std::vector<Vec3> houseLanternVertices_;
    std::vector<Vec3> houseLanternNormals_;
    std::vector<Vec2> houseLanternUV_;
    std::vector<std::uint32_t> houseLanternHousing_;
    std::vector<std::uint32_t> houseLanternGlass_;
    std::vector<engine::MaterialPtr> houseLanternMaterials_;  // housing, lens
    int houseWindowRendererCount_ = 0;
};

}  // namespace lumora
