/*
 * Turns the pictogram shapes into alpha textures and caches them by kind. An action icon is first
 * looked for among the resources and rasterized if there is none; minimap glyphs and the arrow are
 * always drawn. The getters return references into the cache, so these last no longer than the
 * Pictograms object.
 */
#include "ui/Pictograms.h"

#include <functional>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "ui/PictogramShapes.h"

namespace lumora {
namespace {

/// Sharp on the largest round button of a dense phone screen.
constexpr int IconSide = 128;
constexpr int MapGlyphSide = 64;
// The centres of a texel's four quarters. Counting how many are inked gives soft edges in five
// steps: 0, 63, 127, 191 and 255.
constexpr Vec2 Samples[] = {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};

engine::TexturePtr Rasterize(std::string name, int side, const std::predicate<float, float> auto& inked) {
    std::vector<std::uint8_t> coverage;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const auto inside = std::ranges::count_if(Samples, [&](Vec2 sample) {
                // Maps texels to the design grid: at side 128 a texel is 0.25 units wide. Row 0
                // lies at y = 0, so the bytes start with the bottom row of the picture.
                const Vec2 point = (Vec2(column, row) + sample) * (PictogramGrid / side);
                return inked(point.x, point.y);
            });
            coverage.push_back(static_cast<std::uint8_t>(inside * 255 / std::ssize(Samples)));
        }
    }
    auto texture = std::make_shared<engine::Texture>(std::move(name), side, side, engine::TextureFormat::Alpha);
    texture->filter = engine::TextureFilter::Mipmapped;
    texture->SetBytes({0, 0, side, side}, coverage);
    return texture;
}

/// The owner's arrow: whole texels, each opaque where the shape holds its centre, seen without smaller copies.
engine::TexturePtr ArrowSprite() {
    constexpr int Side = 48;
    std::vector<std::uint8_t> alpha;
    for (int row = 0; row < Side; ++row) {
        for (int column = 0; column < Side; ++column) {
            // Half a texel is added to test its centre, here 32 / 48 of a unit apart.
            const Vec2 point = (Vec2(column, row) + 0.5f) * (PictogramGrid / Side);
            alpha.push_back(MinimapArrowPixel(point.x, point.y) ? 255 : 0);
        }
    }
    auto texture = std::make_shared<engine::Texture>("Panah owner", Side, Side, engine::TextureFormat::Alpha);
    texture->filter = engine::TextureFilter::Bilinear;
    texture->SetBytes({0, 0, Side, Side}, alpha);
    return texture;
}

}  // namespace

const engine::TexturePtr& Pictograms::HudIconSprite(HudActionIcon kind) {
    // A reference to the slot, so filling it below also fills the cache. `at` throws for a kind
    // outside the array.
    engine::TexturePtr& icon = icons_.at(static_cast<std::size_t>(kind));
    if (icon) return icon;
    icon = resources_.LoadTexture(fmt::format("UI/GameIcons/{}", NameOf(kind)));
    if (!icon)
        icon = Rasterize(fmt::format("Ikon aksi {}", NameOf(kind)), IconSide, std::bind_front(HudIconPixel, kind));
    // Set for loaded and drawn pictures alike, replacing whatever wrap and filter a loaded one
    // came with.
    icon->wrap = engine::TextureWrap::Clamp;
    icon->filter = engine::TextureFilter::Mipmapped;
    return icon;
}

const engine::TexturePtr& Pictograms::MinimapGlyph(MinimapIconKind kind) {
    engine::TexturePtr& glyph = mapGlyphs_.at(static_cast<std::size_t>(kind));
    if (!glyph)
        glyph = Rasterize(fmt::format("Piktogram minimap {}", NameOf(kind)), MapGlyphSide,
                          std::bind_front(MinimapGlyphPixel, kind));
    return glyph;
}

const engine::TexturePtr& Pictograms::MinimapArrow() {
    if (!mapArrow_) mapArrow_ = ArrowSprite();
    return mapArrow_;
}

}  // namespace lumora
