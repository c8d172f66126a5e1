/*
 * Turns hex texts into shared materials, each built on first request and then handed out from a
 * cache. For a plain colour, a copied base surface gets the warm tint, then a picture where
 * texture families are on, then the steel grain, and last the warm limits. Flat ground layers and
 * asphalt are copies of such a colour, so their changes leave it alone. Nothing cached is rebuilt,
 * so texture families have to be switched on before the colours they concern are asked for.
 */
#include "world/WorldMaterials.h"

#include <stdexcept>

#include <fmt/format.h>

#include "core/Random.h"
#include "core/Text.h"
#include "engine/assets/Resources.h"

namespace lumora {
namespace {

using engine::MaterialPtr;
using engine::TexturePtr;

constexpr int AsphaltSeed = 18107;

// Pairs of plain and warm text. The plain one is matched exactly, so a lower-case text would miss
// its variant.
constexpr std::pair<std::string_view, std::string_view> WarmVariants[] = {
    {"C0CA74", "C7D269"}, {"71965A", "78A445"}, {"92AB69", "8FB34E"}, {"82A773", "80AC4F"}, {"427F89", "4A9DA5"},
    {"B3C691", "A6C860"}, {"538967", "448B50"}, {"A4533A", "B7623B"}, {"C57950", "D58248"}, {"789A51", "789F3F"},
    {"B96E4A", "C87543"}, {"AAC371", "A8C65C"}, {"7DA65C", "87B54B"},
};

struct TextureFamily {
    std::string_view name;
    float tiling;
    std::string_view colors;
};

constexpr TextureFamily TextureFamilies[] = {
    {"asphalt_02", 12, "82938B"},
    {"leafy_grass", 18, "B3C691 92AB69 82A773 789A51 C0CA74 71965A AAC371 538967 7DA65C"},
    {"damaged_plaster", 3, "D6D4CC E7CC90 EBC9A0 D7DEC2 CBC7B9 E9E4D3"},
    {"clay_roof_tiles", 5, "657986 9D7764 C57950 B96E4A 518773 8B7665 A4533A"},
    {"oak_wood_planks", 3, "C18D61 B98552 CEAB73 86634D A98664 AD8057"},
    {"metal_plate", 4, "BDC8CD 87979F DCE3E6 AFBDB6"},
};

// Changes the texture object itself, so whoever else holds it gets the new wrap and filter too.
// Null passes through.
TexturePtr Repeating(TexturePtr texture) {
    if (texture) {
        texture->wrap = engine::TextureWrap::Repeat;
        texture->filter = engine::TextureFilter::Mipmapped;
    }
    return texture;
}

/// A small repeating picture whose pixels are `grey(x, y)`.
TexturePtr Grain(std::string name, auto grey) {
    constexpr int Side = 64;
    Bitmap picture(Side, Side);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) picture.At(x, y) = ToPixel(Colors::White * grey(x, y));
    }
    return Repeating(std::make_shared<engine::Texture>(std::move(name), picture));
}

}  // namespace

Color WarmPalette(std::string_view hex) {
    for (const auto& [plain, warm] : WarmVariants) {
        if (plain == hex) return Color::Hex(warm);
    }
    return Color::Hex(hex);
}

bool IsSteel(std::string_view hex) {
    return hex == "BDC8CD" || hex == "87979F" || hex == "DCE3E6";
}

// A string is built only for a new entry. The returned reference outlasts later additions, as a
// map does not move its entries.
const MaterialPtr& WorldMaterials::Mat(std::string_view hex) {
    const auto cached = materials_.find(hex);
    return cached != materials_.end() ? cached->second : materials_.emplace(hex, MakeColor(hex)).first->second;
}

const MaterialPtr& WorldMaterials::Mat(std::string_view hex, GroundLayer layer) {
    // The key joins colour and layer: 51585B on Asphalt is "51585B:2". The slot starts out empty
    // and stays so if the copying throws, so the next call tries again.
    MaterialPtr& material = layered_[fmt::format("{}:{}", hex, static_cast<int>(layer))];
    if (!material) {
        material = Mat(hex)->Copy(std::string(hex));
        material->depthLayer = static_cast<int>(layer);
        material->castsShadows = false;
        // The set goes by pointer, so the copy has to be entered itself, though its source is warm
        // already.
        MarkWarm(material);
    }
    return material;
}

const MaterialPtr& WorldMaterials::AsphaltMaterial() {
    if (!asphaltMaterial_) {
        Random random(AsphaltSeed);
        asphaltMaterial_ = Mat("51585B", GroundLayer::Asphalt)->Copy("Aspal desa • butiran halus");
        asphaltMaterial_->baseMap =
            Grain("Butiran aspal bersama", [&](int, int) { return random.Range(0.91f, 1.06f); });
        asphaltMaterial_->tiling = Vec2(4);
        asphaltMaterial_->smoothness = 0.08f;
        MarkWarm(asphaltMaterial_);
    }
    return asphaltMaterial_;
}

const MaterialPtr& WorldMaterials::GroundMaterial(GroundCover cover, std::string_view tint) {
    constexpr const char* CoverNames[] = {"grass", "soil", "terrain"};
    // Checks the number of names, not their order, which has to follow the enum.
    static_assert(std::size(CoverNames) == static_cast<std::size_t>(GroundCover::Terrain) + 1);
    const std::string key = fmt::format("{}:{}", CoverNames[static_cast<int>(cover)], tint);
    MaterialPtr& material = groundSurfaces_[key];
    if (material) return material;

    const MaterialPtr source = resources_.LoadMaterial("Environment/Ground/GroundSurface");
    if (!source) throw std::runtime_error("GroundSurface material is missing.");
    const bool terrain = cover == GroundCover::Terrain;
    material = source->Copy("Permukaan lahan • " + key);
    material->color = WarmPalette(tint);
    material->ground.detailStrength = 0.3f;
    material->ground.tileSize = 3.5f;
    // Grass leaves both the vertex tint and the soil blend at 0, Soil turns on the blend, and
    // Terrain the tint, along with its own soil colour.
    material->ground.vertexTint = terrain ? 1 : 0;
    material->ground.soilBlend = cover == GroundCover::Soil ? 1 : 0;
    material->ground.soilColor = terrain ? Color::Hex("C5AA77") : Colors::White;
    return material;
}

MaterialPtr WorldMaterials::NewSurface(std::string name) {
    const MaterialPtr source = resources_.LoadMaterial("VillageSurface");
    return source ? source->Copy(std::move(name)) : engine::MakeMaterial(std::move(name));
}

TexturePtr WorldMaterials::RepeatingTexture(const std::string& path) {
    return Repeating(resources_.LoadTexture(path));
}

void WorldMaterials::WarmSurface(const MaterialPtr& material) {
    // Entering the material also claims it: a second call, or one after `MarkWarm`, changes
    // nothing.
    if (!material || !warmMaterials_.insert(material).second) return;
    material->normalScale = std::min(material->normalScale, 0.18f);
    // With a mask map only the relief is limited; metallic and smoothness stay.
    if (material->maskMap) return;
    material->metallic = std::min(material->metallic, 0.18f);
    material->smoothness = std::min(material->smoothness, 0.28f);
}

MaterialPtr WorldMaterials::MakeColor(std::string_view hex) {
    MaterialPtr material = NewSurface(std::string(hex));
    material->color = WarmPalette(hex);
    material->smoothness = hex == "EEF0ED" ? 0.3f : 0.05f;
    if (textureFamilies_) ApplyTextureFamily(*material, hex);
    // Comes after the texture family, so the grain replaces the metal picture, while the family's
    // normal map stays.
    if (IsSteel(hex)) {
        if (!brushedMetal_) {
            // The noise advances 0.07 per pixel along x but 2.71 per row, so shades change slowly
            // one way and abruptly the other, which makes streaks.
            brushedMetal_ = Grain("Shared brushed steel grain",
                                  [](float x, float y) { return 0.91f + 0.065f * PerlinNoise(0.07f * x, 2.71f * y); });
        }
        material->baseMap = brushedMetal_;
        material->metallic = 0.4f;
        material->smoothness = 0.56f;
    }
    // Last, so that the limits catch the values set above: without a mask map, steel drops from
    // 0.4 to 0.18 metallic and from 0.56 to 0.28 smoothness.
    WarmSurface(material);
    return material;
}

void WorldMaterials::ApplyTextureFamily(engine::Material& material, std::string_view hex) {
    if (hex == "B8B9B5") {
        material.baseMap = RepeatingTexture("ConcreteFloor");
        material.tiling = Vec2(8);
    }
    for (const TextureFamily& family : TextureFamilies) {
        if (!Contains(family.colors, hex)) continue;
        material.baseMap = RepeatingTexture(fmt::format("Environment/{}_diff", family.name));
        // The texture carries the colour; the tint keeps only a hint of it.
        if (material.baseMap) material.color = Lerp(Colors::White, material.color, 0.16f);
        material.normalMap = RepeatingTexture(fmt::format("Environment/{}_normal", family.name));
        material.normalScale = 0.65f;
        if (material.baseMap || material.normalMap) material.tiling = Vec2(family.tiling);
    }
}

}  // namespace lumora
