/*
 * Builds the cooperative's gabled roof, with its ridge along x, from two meshes made in code and a
 * table of straight parts. The tile slopes, gables, sloping trims and eaves all derive from the
 * same four dimensions, so they keep meeting when one of these changes. The gutters, ridge cap,
 * ceiling and canopies have measurements of their own and must be adjusted by hand.
 */
#include "facilities/cooperative/CoopRoof.h"

#include "facilities/cooperative/CoopStyle.h"

namespace lumora {
namespace {

using namespace coop;
using namespace parts;

constexpr float HalfWidth = 9.55f;
constexpr float HalfDepth = 7.55f;
constexpr float Eaves = 4.15f;
constexpr float Ridge = 7.05f;

constexpr PartTraits Tiles = Finished({"clean_roof_tiles", "C47A55", 1, 0, 0, 0.15});
constexpr PartTraits RedMetal = Finished({"clean_metal", Red, 2, 0.18, 0.25, 0.3});
constexpr PartTraits Planks = Finished({"oak_wood_planks", "B99573", 2, 0.22, 0, 0.15});

/// v runs up the slope, as in the picture of the tiles.
engine::MeshPtr TileRoofMesh() {
    constexpr float TileModule = 1.65f;  // metres per repeat
    const float w = HalfWidth;
    const float d = HalfDepth;
    const float u = 2 * w / TileModule;
    // Measured along the slope rather than on the ground, so that the tiles are not stretched: the
    // slope is about 8.09 m long, which makes 4.9 repeats.
    const float v = std::hypot(d, Ridge - Eaves) / TileModule;
    // The ridge corners appear twice, once for each slope, so the slopes share no vertices and can
    // be shaded as separate planes. In both, v is 0 at the eaves and greatest at the ridge.
    return engine::MakeMesh("Atap koperasi • nok sepanjang muka gerai",
                            {{-w, Ridge, 0},
                             {w, Ridge, 0},
                             {w, Eaves, -d},
                             {-w, Eaves, -d},
                             {-w, Eaves, d},
                             {w, Eaves, d},
                             {w, Ridge, 0},
                             {-w, Ridge, 0}},
                            {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7},
                            {{0, v}, {u, v}, {u, 0}, {0, 0}, {0, 0}, {u, 0}, {u, v}, {0, v}});
}

/// The wall between the top of a side wall and the roof, facing outward.
engine::MeshPtr GableMesh(float side) {
    constexpr float WallTop = 3.85f;
    constexpr float WallEnd = 7;
    constexpr float Module = 4;  // metres per texture unit
    const float x = 8.985f * side;
    // The roof's height above the wall's end, found on the line from ridge to eaves: 7 / 7.55 of
    // the way down from 7.05 to 4.15 is about 4.36. The gable's upper edges thus follow the tiles.
    const float shoulder = Lerp(Ridge, Eaves, WallEnd / HalfDepth);
    const std::vector<Vec3> corners{
        {x, WallTop, -WallEnd}, {x, WallTop, WallEnd}, {x, shoulder, WallEnd}, {x, Ridge, 0}, {x, shoulder, -WallEnd}};
    std::vector<Vec2> uvs;
    for (const Vec3 corner : corners) uvs.push_back(Vec2(corner.z + WallEnd, corner.y - WallTop) / Module);
    // Both lists fan out from corner 0, which works because the outline is convex. The east one
    // swaps two corners of each triangle, since the same order seen from the other side would face
    // inward.
    const engine::Triangles west{0, 1, 2, 0, 2, 3, 0, 3, 4};
    const engine::Triangles east{0, 2, 1, 0, 3, 2, 0, 4, 3};
    return engine::MakeMesh("Dinding segitiga samping koperasi", corners, side < 0 ? west : east, uvs);
}

void CoopRoofBeam(const FacilityParts& roof, std::string_view name, Vec3 from, Vec3 to, float width) {
    // The beam is made lengthwise along z, centred between its ends, and then turned so that z
    // points from one end to the other.
    engine::Node& beam = roof.Add({name, (from + to) / 2.f, {width, width, Distance(from, to)}, Frame});
    beam.SetLocalRotation(LookRotation(to - from));
}

void Canopies(const FacilityParts& roof) {
    // Both canopies fall toward their outer edges. Their turns have opposite signs because one
    // reaches out toward -z and the other toward +z.
    roof.Add({
        {"Kanopi teduh teras koperasi", {0, 3.23, -8.1}, {18.5, 0.13, 2.55}, Red, RedMetal | Turned(-4, 0, 0)},
        {"Lis merah kanopi teras koperasi", {0, 3.12, -9.34}, {18.55, 0.21, 0.12}, Red},
        {"Lis putih kanopi teras koperasi", {0, 3.055, -9.408}, {18.55, 0.045, 0.028}, White},
        {"Bilahan plafon teras koperasi", {0, 3.115, -8.04}, {6, 0.04, 1.68}, "B99573", Planks | PairX(5.2)},
        {"Lampu teras koperasi", {0, 3.065, -8.04}, {1.2, 0.045, 0.14}, Cream, PairX(4.6)},
        {"Kanopi bongkar barang koperasi", {0, 3.94, 7.95}, {5.5, 0.12, 2.3}, Red, RedMetal | Turned(5, 0, 0)},
        {"Lis kanopi bongkar koperasi", {0, 3.83, 9.08}, {5.53, 0.14, 0.08}, Red},
    });
    // The braces rise from y = 2.72 to 3.16, just at the underside of the canopy's middle: 3.23
    // less half its thickness.
    for (const float x : {-8.2f, 8.2f}) {
        CoopRoofBeam(roof, "Pengaku kanopi teras koperasi", {x, 2.72, -7.12}, {x, 3.16, -8.1}, 0.065);
    }
}

}  // namespace

void CoopRoof(const FacilityParts& roof) {
    roof.AddRoof("Atap genteng terakota koperasi", TileRoofMesh(), Vec3(0), "B46B4B", Tiles);
    for (const float side : Sides) {
        roof.AddMesh("Penutup segitiga samping atap koperasi", GableMesh(side), Vec3(0), White, Plaster);
        const float x = side * HalfWidth;
        // Two beams for each end of the roof, meeting at the ridge.
        CoopRoofBeam(roof, "Lis miring ujung atap koperasi", {x, Eaves, -HalfDepth}, {x, Ridge, 0}, 0.14);
        CoopRoofBeam(roof, "Lis miring ujung atap koperasi", {x, Ridge, 0}, {x, Eaves, HalfDepth}, 0.14);
    }
    roof.Add({
        {"Lis tepi atap koperasi", {0, Eaves, 0}, {19.22, 0.2, 0.14}, Frame, PairZ(HalfDepth)},
        {"Talang air koperasi", {0, 4.06, 0}, {19.06, 0.15, 0.18}, Frame, Metal | PairZ(7.63)},
        {"Nok genteng koperasi sepanjang X", {0, 7.085, 0}, {19.15, 0.16, 0.22}, "B46B4B", Tiles},
        {"Plafon koperasi", {0, 3.97, 0}, {17.65, 0.08, 13.65}, White},
        // The walls end 8 cm below the ceiling; these keep the daylight out of that slit.
        {"Lis plafon koperasi", {0, 3.93, 0}, {17.9, 0.16, 0.2}, White, PairZ(6.85)},
        {"Lis plafon koperasi", {0, 3.93, 0}, {0.2, 0.16, 13.5}, White, PairX(8.85)},
        {"Lampu plafon koperasi", {-5, 3.89, -4}, {1.8, 0.06, 0.4}, Cream, Row(3, {5, 0, 0}) | Row(3, {0, 0, 4})},
    });
    Canopies(roof);
}

}  // namespace lumora
