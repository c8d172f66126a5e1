#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace lumora::engine {

class Font;
class GlyphAtlas;
using FontPtr = std::shared_ptr<Font>;

/// A character's shape in one font.
struct Glyph {
    Font* font = nullptr;  ///< The font that was asked, or a fallback that it keeps alive.
    std::uint32_t index = 0;
    float advance = 0;  ///< Ems.
};

/// The coverage of a glyph, a byte a pixel, bottom row first.
struct GlyphBitmap {
    Vec2i size{0};
    Vec2i offset{0};  ///< From the pen on the baseline to the lower left corner, y up.
    std::vector<std::uint8_t> coverage;
};

/// A typeface at any size. Characters that it lacks come from its fallback, one by one. Measures are in ems.
class Font {
public:
    /// From the bytes of a TrueType file. Throws `std::runtime_error` when they are damaged.
    static FontPtr Decode(std::string bytes, FontPtr fallback = nullptr);
    /// The system's own sans-serif. Never null: where there is none, it draws nothing.
    static const FontPtr& BuiltIn();

    ~Font();

    /// Unique within the process.
    int Id() const { return id_; }
    /// From one baseline to the next; at most 1.2.
    float LinePitch() const { return linePitch_; }
    /// From the top of a line down to its baseline, such that capitals stand in the middle of the line.
    float Baseline() const { return (linePitch_ + capHeight_) / 2; }

    Glyph Find(char32_t character);
    /// What is added to the advance between two neighbours.
    static float Kerning(const Glyph& left, const Glyph& right);

    /// `shift` moves the outline right by a part of a pixel. A `hinted` glyph has its heights fitted to the pixels.
    GlyphBitmap Rasterize(std::uint32_t index, float pixelsPerEm, float shift, bool hinted);

    /// The glyphs of world texts. Its texture stays the same object for the font's life, so materials may keep it.
    GlyphAtlas& WorldAtlas();
    TexturePtr WorldTexture();
    /// The material of world texts that were given none: it draws on top of the scene.
    const MaterialPtr& WorldMaterial();

private:
    struct Face;

    Font(std::unique_ptr<Face> face, FontPtr fallback);

    std::unique_ptr<Face> face_;
    FontPtr fallback_;
    int id_;
    float linePitch_ = 1.2f;
    float capHeight_ = 0.7f;
    std::unique_ptr<GlyphAtlas> worldAtlas_;
    MaterialPtr worldMaterial_;
};

}  // namespace lumora::engine
