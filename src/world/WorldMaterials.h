#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/Material.h"

namespace lumora {

namespace engine {
class Resources;
}

/// Surfaces that lie millimetres apart on the ground, bottom to top. From afar the higher layer wins.
enum class GroundLayer { Land, Verge, Asphalt, Paving, Kerb, Ramp };

enum class GroundCover {
    Grass,
    Soil,
    Terrain,  ///< Grass tinted by vertex colours, whose alpha lets soil show.
};

/// The colour that a hex text takes in the village: greens and browns of the palette have a warmer variant.
Color WarmPalette(std::string_view hex);

bool IsSteel(std::string_view hex);

/// The world's shared materials, each made on first use. Colours are six-digit hex texts in upper case.
class WorldMaterials {
public:
    explicit WorldMaterials(engine::Resources& resources) : resources_(resources) {}

    /// Without catalogue art to set the style, well-known colours bring a picture: grass, plaster, tiles, planks.
    void UseTextureFamilies(bool use) { textureFamilies_ = use; }

    const engine::MaterialPtr& Mat(std::string_view hex);
    /// The colour's material for something that lies flat on the ground.
    const engine::MaterialPtr& Mat(std::string_view hex, GroundLayer layer);
    const engine::MaterialPtr& AsphaltMaterial();
    /// Throws `std::runtime_error` when the asset that it copies is missing.
    const engine::MaterialPtr& GroundMaterial(GroundCover cover, std::string_view tint);

    /// A new copy of the material that all plain surfaces start from.
    engine::MaterialPtr NewSurface(std::string name);
    /// The picture at that path, set to repeat; none when it is missing.
    engine::TexturePtr RepeatingTexture(const std::string& path);

    /// Takes the hard gloss and relief out of a material, unless it already counts as warm.
    void WarmSurface(const engine::MaterialPtr& material);
    /// Lets a material count as warm just as it is.
    void MarkWarm(const engine::MaterialPtr& material) { warmMaterials_.insert(material); }
    bool IsWarm(const engine::MaterialPtr& material) const { return warmMaterials_.contains(material); }

private:
    using Cache = std::map<std::string, engine::MaterialPtr, std::less<>>;

    engine::MaterialPtr MakeColor(std::string_view hex);
    void ApplyTextureFamily(engine::Material& material, std::string_view hex);

    engine::Resources& resources_;
    bool textureFamilies_ = false;
    Cache materials_;
    Cache layered_;
    Cache groundSurfaces_;
    engine::MaterialPtr asphaltMaterial_;
    engine::TexturePtr brushedMetal_;
    std::set<engine::MaterialPtr> warmMaterials_;
};

}  // namespace lumora
