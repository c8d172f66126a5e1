/*
 * Gives each distinct colour a swatch and turns paints into places on it. A colour's position in
 * its list is its swatch number, with glass counted separately, and both Uv and Pixels locate
 * swatches through SwatchCorner, so coordinates and picture agree. Pixels shows only the colours
 * that Uv has met, so it belongs after the last new paint.
 */
#include "modelling/Palette.h"

#include <algorithm>
#include <stdexcept>

namespace lumora::assetgen {
namespace {

constexpr glm::ivec2 SwatchSize{8, 32};
constexpr int RampMargin = 4;  ///< Rows of even colour at either end, which keep neighbours out of small mipmaps.
constexpr int Rows = Palette::Height / SwatchSize.y;
constexpr int Columns = Palette::Width / SwatchSize.x;
// Of the 64 columns, 24 to 31 are glass.
constexpr int FirstGlassColumn = Columns * 3 / 8;
constexpr int GlassColumns = Columns / 8;
constexpr int RampRows = SwatchSize.y - 2 * RampMargin;

/// The top left pixel of the swatch with that number.
glm::ivec2 SwatchCorner(int index, bool glass) {
    // Ordinary swatches step over the glass: number 30 lands in column 38, and number 60 in column
    // 4 of the second row.
    const int perRow = glass ? GlassColumns : Columns - GlassColumns;
    int column = index % perRow;
    if (glass) {
        column += FirstGlassColumn;
    } else if (column >= FirstGlassColumn) {
        column += GlassColumns;
    }
    if (index / perRow >= Rows) throw std::length_error("The palette has no swatch left.");
    return glm::ivec2(column, index / perRow) * SwatchSize;
}

/// Shadows turn cool and lights turn warm, as a painter would mix them.
glm::vec3 Shade(std::uint32_t rgb, float shade) {
    const glm::vec3 color(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF);
    if (shade < 0) return glm::mix(color, color * glm::vec3(0.5f, 0.54f, 0.62f), -shade);
    // The added part brightens even black, and the cap keeps the result within a byte.
    const glm::vec3 light = glm::min(color * glm::vec3(1.26f, 1.22f, 1.06f) + glm::vec3(20, 19, 14), 255.0f);
    return glm::mix(color, light, shade);
}

void PaintSwatch(std::vector<std::uint8_t>& pixels, glm::ivec2 corner, std::uint32_t rgb) {
    for (int y = 0; y < SwatchSize.y; ++y) {
        // Taken at the middle of the row: the first ramp row gets about 0.96, and the margins
        // clamp to 1 and -1.
        const float shade = 1 - 2 * (static_cast<float>(y - RampMargin) + 0.5f) / RampRows;
        const glm::vec3 color = glm::round(Shade(rgb, std::clamp(shade, -1.0f, 1.0f)));
        for (int x = 0; x < SwatchSize.x; ++x) {
            std::uint8_t* pixel = &pixels[4 * ((corner.y + y) * Palette::Width + corner.x + x)];
            for (int channel = 0; channel < 3; ++channel) pixel[channel] = static_cast<std::uint8_t>(color[channel]);
        }
    }
}

}  // namespace

glm::vec2 Palette::Uv(const Paint& paint) {
    std::vector<std::uint32_t>& swatches = paint.glass ? glasses_ : colors_;
    const int index = static_cast<int>(std::ranges::find(swatches, paint.rgb) - swatches.begin());
    const glm::vec2 corner = SwatchCorner(index, paint.glass);
    // Added only after SwatchCorner has found room, so a full palette throws with its lists
    // unchanged.
    if (index == std::ssize(swatches)) swatches.push_back(paint.rgb);

    // Shade 1 lies 4 rows down, 0 lies 16 down and -1 lies 28 down.
    const float down = RampMargin + RampRows * (1 - std::clamp(paint.shade, -1.0f, 1.0f)) / 2;
    return (corner + glm::vec2(SwatchSize.x / 2, down)) / glm::vec2(Width, Height);
}

std::vector<std::uint8_t> Palette::Pixels() const {
    std::vector<std::uint8_t> pixels(4 * Width * Height, 0xFF);
    for (const bool glass : {false, true}) {
        const std::vector<std::uint32_t>& swatches = glass ? glasses_ : colors_;
        const int capacity = Rows * (glass ? GlassColumns : Columns - GlassColumns);
        const std::uint32_t spare = (glass ? Paints::Glass : Paints::Stone).rgb;
        // Unused swatches get a spare colour, so the whole picture is covered.
        for (int i = 0; i < capacity; ++i) {
            PaintSwatch(pixels, SwatchCorner(i, glass), i < std::ssize(swatches) ? swatches[i] : spare);
        }
    }
    return pixels;
}

}  // namespace lumora::assetgen
