/*
 * Shapes the land as one coloured grid and covers its low parts with flat water.
 * BuildLandMeshIncrementally samples heights row by row, hands them to the site's ground together
 * with the drawn node, and then makes the land solid in tiles, pausing along the way. River, lake
 * and sea are separate meshes at WaterLevel; UnderDrawnWater measures with the same overlaps that
 * they are drawn with, so the two must change together.
 */
#include "world/Terrain.h"

#include "core/Random.h"
#include "engine/physics/MeshCollider.h"
#include "world/Solidity.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

using namespace WorldMapLayout;

// The banks are still below the water's level where the layout's water ends, so each surface is drawn on until the
// land rises through it.
constexpr float RiverOverlap = 38;
constexpr float LakeOverlap = 24;
constexpr float SeaOverlap = 70;

constexpr Color LowGrass = Color::Hex("8DA844");
constexpr Color HighGrass = Color::Hex("B0C566");
constexpr Color ForestFloor = Color::Hex("387D42");
constexpr Color Ridge = Color::Hex("8B9471");
constexpr Color RiverSand = Color::Hex("CFB47F");
constexpr Color BeachSand = Color::Hex("E0C58C");

/// Its alpha is the share of bare soil.
Color LandColor(Vec3 vertex) {
    constexpr float RidgeHeight = 45;
    const float bankReach = RiverWidth(vertex.z) / 2 + 28;
    // The beach is tested before the river, so it wins at the river's mouth.
    if (vertex.x > CoastX(vertex.z) - 45) return BeachSand;
    if (vertex.y < 1 && RiverClearance(Flat(vertex), bankReach) < bankReach) return RiverSand;

    // One noise value drives both the shade of the grass and the dry soil below, so bare patches
    // fall where the grass is palest.
    const float dryness = Clamp01(PerlinNoise(0.004f * vertex.x + 50, 0.004f * vertex.z + 3));
    Color color = Lerp(LowGrass, HighGrass, dryness);
    if (lumora::Length(XZ(vertex)) > 180) {
        // Halfway through the range, at a woodedness of 0.62, the forest's colour has a share of
        // 0.325.
        color = Lerp(color, ForestFloor, 0.65f * InverseLerp(0.51f, 0.73f, Woodedness(vertex.x, vertex.z)));
    }
    color = Lerp(color, Ridge, (vertex.y - RidgeHeight) / 115);

    const float drySoil = 0.55f * SmoothStep(InverseLerp(0.59f, 0.76f, dryness));
    const float ridgeSoil = 0.65f * Clamp01((vertex.y - RidgeHeight) / 85);
    // The larger share counts, not the sum. At a height of 79 the ridge gives 0.65 * 34 / 85 =
    // 0.26, which a dryness of 0.675 just exceeds with 0.275.
    return color.WithAlpha(std::max(drySoil, ridgeSoil));
}

/// For a square of `cells` x `cells` cells whose vertices are listed row by row.
engine::Triangles GridTriangles(std::uint32_t cells) {
    const std::uint32_t side = cells + 1;
    engine::Triangles triangles;
    triangles.reserve(std::size_t{6} * cells * cells);
    for (std::uint32_t row = 0; row < cells; ++row) {
        for (std::uint32_t k = row * side; k < row * side + cells; ++k) {
            // With 16 cells a row has 17 vertices, so the first cell becomes 0-17-1 and 1-17-18.
            // With rows along z and columns along x, this order faces up.
            triangles.insert(triangles.end(), {k, k + side, k + 1, k + 1, k + side, k + side + 1});
        }
    }
    return triangles;
}

/// The land is solid tile by tile. A mesh collider sorts its triangles when it is first touched, which takes a tile
/// well under a millisecond and never happens to most of them.
Sequence AddLandColliders(engine::Node& land, const engine::Mesh& mesh) {
    // Must divide LandGrid::Cells, or the last tiles would read beyond the grid. Each tile numbers
    // its vertices from 0, so one triangle list serves them all.
    constexpr int TileCells = 16;
    const engine::Triangles triangles = GridTriangles(TileCells);
    TimeSlice slice;
    for (int firstRow = 0; firstRow < LandGrid::Cells; firstRow += TileCells) {
        for (int firstColumn = 0; firstColumn < LandGrid::Cells; firstColumn += TileCells) {
            std::vector<Vec3> tile;
            // The last row is included, and so is the last column below: a tile has 17 x 17
            // vertices and shares its border with its neighbours, which leaves no gap between
            // colliders.
            for (int row = firstRow; row <= firstRow + TileCells; ++row) {
                const auto start = mesh.Data().positions.begin() + (row * LandGrid::Side + firstColumn);
                tile.insert(tile.end(), start, start + TileCells + 1);
            }
            land.Add<engine::MeshCollider>(engine::MakeMesh(mesh.Name(), std::move(tile), triangles));
        }
        if (slice.Spent()) co_yield Pause::Slice;
    }
}

/// Adds the next pair of edge points to a ribbon.
void ExtendRibbon(StreetMesh& ribbon, Vec3 oneEdge, Vec3 otherEdge) {
    const auto next = static_cast<std::uint32_t>(ribbon.vertices.size());
    ribbon.vertices.push_back(WithY(oneEdge, WaterLevel));
    ribbon.vertices.push_back(WithY(otherEdge, WaterLevel));
    if (next == 0) return;
    // The first pair of points only waits for the second, which gives the triangles 0-2-1 and
    // 1-2-3.
    ribbon.Triangle(next - 2, next, next - 1);
    ribbon.Triangle(next - 1, next, next + 1);
}

StreetMesh RiverSurface() {
    const Polyline& river = River();
    StreetMesh ribbon;
    for (std::size_t i = 0; i < river.size(); ++i) {
        // Taken from the point before to the point after, so that at a bend both stretches share
        // one pair of edge points. At either end the point itself stands in for the missing
        // neighbour.
        const Vec3 flow = river[std::min(i + 1, river.size() - 1)] - river[i > 0 ? i - 1 : 0];
        const Vec3 side = RightOf(Normalized(flow)) * (RiverWidth(river[i].z) / 2 + RiverOverlap);
        ExtendRibbon(ribbon, river[i] + side, river[i] - side);
    }
    return ribbon;
}

StreetMesh LakeSurface() {
    StreetMesh fan;
    fan.vertices.push_back(WithY(LakeCenter, WaterLevel));
    for (const Vec3 shore : Lake()) {
        fan.vertices.push_back(WithY(shore + Normalized(shore - LakeCenter) * LakeOverlap, WaterLevel));
    }
    // Vertex 0 is the centre. Nothing joins the last shore point to the first, so the ring closes
    // only if Lake() ends where it begins.
    for (std::uint32_t k = 2; k < fan.vertices.size(); ++k) fan.Triangle(0, k, k - 1);
    return fan;
}

StreetMesh SeaSurface() {
    constexpr int Rim = DeliveryRegions::WorldSize / 2;
    StreetMesh ribbon;
    // The ribbon reaches the far rim only if the world's size is a multiple of the 50 m step.
    for (int z = -Rim; z <= Rim; z += 50) ExtendRibbon(ribbon, {CoastX(z) - SeaOverlap, 0, z}, {Rim, 0, z});
    return ribbon;
}

}  // namespace

bool UnderDrawnWater(Vec3 point) {
    if (point.x > CoastX(point.z) - SeaOverlap) return true;
    const float riverReach = RiverWidth(point.z) / 2 + RiverOverlap;
    if (RiverClearance(Flat(point), riverReach) < riverReach) return true;
    // The distance to the centre is tested first, to spare far points the walk along the whole
    // shoreline.
    return InsideLake(point) ||
           (Distance(Flat(point), LakeCenter) < 400 && DistanceTo(Flat(point), Lake()) < LakeOverlap);
}

float Woodedness(float x, float z) {
    // One step of the noise spans about 556 m, against 250 m for the dryness of the grass, so
    // woods and dry patches don't follow the same pattern.
    return PerlinNoise(0.0018f * x + 6, 0.0018f * z + 29);
}

Sequence BuildLandMeshIncrementally(WorldSite& site) {
    const engine::MaterialPtr material = site.kit.Materials().GroundMaterial(GroundCover::Terrain, "FFFFFF");
    engine::MeshData land;
    std::vector<float> heights;
    TimeSlice slice;
    for (int row = 0; row < LandGrid::Side; ++row) {
        for (int column = 0; column < LandGrid::Side; ++column) {
            const float x = LandGrid::Coordinate(column);
            const float z = LandGrid::Coordinate(row);
            // Kept apart from the positions because the mesh takes those over, while the ground
            // needs the heights for its own grid.
            heights.push_back(Height(x, z));
            land.positions.emplace_back(x, heights.back(), z);
            land.colors.push_back(ToPixel(LandColor(land.positions.back())));
        }
        if (slice.Spent()) co_yield Pause::Slice;
    }
    // The pauses here and after SetLand are unconditional, so that building the mesh doesn't share
    // a slice with the sampling or the colliders.
    co_yield Pause::Slice;

    land.subMeshes.push_back(GridTriangles(LandGrid::Cells));
    const engine::MeshPtr mesh = engine::MakeMesh("Lahan 4 km • tinggi dan tepian sungai", std::move(land));
    engine::Node& node = site.kit.MeshPart("Bentang alam 4 × 4 km", mesh, Vec3(0), material);
    // From here the ground has its heights, though the tiles become solid only in the steps that
    // follow.
    site.ground.SetLand(LandGrid(std::move(heights)), node);
    co_yield Pause::Slice;

    co_await AddLandColliders(node, *mesh);
}

void BuildWater(WorldKit& kit) {
    // The owner can wade in until the eyes are below the surface; seen from there the water must not vanish.
    const engine::MaterialPtr water = kit.Materials().Mat("427F89", GroundLayer::Land)->Copy("Permukaan air");
    // Set on the copy, so the material that Mat returned stays as it was.
    water->twoSided = true;
    kit.Surface("Sungai berkelok", RiverSurface(), water).Add<SoftPart>(SoftKind::Water);
    kit.Surface("Danau tepian alami", LakeSurface(), water).Add<SoftPart>(SoftKind::Water);
    kit.Surface("Pesisir timur", SeaSurface(), water).Add<SoftPart>(SoftKind::Water);
}

}  // namespace lumora
