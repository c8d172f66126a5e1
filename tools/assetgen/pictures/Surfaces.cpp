/*
 * Building materials are computed as functions of uv, and each is written as three square PNGs:
 * colour, normal and mask. WriteSurfaces passes the table's rows to WriteSurface, which samples
 * the material at the texel centres, derives the normals from differences in height and then
 * writes the maps. A material has to repeat over 0..1 in both directions, because border texels
 * take their neighbours from the opposite side. That is why the noise wraps and why whole numbers
 * of tiles, ribs, courses and planks fit the texture.
 */
#include <fmt/format.h>
#include <stb_perlin.h>

#include "core/Color.h"
#include "core/Random.h"
#include "pictures/Pictures.h"

namespace lumora::assetgen::pictures {
namespace {

/// A building material at one point.
struct Texel {
    Color color;
    float height = 0;  ///< As a fraction of the texture's side.
    float smoothness = 0.15f;
    float metallic = 0;
    float openness = 1;  ///< How much ambient light reaches it.
};

constexpr Color Grey(float value) {
    return {value, value, value};
}

/// About -1..1, repeating with the texture. `cells` are powers of two.
float Noise(Vec2 uv, Vec2i cells, int seed = 0) {
    const Vec2 point = uv * Vec2(cells);
    // Perlin noise is zero at its lattice points, so the fixed z of 0.37 keeps the slice off a
    // whole layer. The z wrap of 0 means none.
    return 1.6f * stb_perlin_noise3_seed(point.x, point.y, 0.37f, cells.x, cells.y, 0, seed);
}

float Clouds(Vec2 uv, int cells) {
    return 0.55f * Noise(uv, Vec2i(cells)) + 0.3f * Noise(uv, Vec2i(cells * 2), 1) +
           0.2f * Noise(uv, Vec2i(cells * 4), 2);
}

/// A number from -1 to 1 that belongs to one tile or plank.
float Whim(Vec2i cell) {
    // The cell is the seed, so the texels of one tile get the same number. Seeds stay distinct
    // while y is within 0..130.
    return Random(cell.x * 131 + cell.y).Range(-1, 1);
}

/// 0 at whole values of `position`, rising to 1 at `width` from them.
float AwayFromJoint(float position, float width) {
    return SmoothStep(std::abs(position - std::round(position)) / width);
}

Texel BrushedSteel(Vec2 uv) {
    const float grain = 0.6f * Noise(uv, {4, 128}) + 0.4f * Noise(uv, {8, 64}, 1);
    return {Grey(0.95f + 0.025f * grain + 0.015f * Clouds(uv, 2)), 0.0003f * grain, 0.52f + 0.06f * grain, 0.5f};
}

Texel Plaster(Vec2 uv) {
    const float grit = Noise(uv, {64, 64}, 3);
    return {Grey(0.965f + 0.014f * Clouds(uv, 4) + 0.01f * grit), 0.0006f * grit + 0.002f * Clouds(uv, 8), 0.16f};
}

Texel Concrete(Vec2 uv) {
    // Pores open only where the noise passes 0.72 and are full from 0.92 on, as 0.2 * 5 = 1.
    const float pore = SmoothStep((Noise(uv, {64, 64}, 4) - 0.72f) * 5);
    const float grit = Noise(uv, {128, 128}, 5);
    return {Grey(0.92f + 0.035f * Clouds(uv, 4) + 0.025f * grit - 0.1f * pore), 0.0004f * grit - 0.001f * pore, 0.14f};
}

/// Three tiles each way: 40 cm tiles as the floors repeat it.
Texel Ceramic(Vec2 uv) {
    const Vec2 grid = uv * 3.f;
    const float glaze = AwayFromJoint(grid.x, 0.022f) * AwayFromJoint(grid.y, 0.022f);
    const Color tile = Grey(0.97f + 0.012f * Whim(grid) + 0.012f * Clouds(uv, 8));
    return {Lerp(Color::Rgb(0xA9A8A0), tile, glaze), 0.003f * glaze, Lerp(0.1f, 0.5f, glaze), 0, Lerp(0.75f, 1, glaze)};
}

/// Ribbed sheet whose ribs run along v, down the slope.
Texel RoofSheet(Vec2 uv) {
    // There are four ribs. Measured in rib spacings, the top is flat to 0.06 from the rib's
    // middle, and the sheet is level again from 0.17.
    const float rib = 1 - SmoothStep((std::abs(Repeat(uv.x * 4, 1) - 0.5f) - 0.06f) / 0.11f);
    // This is 1 halfway up a rib and 0 on its top and foot, so only the slopes darken.
    const float flank = 4 * rib * (1 - rib);
    const float streaks = Noise(uv, {32, 2});
    return {Grey(0.92f + 0.07f * rib - 0.13f * flank + 0.015f * streaks), 0.022f * rib, 0.36f + 0.04f * streaks, 0.35f};
}

/// Clay pantiles in courses that overlap toward low v. They bring their own colour: roofs tint them only lightly.
Texel RoofTiles(Vec2 uv) {
    constexpr int Courses = 5;
    const float column = uv.x * 5;
    const float roll = std::sin(Pi * Repeat(column, 1));
    // The roll bends the lower edge of a course, and the outer Repeat sends what passes the top
    // back to course 0: v = 0.99 at full roll gives 5.11, which becomes 0.11.
    const float course = Repeat(uv.y * Courses + 0.16f * roll, Courses);
    const float up = Repeat(course, 1);
    const float lip = SmoothStep(up / 0.06f);
    const float openness = Lerp(0.68f, 1, SmoothStep(roll * 2)) * Lerp(0.6f, 1, SmoothStep((1 - up) / 0.2f) * lip);
    const Color clay = Lerp(Color::Rgb(0xDC8058), Color::Rgb(0xF2A878), 0.5f + 0.4f * Whim(Vec2(column, course)));
    return {clay * (openness * (1 - 0.07f * up + 0.04f * Clouds(uv, 16))), 0.03f * roll + 0.012f * (1 - up) * lip, 0.2f,
            0, openness};
}

/// Pale planks along u, each with one butt joint.
Texel Oak(Vec2 uv) {
    const float row = uv.y * 6;
    const int plank = static_cast<int>(row);
    const float whim = Whim({plank, 7});
    // The shift of 0.37 staggers the butt joints: plank 1 has its joint at u = 0.63, plank 2 at
    // 0.26.
    const float wood = AwayFromJoint(row, 0.035f) * AwayFromJoint(uv.x + 0.37f * static_cast<float>(plank), 0.005f);
    const float rings = std::sin(uv.y * 420 + 11 * Noise(uv, {2, 8}, plank));
    const float grain = 0.5f * rings * std::abs(rings) + 0.5f * Noise(uv, {8, 256}, plank);
    const Color color = Lerp(Color::Rgb(0xDCC4A4), Color::Rgb(0xFCF0DC), 0.6f + 0.22f * whim + 0.36f * grain);
    return {color * Lerp(0.55f, 1, wood), 0.003f * wood + 0.0002f * grain, 0.22f, 0, Lerp(0.7f, 1, wood)};
}

struct Surface {
    std::string_view path;
    Texel (*sample)(Vec2 uv);  ///< v runs upward.
    int side;                  ///< Pixels.
};

constexpr Surface Surfaces[] = {
    {"Environment/Facilities/clean_metal", BrushedSteel, 256},
    {"Environment/Facilities/clean_plaster", Plaster, 256},
    {"Environment/Facilities/clean_concrete", Concrete, 256},
    {"Environment/Facilities/clean_ceramic", Ceramic, 384},
    {"Environment/Facilities/clean_roof_metal", RoofSheet, 256},
    {"Environment/Facilities/clean_roof_tiles", RoofTiles, 384},
    {"Environment/oak_wood_planks", Oak, 384},
};

void Append(std::vector<std::uint8_t>& bytes, Color color) {
    const Pixel pixel = ToPixel(color);
    bytes.insert(bytes.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
}

void WriteSurface(const Pack& pack, const Surface& surface) {
    const int side = surface.side;
    std::vector<Texel> texels;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) texels.push_back(surface.sample((Vec2(x, y) + 0.5f) / Vec2(side)));
    }
    // Adding `side` first keeps the remainder from going negative, so x = -1 reads the last
    // column.
    const auto at = [&](int x, int y) -> const Texel& { return texels[(y + side) % side * side + (x + side) % side]; };

    std::vector<std::uint8_t> colors;
    std::vector<std::uint8_t> normals;
    std::vector<std::uint8_t> masks;
    // Rows were sampled from v = 0 upward, but a PNG starts with its top row.
    for (int y = side - 1; y >= 0; --y) {
        for (int x = 0; x < side; ++x) {
            const Texel& texel = at(x, y);
            const Vec2 fall{at(x - 1, y).height - at(x + 1, y).height, at(x, y - 1).height - at(x, y + 1).height};
            // The neighbours lie 2 / side apart, hence the factor side / 2: at 256, a difference
            // of 0.001 is a slope of 0.128. Halving and adding 0.5 packs -1..1 into 0..1.
            const Vec3 normal = Normalized(Vec3(fall * Vec2(side) / 2.f, 1)) / 2.f + 0.5f;
            Append(colors, texel.color);
            Append(normals, {normal.x, normal.y, normal.z});
            Append(masks, {texel.metallic, texel.openness, 0, texel.smoothness});
        }
    }
    pack.WritePng(fmt::format("{}_diff", surface.path), side, side, colors);
    pack.WritePng(fmt::format("{}_normal", surface.path), side, side, normals);
    pack.WritePng(fmt::format("{}_mask", surface.path), side, side, masks);
}

}  // namespace

void WriteSurfaces(const Pack& pack) {
    for (const Surface& surface : Surfaces) WriteSurface(pack, surface);
}

}  // namespace lumora::assetgen::pictures
