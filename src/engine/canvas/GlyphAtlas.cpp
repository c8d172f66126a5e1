/*
 * Looks glyphs up by font, index, size and phase, and rasterises and packs each into one picture
 * when it is new. Find returns null when no room is left; a Restart then makes room by dropping
 * the known glyphs along with the picture. Pointers from Find hold until that happens.
 */
#include "engine/canvas/GlyphAtlas.h"

#include <array>

#include <stb_rect_pack.h>

#include "core/Numbers.h"

namespace lumora::engine {
namespace {

constexpr int Width = 2048;
constexpr int Height = 1024;
constexpr float SizeSteps = 4;

}  // namespace

struct GlyphAtlas::Packer {
    // Keeps pointers into nodes, so the two stay together on the heap. One node per pixel of width
    // lets the packer place at full precision.
    stbrp_context context{};
    std::array<stbrp_node, Width> nodes{};
};

GlyphAtlas::GlyphAtlas(Use use) : use_(use), packer_(std::make_unique<Packer>()) {
    Restart();
}

GlyphAtlas::~GlyphAtlas() = default;

void GlyphAtlas::Restart() {
    picture_ = std::make_shared<Texture>("Glyphs", Width, Height, TextureFormat::Alpha);
    picture_->filter = use_ == Use::World ? TextureFilter::Mipmapped : TextureFilter::Bilinear;
    stbrp_init_target(&packer_->context, Width, Height, packer_->nodes.data(), Width);
    glyphs_.clear();
}

const AtlasGlyph* GlyphAtlas::Find(const Glyph& glyph, float pixelsPerEm, int phase) {
    const auto size = Saturate<std::uint16_t>(RoundToInt(pixelsPerEm * SizeSteps));
    // Phase takes 4 bits, size 16 and index 20, below the font's id. A size of 13.3 rounds to 53
    // quarter steps and is drawn at 13.25.
    const auto key = std::uint64_t(glyph.font->Id()) << 40 | std::uint64_t(glyph.index) << 20 | size << 4 | phase;
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return &known->second;

    const float shift = static_cast<float>(phase) / Phases;
    const GlyphBitmap bitmap = glyph.font->Rasterize(glyph.index, size / SizeSteps, shift, use_ == Use::Screen);
    // Blanks are stored too, so a space is not rasterised again.
    if (bitmap.coverage.empty()) return &glyphs_[key];

    const int padding = use_ == Use::World ? 6 : 2;
    stbrp_rect place{};
    place.w = bitmap.size.x + 2 * padding;
    place.h = bitmap.size.y + 2 * padding;
    if (!stbrp_pack_rects(&packer_->context, &place, 1)) return nullptr;
    const Vec2i corner = Vec2i(place.x, place.y) + padding;
    picture_->SetBytes({corner.x, corner.y, bitmap.size.x, bitmap.size.y}, bitmap.coverage);

    // The quad takes in half of the padding, so that filtering fades the edge out instead of cutting it.
    const int rim = padding / 2;
    // With a padding of 6 the box grows by 3 pixels on each side, and uv by the same 3 texels.
    const Vec2 atlasSize(Width, Height);
    return &(glyphs_[key] = {
                 Rect::Between(bitmap.offset - rim, bitmap.offset + bitmap.size + rim),
                 Rect::Between(Vec2(corner - rim) / atlasSize, Vec2(corner + bitmap.size + rim) / atlasSize),
             });
}

}  // namespace lumora::engine
