/*
 * Keeps a picture's bytes together with a version and one rectangle that covers recent writes.
 * Each write that takes effect goes through NoteChange, which raises the version and widens the
 * rectangle. A reader remembers the version it has copied, asks ChangedSince for the area to copy
 * again, and may then call ForgetChanges to start a fresh rectangle.
 */
#include "engine/render/Texture.h"

#include <cstring>
#include <stdexcept>

namespace lumora::engine {

// Offset sizes bytes_ from width_, height_ and format_, so these have to be declared before it.
Texture::Texture(std::string name, int width, int height, TextureFormat format)
    : name_(std::move(name)),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      format_(format),
      bytes_(Offset(0, height_)) {}

Texture::Texture(std::string name, const Bitmap& picture) : Texture(std::move(name), picture.width, picture.height) {
    // An empty picture still becomes a 1 x 1 texture, for which SetPixels would throw over the
    // missing pixel.
    if (!picture.pixels.empty()) SetPixels(picture.pixels);
}

Pixel Texture::At(int x, int y) const {
    const std::uint8_t* bytes = &bytes_[Offset(Clamp(x, 0, width_ - 1), Clamp(y, 0, height_ - 1))];
    if (format_ == TextureFormat::Alpha) return {255, 255, 255, bytes[0]};
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

void Texture::SetPixel(int x, int y, Pixel color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    if (format_ == TextureFormat::Alpha) {
        bytes_[Offset(x, y)] = color.a;
    } else {
        std::memcpy(&bytes_[Offset(x, y)], &color, sizeof color);
    }
    NoteChange({x, y, 1, 1});
}

void Texture::SetPixels(std::span<const Pixel> pixels) {
    SetBytes({0, 0, width_, height_}, {reinterpret_cast<const std::uint8_t*>(pixels.data()), pixels.size_bytes()});
}

void Texture::SetBytes(const PixelRect& area, std::span<const std::uint8_t> bytes) {
    if (area.Empty()) return;
    const std::size_t rowBytes = static_cast<std::size_t>(area.width) * BytesPerPixel();
    // Subtracting the corner from the size cannot overflow, whereas adding a huge width to the
    // corner could.
    const bool inside = area.x >= 0 && area.y >= 0 && area.width <= width_ - area.x && area.height <= height_ - area.y;
    if (!inside || bytes.size() != rowBytes * area.height) {
        throw std::invalid_argument("The pixels do not fit the texture " + name_);
    }
    for (int row = 0; row < area.height; ++row) {
        std::memcpy(&bytes_[Offset(area.x, area.y + row)], &bytes[row * rowBytes], rowBytes);
    }
    NoteChange(area);
}

void Texture::Resize(int width, int height) {
    Texture resized(name_, width, height, format_);
    const std::size_t rowBytes = Offset(std::min(width_, resized.width_), 0);
    for (int row = 0; row < std::min(height_, resized.height_); ++row) {
        std::memcpy(&resized.bytes_[resized.Offset(0, row)], &bytes_[Offset(0, row)], rowBytes);
    }
    width_ = resized.width_;
    height_ = resized.height_;
    bytes_ = std::move(resized.bytes_);
    // The old rectangle may reach beyond a shrunken picture, so it is dropped before the whole is
    // noted as changed.
    changes_ = {};
    NoteChange({0, 0, width_, height_});
}

PixelRect Texture::ChangedSince(std::uint64_t version) const {
    if (version >= version_) return {};
    // The rectangle knows nothing of writes up to changesFrom_. After ForgetChanges at version 5,
    // a reader at 3 gets the whole picture, and one at 5 gets only what came later.
    return version >= changesFrom_ ? changes_ : PixelRect{0, 0, width_, height_};
}

void Texture::ForgetChanges() const {
    changesFrom_ = version_;
    changes_ = {};
}

std::size_t Texture::Offset(int x, int y) const {
    return (static_cast<std::size_t>(y) * width_ + x) * BytesPerPixel();
}

// Two far corners cost the whole area between them: {0, 0, 1, 1} and {9, 9, 1, 1} merge into {0,
// 0, 10, 10}.
void Texture::NoteChange(const PixelRect& area) {
    ++version_;
    if (changes_.Empty()) {
        changes_ = area;
        return;
    }
    const int left = std::min(changes_.x, area.x);
    const int bottom = std::min(changes_.y, area.y);
    const int right = std::max(changes_.x + changes_.width, area.x + area.width);
    const int top = std::max(changes_.y + changes_.height, area.y + area.height);
    changes_ = {left, bottom, right - left, top - bottom};
}

TexturePtr DecodeTexture(std::string name, std::string_view png) {
    const std::optional<Bitmap> picture = DecodePng(png);
    if (!picture) throw std::runtime_error("not a whole PNG picture");
    return std::make_shared<Texture>(std::move(name), *picture);
}

}  // namespace lumora::engine
