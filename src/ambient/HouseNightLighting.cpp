/*
 * Gives a house its night look: window glass that can glow and a lantern beside the door with an
 * anchor for its light. The lantern's mesh and materials, the window mask and the night copies of
 * materials are made at first need and shared by later houses. Materials, textures, meshes and
 * anchors are handed to `VillageNightLights`, while this class keeps the lantern renderers and
 * anchors it made.
 */
#include "ambient/HouseNightLighting.h"

#include "ambient/VillageNightLights.h"
#include "core/Numbers.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

constexpr Color WindowGlow{1, 0.8f, 0.52f, 1};
constexpr float WindowStrength = 1.2f;
constexpr Color LanternLight{1, 0.76f, 0.42f, 1};
/// The glass of the lantern, above its foot.
constexpr float LanternGlassHeight = 1.52f;

/// The material that the building art paints its walls, roofs and glass from.
constexpr std::string_view BuildingPalette = "Density_Palette";

/// The mask's columns that cover the palette's glass, u from 0.375 to 0.5.
constexpr int MaskWidth = 128;
constexpr int MaskHeight = 16;
// Both ends are included: column 48 begins at 48/128 = 0.375 and column 63 ends at 64/128 = 0.5.
constexpr int GlassFrom = 48;
constexpr int GlassTo = 63;

/// The faces of a box, each by its four corners as signs of the half size.
constexpr std::array<std::array<Vec3, 4>, 6> BoxFaces{{
    {{{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}}},
    {{{1, -1, 1}, {1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}}},
    {{{-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}}},
    {{{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}}},
    {{{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}}},
    {{{-1, -1, 1}, {-1, -1, -1}, {1, -1, -1}, {1, -1, 1}}},
}};
// In the order of `BoxFaces`, as one index reads both. The corners of a face run so that the cross
// product of its first two edges points along this normal; reordering them would turn the face
// inside out.
constexpr std::array<Vec3, 6> BoxNormals{{{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}}};
constexpr std::array<Vec2, 4> FaceUV{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

}  // namespace

// Public buildings and plots without a structure are left as they are. The lantern's sideways
// offset follows the width of the plot within limits: 8 wide gives 2.56, while 4 wide would give
// 1.28 and is held at 1.65.
void HouseNightLighting::BuildHouseNightLighting(const SettlementPlot& plot, bool farm) {
    if (plot.publicBuilding || !plot.structure) return;
    engine::Node& structure = *plot.structure;
    WarmExistingHouseWindows(structure);
    if (!houseLantern_) MakeHouseLanternTemplate();

    // Beside the door, half a metre out from the front wall.
    const float x = Clamp(plot.footprint.x * 0.32f, 1.65f, 3.2f);
    const float z = -(plot.footprint.y * 0.5f) - 0.5f;
    const Vec3 foot = structure.ToWorldPoint({x, 0, z});
    // Ground height is known in world space, so the foot goes out to the world, takes the height
    // there and comes back. Only y is used from the result, which keeps the lantern on the ground
    // when the house stands higher or lower.
    const float y = structure.ToLocalPoint(WithY(foot, site_.ground.GroundHeight(foot.x, foot.z))).y + 0.04f;
    auto& lantern = structure.CreateChild("Lampu teras", {x, y, z})
                        .Add<engine::MeshRenderer>(houseLantern_, houseLanternMaterials_);
    lantern.SetCastsShadows(false);
    lantern.SetReceivesShadows(false);
    houseLightingRenderers_.emplace_back(lantern);

    engine::Node& anchor = structure.CreateChild("Sumber lampu teras", {x, y + LanternGlassHeight, z});
    houseNightAnchors_.emplace_back(anchor);
    nightLights_().AddAnchor(&anchor, farm ? 5.5f : 6.5f, farm ? 0.75f : 0.95f, LanternLight, 0);
}

// Works slot by slot, since one renderer may mix glass with other materials. The map is keyed by
// the source material, so houses that share a palette also share its night copy.
void HouseNightLighting::WarmExistingHouseWindows(engine::Node& structure) {
    structure.ForEachBelow<engine::MeshRenderer>([this](engine::MeshRenderer& renderer) {
        bool changed = false;
        for (int slot = 0; slot < std::ssize(renderer.Materials()); ++slot) {
            const engine::MaterialPtr source = renderer.GetMaterial(slot);
            if (!source) continue;
            engine::MaterialPtr night;
            if (const auto known = houseWindowMaterials_.find(source); known != houseWindowMaterials_.end()) {
                night = known->second;
            } else if (source->name == BuildingPalette) {
                // The longer name keeps the copy from matching `BuildingPalette` if it is met
                // again, which would make a copy of the copy.
                night = source->Copy(source->name + " • jendela malam");
                night->emissionMap = HouseWindowEmissionMask();
                nightLights_().RegisterEmissionMaterial(night, WindowGlow, WindowStrength);
                houseWindowMaterials_.emplace(source, night);
            } else if (renderer.Owner().Name() == "Kaca jendela") {
                night = nightLights_().GlowMaterial("house-fallback-window", {0.47f, 0.65f, 0.64f, 1}, WindowGlow,
                                                    WindowStrength);
            }
            // A slot that already holds its night material is passed over, so it does not count as
            // a change.
            if (!night || night == source) continue;
            KeepFromWarming(night);
            renderer.SetMaterial(night, slot);
            changed = true;
        }
        if (changed) ++houseWindowRendererCount_;
    });
}

// White columns let the glass glow and black ones keep walls and roofs dark, as all of them are
// painted from the same palette.
const engine::TexturePtr& HouseNightLighting::HouseWindowEmissionMask() {
    if (houseWindowMask_) return houseWindowMask_;
    houseWindowMask_ = std::make_shared<engine::Texture>("Shared house glass emission mask", MaskWidth, MaskHeight);
    for (int y = 0; y < MaskHeight; ++y) {
        for (int x = 0; x < MaskWidth; ++x) {
            const bool glass = x >= GlassFrom && x <= GlassTo;
            houseWindowMask_->SetPixel(x, y, glass ? Pixel{255, 255, 255, 255} : Pixel{0, 0, 0, 255});
        }
    }
    // Smooth filtering would blend the white columns into their neighbours and let a glow bleed
    // onto the colours next to the glass.
    houseWindowMask_->filter = engine::TextureFilter::Point;
    houseWindowMask_->wrap = engine::TextureWrap::Clamp;
    nightLights_().RegisterOwnedTexture(houseWindowMask_);
    return houseWindowMask_;
}

void HouseNightLighting::KeepFromWarming(const engine::MaterialPtr& material) {
    site_.kit.Materials().WarmSurface(material);
}

// Submesh 0 is the housing and 1 the glass, and the materials below must keep that order. The
// glass reaches from 1.40 to 1.64, where the cap begins, and the post ends just beneath it at
// 1.38.
void HouseNightLighting::MakeHouseLanternTemplate() {
    engine::MeshData lantern;
    lantern.subMeshes.resize(2);
    AddHouseLanternBox(lantern, 0, {0, 0.69f, 0}, {0.1f, 1.38f, 0.1f});    // post
    AddHouseLanternBox(lantern, 0, {0, 0.06f, 0}, {0.25f, 0.12f, 0.25f});  // foot
    AddHouseLanternBox(lantern, 0, {0, 1.69f, 0}, {0.38f, 0.1f, 0.38f});   // cap
    AddHouseLanternBox(lantern, 1, {0, LanternGlassHeight, 0}, {0.28f, 0.24f, 0.28f});
    houseLantern_ = engine::MakeMesh("Lampu teras", std::move(lantern));
    nightLights_().RegisterOwnedMesh(houseLantern_);

    VillageNightLights& pool = nightLights_();
    houseLanternMaterials_ = {
        pool.GlowMaterial("house-lantern-housing", {0.2f, 0.27f, 0.24f, 1}, {0.2f, 0.27f, 0.24f, 1}, 0),
        pool.GlowMaterial("house-lantern-lens", {0.65f, 0.64f, 0.52f, 1}, LanternLight, 1.7f),
    };
    for (const engine::MaterialPtr& material : houseLanternMaterials_) KeepFromWarming(material);
}

// Every face gets four vertices of its own, 24 for a box, because corners shared between faces
// could not carry a flat normal for each. `first` is read before they are added, so the two
// triangles index this face's corners. The submesh must already exist.
void HouseNightLighting::AddHouseLanternBox(engine::MeshData& lantern, int subMesh, Vec3 center, Vec3 size) {
    for (std::size_t face = 0; face < BoxFaces.size(); ++face) {
        const auto first = static_cast<std::uint32_t>(lantern.positions.size());
        for (std::size_t corner = 0; corner < 4; ++corner) {
            lantern.positions.push_back(center + BoxFaces[face][corner] * size * 0.5f);
            lantern.normals.push_back(BoxNormals[face]);
            lantern.uvs.push_back(FaceUV[corner]);
        }
        lantern.subMeshes[subMesh].insert(lantern.subMeshes[subMesh].end(),
                                          {first, first + 1, first + 2, first, first + 2, first + 3});
    }
}

}  // namespace lumora
