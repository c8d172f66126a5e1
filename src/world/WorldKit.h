#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/canvas/WorldText.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Node.h"
#include "world/StreetMesh.h"
#include "world/WorldArtCatalog.h"
#include "world/WorldMaterials.h"
#include "world/WorldSectors.h"

namespace lumora {

/// Whether a part gets a collider.
enum class Solid : bool { No, Yes };

/// The tools that every builder of the village works with. Colours are six-digit hex texts. Positions are local to the
/// parent unless a function says otherwise, and no parent means the world's root.
class WorldKit {
public:
    using Parent = const engine::NodeRef&;

    explicit WorldKit(engine::Node& root);

    engine::Node& Root() const { return *root_; }
    engine::Resources& Assets() const { return resources_; }
    WorldMaterials& Materials() { return materials_; }
    WorldSectors& Sectors() { return sectors_; }
    const WorldSectors& Sectors() const { return sectors_; }

    const engine::MaterialPtr& Mat(std::string_view color) { return materials_.Mat(color); }
    engine::Node& Chunk(Vec3 point) { return sectors_.Chunk(point); }

    // Parts

    engine::Node& Shape(std::string_view name, engine::Primitive type, Vec3 position, Vec3 scale,
                        std::string_view color, Parent parent = {}, Solid solid = Solid::No);
    /// Steel, and a few kitchen things known by name, get bevelled edges; their nodes are not scaled.
    engine::Node& Box(std::string_view name, Vec3 position, Vec3 size, std::string_view color, Parent parent = {},
                      Solid solid = Solid::No);
    engine::Node& MeshPart(std::string_view name, engine::MeshPtr mesh, Vec3 position, std::string_view color,
                           Parent parent = {});
    engine::Node& MeshPart(std::string_view name, engine::MeshPtr mesh, Vec3 position, engine::MaterialPtr material,
                           Parent parent = {});
    /// Geometry given in world space, with a picture repeating every 8 m.
    engine::Node& Surface(std::string_view name, StreetMesh geometry, engine::MaterialPtr material);
    /// Covers a part with grass or soil.
    void GroundSurface(engine::Node& part, GroundCover cover, std::string_view tint);

    // Catalogue art

    /// Reads the art catalogue; until then, and when it is missing, everything is built from parts.
    void LoadArt();
    /// Readies what `LoadArt` loads, in slices.
    Sequence PreloadArt() { return WorldArtCatalog::Preload(resources_); }
    /// Null without a catalogue.
    const WorldArtCatalog* Art() const { return art_ ? &*art_ : nullptr; }
    /// A copy of the model at a world position; null for no model.
    engine::Node* PlaceArt(const engine::ModelPtr& model, std::string_view name, Vec3 position, Parent parent = {});
    /// A copy of the pack's model of that path under the root, as it is; null when there is none.
    engine::Node* CopyModel(std::string_view path, std::string_view name, Vec3 position);
    /// Gives art the village's visual style, once that has been set up.
    void WarmImportedArt(engine::Node& artRoot) const;
    void SetArtWarmer(std::function<void(engine::Node&)> warmer) { artWarmer_ = std::move(warmer); }

    // Lettering

    const engine::FontPtr& WorldFont() const { return worldFont_; }
    /// A centred text in the world's font that draws on top of the scene. One em is `fontSize` x `characterSize` / 10
    /// m.
    engine::WorldText& Text(std::string_view name, std::string_view text, Vec3 position, int fontSize,
                            float characterSize, std::string_view color, Parent parent = {});
    /// The material for a text that walls are to hide.
    const engine::MaterialPtr& FacilitySignMaterial();
    /// A name for the map overview. It reads as the sign of the building called `text` unless `displayText` is given.
    engine::WorldText& Label(std::string_view text, Vec3 position, float size, std::string_view color,
                             Parent parent = {}, std::string_view displayText = {});
    /// Every node made by `Label`.
    std::span<const engine::NodeRef> MapLabels() const { return mapLabels_; }

private:
    engine::Node& Create(std::string_view name, Vec3 position, Parent parent) const;

    engine::NodeRef root_;
    engine::Resources& resources_;
    WorldMaterials materials_;
    WorldSectors sectors_;
    std::optional<WorldArtCatalog> art_;
    std::function<void(engine::Node&)> artWarmer_;
    engine::FontPtr worldFont_;
    engine::MaterialPtr facilitySignMaterial_;
    std::vector<engine::NodeRef> mapLabels_;
};

}  // namespace lumora
