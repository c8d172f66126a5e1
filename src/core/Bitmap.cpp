/*
 * Converts pictures to and from PNG bytes through stb. PNG rows run from the top and Bitmap rows
 * from the bottom, so both directions flip them.
 */
#include "core/Bitmap.h"

#include <cstring>
#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>

namespace lumora {
namespace {

// Rows are copied as raw bytes, so Pixel must stay one byte per channel without padding.
constexpr int Channels = sizeof(Pixel);
constexpr int LargestSide = 8192;

}  // namespace

std::string EncodePng(const Bitmap& bitmap) {
    std::string bytes;
    if (bitmap.pixels.empty()) return bytes;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    // Starting at the last row with a negative stride makes stb read upwards in memory, without a
    // flipped copy.
    stbi_write_png_to_func(append, &bytes, bitmap.width, bitmap.height, Channels, &bitmap.At(0, bitmap.height - 1),
                           -bitmap.width * Channels);
    return bytes;
}

std::optional<Bitmap> DecodePng(std::string_view bytes) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // The signature check matters because stb reads other formats too. The size comes from the
    // header, so an oversized picture is refused before its pixels are decoded.
    if (!bytes.starts_with("\x89PNG") || !stbi_info_from_memory(data, size, &width, &height, &channels)) return {};
    if (width > LargestSide || height > LargestSide) return {};

    const std::unique_ptr<stbi_uc, void (*)(void*)> rows(
        stbi_load_from_memory(data, size, &width, &height, &channels, Channels), stbi_image_free);
    if (!rows) return {};
    Bitmap bitmap(width, height);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * Channels;
    for (int y = 0; y < height; ++y) {
        std::memcpy(&bitmap.At(0, height - 1 - y), rows.get() + y * rowBytes, rowBytes);
    }
    return bitmap;
}

}  // namespace lumora
