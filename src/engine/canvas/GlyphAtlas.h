#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "core/Math.h"
#include "engine/canvas/Font.h"
#include "engine/render/Texture.h"

namespace lumora::engine {

/// Where a glyph lies in an atlas. A blank has an empty `box`.
struct AtlasGlyph {
    Rect box;  ///< Pixels from the pen on the baseline, y up.
    Rect uv;
};

/// One picture that collects glyphs of any font and size as they are first asked for.
class GlyphAtlas {
public:
    enum class Use {
        Screen,  ///< Hinted glyphs, shown pixel for pixel.
        World,   ///< Plain outlines with room around them for mipmaps.
    };

    /// Glyphs are rasterised at this many places within a pixel, which keeps small text evenly spaced.
    static constexpr int Phases = 3;

    explicit GlyphAtlas(Use use);
    ~GlyphAtlas();

    const TexturePtr& Picture() const { return picture_; }

    /// Null when the glyph is new and the atlas is full. Sizes count in steps of a quarter pixel.
    const AtlasGlyph* Find(const Glyph& glyph, float pixelsPerEm, int phase = 0);
    /// Starts on a new, empty picture. Whoever still holds the old one can go on drawing with it.
    void Restart();

private:
    struct Packer;

    Use use_;
    TexturePtr picture_;
    std::unique_ptr<Packer> packer_;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
};

}  // namespace lumora::engine
