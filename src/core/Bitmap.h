#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Color.h"

namespace lumora {

/// A picture in memory. Row 0 is the bottom one.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

std::string EncodePng(const Bitmap& bitmap);
/// Nothing for damaged bytes.
std::optional<Bitmap> DecodePng(std::string_view bytes);

}  // namespace lumora
