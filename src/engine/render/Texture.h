#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/Bitmap.h"

namespace lumora::engine {

enum class TextureFormat {
    Rgba,   ///< Four bytes a pixel, straight alpha.
    Alpha,  ///< One byte a pixel, read as white with that alpha: glyph atlases.
};
enum class TextureWrap { Clamp, Repeat };
enum class TextureFilter {
    Point,
    Bilinear,
    Mipmapped,  ///< For pictures that are seen much smaller than they are.
};

/// A rectangle of pixels whose (x, y) is its lower left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelRect&) const = default;
};

/// A picture in memory. Row 0 is the bottom one and lies at v = 0. It needs no graphics context: the renderer uploads
/// it when it is first drawn, and afterwards only what has been written since.
/// Base, emission and interface pictures are read as sRGB, normal and mask maps as plain numbers.
class Texture {
public:
    /// Transparent black, at least 1 x 1.
    Texture(std::string name, int width, int height, TextureFormat format = TextureFormat::Rgba);
    Texture(std::string name, const Bitmap& picture);

    const std::string& Name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    TextureFormat Format() const { return format_; }
    int BytesPerPixel() const { return format_ == TextureFormat::Rgba ? 4 : 1; }
    std::span<const std::uint8_t> Bytes() const { return bytes_; }

    /// Coordinates outside the picture read its nearest edge.
    Pixel At(int x, int y) const;
    /// Coordinates outside the picture are ignored.
    void SetPixel(int x, int y, Pixel color);
    /// Replaces every pixel of an `Rgba` picture; throws `std::invalid_argument` when the count differs.
    void SetPixels(std::span<const Pixel> pixels);
    /// Replaces `area` with tightly packed rows in the picture's format, bottom row first.
    /// Throws `std::invalid_argument` when the area leaves the picture or the byte count differs.
    void SetBytes(const PixelRect& area, std::span<const std::uint8_t> bytes);
    /// Changes the size; pixels keep their coordinates and new ones are transparent black.
    void Resize(int width, int height);

    /// Grows with every write.
    std::uint64_t Version() const { return version_; }
    /// Covers everything written after `version`.
    PixelRect ChangedSince(std::uint64_t version) const;
    /// Starts a new record of changes, so that the next `ChangedSince(Version())` is small.
    void ForgetChanges() const;

    TextureWrap wrap = TextureWrap::Clamp;
    TextureFilter filter = TextureFilter::Bilinear;

private:
    std::size_t Offset(int x, int y) const;
    void NoteChange(const PixelRect& area);

    std::string name_;
    int width_;
    int height_;
    TextureFormat format_;
    std::vector<std::uint8_t> bytes_;
    std::uint64_t version_ = 1;
    mutable std::uint64_t changesFrom_ = 1;  // `changes_` covers the writes after this version
    mutable PixelRect changes_;
};

using TexturePtr = std::shared_ptr<Texture>;

/// From the bytes of a PNG file. Throws `std::runtime_error` when they are damaged.
TexturePtr DecodeTexture(std::string name, std::string_view png);

}  // namespace lumora::engine
