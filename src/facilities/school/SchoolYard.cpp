/*
 * Lays out what stands in front of the school: a planted bed on either side, the gateway with the
 * name beam, and the flag. SchoolYard picks the positions for a compact or a wide school and gives
 * each builder a frame placed there, so the builders work around their own origin. The flag is the
 * one part with meshes made here, from two strips that follow the same wave.
 */
#include "facilities/school/SchoolYard.h"

#include "facilities/FacilitySigns.h"

namespace lumora {
namespace {

using namespace parts;
using namespace school;

void SchoolGarden(const FacilityParts& garden, float width) {
    garden.Add({"Taman kecil sekolah", {0, 0.11, 0}, {width, 0.22, 0.48}, "BDCBAC", Plaster | Blocking});
    garden.AddSoil({"Tanah taman sekolah", {0, 0.23, 0}, {width - 0.12f, 0.05, 0.34}, "817461"}, "817461");
    // Five plants at equal steps: three spheres at -2, 0 and 2 gaps, and a pair between them. For
    // a bed of 3 m the gap is 0.6625, and the outermost plant ends 0.025 m inside the edge, as it
    // does for other widths.
    const float gap = (width - 0.35f) / 4;
    garden.Add({
        {"Tanaman taman sekolah",
         {-2 * gap, 0.36, 0},
         {0.3, 0.28, 0.28},
         "7DA65C",
         Sphere | Leaves | Row(3, {2 * gap, 0, 0})},
        {"Tanaman taman sekolah", {0, 0.36, 0}, {0.3, 0.31, 0.28}, "AAC371", Sphere | Leaves | PairX(gap)},
    });
}

void SchoolGate(const FacilityParts& gate, const SchoolPlan& plan, std::string_view title) {
    constexpr float WallStart = 3.25f;
    // The yard wall runs from 3.25 m off the middle to the lot's edge, so the lot must be wider
    // than 6.5 m. At 20 m each piece is 6.75 m long and centred at 6.625.
    const float wall = plan.width / 2 - WallStart;
    // The leaves stand open, at right angles to the wall and reaching into the yard, so their
    // blocking boxes leave the gateway free.
    const PartTraits leaves = Metal(0.25, 1, 0.12) | Blocking | PairX(2.55);
    const PartTraits walls = Plaster | Blocking | PairX(WallStart + wall / 2);
    gate.Add({
        {"Pilar gerbang sekolah", {0, 1.72, 0}, {0.32, 3.4, 0.32}, "EDE9D9", Plaster | Blocking | PairX(2.6)},
        {"Kaki hijau gerbang", {0, 0.4, 0}, {0.36, 0.78, 0.36}, "749268", Plaster | PairX(2.6)},
        {"Gerbang sekolah terbuka", {0, 0.83, 0.73}, {0.075, 1.28, 1.45}, "4F7461", leaves},
        {"Pembatas halaman sekolah", {0, 0.38, 0}, {wall, 0.7, 0.13}, "E5E2D2", walls},
        {"Balok nama sekolah", {0, 3.21, 0}, {5.75, 0.64, 0.24}, plan.kind.nameBeam, Plaster},
    });
    SchoolSign(gate, title, {0, 3.22, -0.14}, {5.39, 0.44}, "FFF8E6");
}

/// One waving strip of the flag, seen from both sides, that hangs from `top` beside a pole at the origin.
engine::MeshPtr FlagStrip(std::string name, float top) {
    constexpr std::uint32_t Columns = 8;
    constexpr float Height = 0.32f;
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    engine::Triangles triangles;
    // Both sides get vertices of their own, 18 each, at the same places; the second pass only
    // winds its triangles the other way.
    for (const bool reverse : {false, true}) {
        for (std::uint32_t column = 0; column <= Columns; ++column) {
            const float t = static_cast<float>(column) / Columns;
            // Sag and wave both grow from zero at the pole, so the cloth stays attached there and
            // swings most at its free end.
            const Vec3 hem{0.04f + 0.96f * t, top - 0.06f * t, 0.085f * t * std::sin(2.3f * Pi * t)};
            positions.insert(positions.end(), {hem, hem + Axis::Down * Height});
            uvs.insert(uvs.end(), {{t, 1}, {t, 0}});
            // A first column has nothing before it to join. Skipping it also keeps the second side
            // from being tied to the end of the first.
            if (column == 0) continue;

            // Each column adds its top and then its bottom vertex, so last - 3 and last - 2 are
            // the previous top and bottom, last - 1 and last the current ones. Swapping `one` and
            // `other` reverses both triangles of the cell.
            const auto last = static_cast<std::uint32_t>(positions.size() - 1);
            const std::uint32_t one = last - (reverse ? 1 : 2);
            const std::uint32_t other = last - (reverse ? 2 : 1);
            triangles.insert(triangles.end(), {last - 3, one, other, one, last, other});
        }
    }
    return engine::MakeMesh(std::move(name), std::move(positions), std::move(triangles), std::move(uvs));
}

void SchoolFlag(const FacilityParts& flag) {
    const PartTraits pole = Cylinder | Blocking | Finished({"clean_metal", "E8EBE3", 1, 0.1, 0.3, 0.35});
    flag.Add({
        {"Dudukan tiang bendera", {0, 0.1, 0}, {0.44, 0.2, 0.44}, "D3D7CB", Concrete | Blocking},
        {"Tiang bendera Merah Putih", {0, 2.3, 0}, {0.065, 2.28, 0.065}, "DEE1D8", pole},
    });
    // The red strip is 0.32 m high and hangs from 4.42, so it ends at 4.1, where the white one
    // starts. A change to the height must move the second strip too.
    flag.AddMesh("Merah bendera Indonesia", FlagStrip("Bendera merah", 4.42), Vec3(0), "C84F42");
    flag.AddMesh("Putih bendera Indonesia", FlagStrip("Bendera putih", 4.1), Vec3(0), "FFF8EC");
}

}  // namespace

void SchoolYard(const FacilityParts& school, const SchoolPlan& plan, std::string_view title) {
    const bool compact = plan.compact;
    for (const float side : Sides) {
        const Vec3 garden = compact ? Vec3(5.8f * side, 0.02, -3.45) : Vec3(8.1f * side, 0.02, -5.96);
        SchoolGarden(school.At(garden), compact ? 1.55f : 3);
    }
    SchoolGate(school.At({0, 0, compact ? -3.65 : -6.1}), plan, title);
    SchoolFlag(school.At(compact ? Vec3(-6.75, 0.02, -3.5) : Vec3(-9, 0.02, -6.03)));
}

}  // namespace lumora
