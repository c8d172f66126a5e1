/*
 * Opens font files with FreeType, measures them in ems and turns single glyphs into coverage
 * bitmaps. Find comes first: it settles whether a character comes from this font or a fallback,
 * and Kerning and the atlas then work with the font named in the glyph. A font without a face is
 * valid too: its measures are zero or defaults and its bitmaps are empty.
 */
#include "engine/canvas/Font.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "core/Files.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "engine/canvas/GlyphAtlas.h"

namespace lumora::engine {
namespace {

constexpr float MaxLinePitch = 1.2f;
constexpr float SubPixels = 64;  // FreeType counts in 1/64 pixel
constexpr int MaxGlyphSide = 1000;

constexpr const char* SystemFonts[] = {
    "/usr/share/fonts/truetype/lato/Lato-Regular.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/system/fonts/Roboto-Regular.ttf",
};

// The static holds one reference and each face another, so a font that outlives the statics at
// exit can still close its face before the library goes.
std::shared_ptr<FT_LibraryRec_> SharedLibrary() {
    static const auto shared = [] {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        return std::shared_ptr<FT_LibraryRec_>(library, FT_Done_FreeType);
    }();
    return shared;
}

// Ids start at 1, which leaves 0 free for Label to mark a stale layout.
int NextFontId() {
    static int last = 0;
    return ++last;
}

}  // namespace

struct Font::Face {
    std::shared_ptr<FT_LibraryRec_> library = SharedLibrary();
    std::string bytes;  // FreeType reads them in place
    FT_Face handle = nullptr;
    std::unordered_map<char32_t, Glyph> glyphs;

    ~Face() {
        if (handle) FT_Done_Face(handle);
    }

    // The bytes have to be in their final place, because the face goes on pointing into them. Ems
    // relies on the test of units_per_EM, by which it divides.
    bool Open() {
        const auto* data = reinterpret_cast<const FT_Byte*>(bytes.data());
        return FT_New_Memory_Face(library.get(), data, static_cast<FT_Long>(bytes.size()), 0, &handle) == 0 &&
               FT_IS_SCALABLE(handle) && handle->units_per_EM > 0 && Measure(IndexOf('H')).height > 0 &&
               EveryGlyphLoads();
    }

    /// A file that was cut short may still open, and then lose its letters one by one.
    bool EveryGlyphLoads() const {
        for (FT_Long index = 0; index < handle->num_glyphs; ++index) {
            if (FT_Load_Glyph(handle, static_cast<FT_UInt>(index), FT_LOAD_NO_SCALE) != 0) return false;
        }
        return true;
    }

    std::uint32_t IndexOf(char32_t character) const { return handle ? FT_Get_Char_Index(handle, character) : 0; }
    // Zero is answered without touching the handle, so Find can measure a font that has no face.
    // In an em of 2048 units, 1024 units make 0.5.
    float Ems(FT_Pos units) const { return units == 0 ? 0 : static_cast<float>(units) / handle->units_per_EM; }

    FT_Glyph_Metrics Measure(std::uint32_t index) const {
        if (!handle || FT_Load_Glyph(handle, index, FT_LOAD_NO_SCALE) != 0) return {};
        return handle->glyph->metrics;
    }
};

FontPtr Font::Decode(std::string bytes, FontPtr fallback) {
    auto face = std::make_unique<Face>();
    face->bytes = std::move(bytes);
    if (!face->Open()) throw std::runtime_error("not a readable font");
    return FontPtr(new Font(std::move(face), std::move(fallback)));
}

const FontPtr& Font::BuiltIn() {
    static const FontPtr builtIn = [] {
        for (const char* file : SystemFonts) {
            try {
                if (FileExists(file)) return Decode(ReadFile(file));
            } catch (const std::runtime_error& error) {
                Log::Warning("Cannot use the font {}: {}", file, error.what());
            }
        }
        return FontPtr(new Font(std::make_unique<Face>(), nullptr));
    }();
    return builtIn;
}

Font::Font(std::unique_ptr<Face> face, FontPtr fallback)
    : face_(std::move(face)), fallback_(std::move(fallback)), id_(NextFontId()) {
    if (!face_->handle) return;
    // A height of 2800 units in an em of 2048 asks for 1.37 and gets 1.2.
    linePitch_ = Clamp(face_->Ems(face_->handle->height), 1, MaxLinePitch);
    capHeight_ = face_->Ems(face_->Measure(face_->IndexOf('H')).horiBearingY);
}

Font::~Font() = default;

Glyph Font::Find(char32_t character) {
    const auto [known, isNew] = face_->glyphs.try_emplace(character);
    if (!isNew) return known->second;

    const std::uint32_t index = face_->IndexOf(character);
    // The fallback's glyph is kept with its own font pointer, so it is later rasterised from the
    // right face. Index 0 without a fallback stands for this font's missing-character glyph.
    if (index == 0 && fallback_) return known->second = fallback_->Find(character);
    return known->second = {this, index, face_->Ems(face_->Measure(index).horiAdvance)};
}

float Font::Kerning(const Glyph& left, const Glyph& right) {
    if (!left.font || left.font != right.font) return 0;
    const Face& face = *left.font->face_;
    if (!face.handle || !FT_HAS_KERNING(face.handle)) return 0;
    FT_Vector kerning{};
    FT_Get_Kerning(face.handle, left.index, right.index, FT_KERNING_UNSCALED, &kerning);
    return face.Ems(kerning.x);
}

GlyphBitmap Font::Rasterize(std::uint32_t index, float pixelsPerEm, float shift, bool hinted) {
    const FT_Face face = face_->handle;
    const FT_Int32 flags = FT_LOAD_NO_BITMAP | (hinted ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING);
    // At 72 dpi a point is a pixel, so 13.5 pixels go in as 864.
    if (!face || FT_Set_Char_Size(face, 0, RoundToInt(pixelsPerEm * SubPixels), 72, 72) != 0) return {};
    if (FT_Load_Glyph(face, index, flags) != 0) return {};
    FT_Outline_Translate(&face->glyph->outline, RoundToInt(shift * SubPixels), 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    const Vec2i size(source.width, source.rows);
    if (size.x > MaxGlyphSide || size.y > MaxGlyphSide) return {};
    // FreeType gives the top edge above the baseline: a top of 10 with 13 rows puts the lower edge
    // at -3.
    GlyphBitmap bitmap{size, {face->glyph->bitmap_left, face->glyph->bitmap_top - size.y}};
    // FreeType's first row is the top one, so reading backwards puts the bottom first. Rows are
    // copied one at a time since the pitch may be wider than the glyph.
    for (int row = size.y - 1; row >= 0; --row) {
        const std::uint8_t* pixels = source.buffer + static_cast<std::ptrdiff_t>(row) * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), pixels, pixels + size.x);
    }
    return bitmap;
}

GlyphAtlas& Font::WorldAtlas() {
    if (!worldAtlas_) worldAtlas_ = std::make_unique<GlyphAtlas>(GlyphAtlas::Use::World);
    return *worldAtlas_;
}

TexturePtr Font::WorldTexture() {
    return WorldAtlas().Picture();
}

const MaterialPtr& Font::WorldMaterial() {
    // Takes the picture once, so a Restart of the world atlas would leave this material on the old
    // one.
    if (!worldMaterial_) worldMaterial_ = MakeTextMaterial("Font", WorldTexture(), false);
    return worldMaterial_;
}

}  // namespace lumora::engine
