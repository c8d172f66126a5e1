/*
 * Builds the school's hip roof as one mesh of four flat faces, then lays a ridge cylinder over the
 * top edge and gutters under the long eaves. Texture coordinates are worked out in metres and
 * divided by the size of one tile repeat, so tiles keep their size on a roof of any width.
 */
#include "facilities/school/SchoolRoof.h"

#include "engine/render/Primitives.h"

namespace lumora {
namespace {

using namespace parts;

constexpr float Eaves = 3.48f;
/// One repeat of the tiles: metres along the eaves and up the slope.
constexpr Vec2 TileModule{1.2, 1.6};
constexpr float RidgeThickness = 0.18f;

constexpr PartTraits Tiles(float normal) {
    return Finished({"clean_roof_tiles", "F8EEE2", 1, normal, 0, 0.2});
}

/// Adds a flat face. Its corners start with the eave, from left to right as seen from outside.
void Face(engine::MeshData& roof, std::initializer_list<Vec3> corners) {
    // The texture's axes lie in the face itself: one along the eave, the other at right angles to
    // it up the slope. Corners must therefore include two different eave points first and a point
    // off the eave third.
    const Vec3 origin = corners.begin()[0];
    const Vec3 alongEave = Normalized(corners.begin()[1] - origin);
    const Vec3 upSlope = Normalized(ProjectOnPlane(corners.begin()[2] - origin, alongEave));
    // Faces share no vertices, since a corner on a hip has other texture coordinates on each side.
    const auto first = static_cast<std::uint32_t>(roof.positions.size());
    for (const Vec3 corner : corners) {
        roof.positions.push_back(corner);
        roof.uvs.push_back(Vec2(Dot(corner - origin, alongEave), Dot(corner - origin, upSlope)) / TileModule);
    }
    engine::Triangles& triangles = roof.subMeshes.front();
    // A fan from the first corner, which needs a convex face. The corners come anticlockwise as
    // seen from outside and the order is swapped: a quad gives 0-2-1 and 0-3-2.
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        triangles.insert(triangles.end(), {first, first + i, first + i - 1});
}

/// The unit cylinder, with texture coordinates for tiles of real size once it is scaled to the ridge.
engine::MeshPtr RidgeMesh(float lengthScale) {
    // Works on its own copy, leaving the shared primitive as it is.
    engine::MeshData ridge = engine::PrimitiveMesh(engine::Primitive::Cylinder)->Data();
    for (std::size_t i = 0; i < ridge.uvs.size(); ++i) {
        const Vec3 position = ridge.positions[i];
        const bool cap = std::abs(ridge.normals[i].y) > 0.5f;
        // The side's u becomes the way round, about 0.57 m in full, and its v the real length once
        // scaled.
        const Vec2 around{ridge.uvs[i].x * Pi * RidgeThickness, position.y * lengthScale};
        ridge.uvs[i] = (cap ? XZ(position) * RidgeThickness : around) / TileModule;
    }
    return engine::MakeMesh("Nok sekolah • genteng dalam meter", std::move(ridge));
}

}  // namespace

void SchoolHipRoof(const FacilityParts& school, const SchoolPlan& plan) {
    const float halfWidth = (plan.width - 0.2f) / 2;
    const float front = plan.porch - 0.42f;
    const float back = plan.back + 0.58f;
    const Vec3 top{0, plan.compact ? 4.72 : 5.58, (front + back) / 2};
    // The ridge is shorter than the eaves, which gives the two ends their slope: on a wide lot of
    // 22 m, 10.9 - 2.7 = 8.2 m to each side.
    const float halfRidge = halfWidth - (plan.compact ? 1.5f : 2.7f);

    const Vec3 frontLeft{-halfWidth, Eaves, front};
    const Vec3 frontRight{halfWidth, Eaves, front};
    const Vec3 backLeft{-halfWidth, Eaves, back};
    const Vec3 backRight{halfWidth, Eaves, back};
    const Vec3 ridgeLeft = top + Axis::Left * halfRidge;
    const Vec3 ridgeRight = top + Axis::Right * halfRidge;
    engine::MeshData faces{.subMeshes = {{}}};
    Face(faces, {frontLeft, frontRight, ridgeRight, ridgeLeft});
    // Seen from behind, the right corner is on the left, so the back face starts there.
    Face(faces, {backRight, backLeft, ridgeLeft, ridgeRight});
    Face(faces, {backLeft, frontLeft, ridgeLeft});
    Face(faces, {frontRight, backRight, ridgeRight});
    const engine::MeshPtr mesh = engine::MakeMesh("Atap limasan sekolah • nok sepanjang X", std::move(faces));
    school.AddRoof("Atap genteng merah sekolah", mesh, Vec3(0), "FFF3EA", Tiles(0.75));

    // The cylinder reaches one unit either way along its y, so the scale is half the length.
    // RidgeMesh must get this same value or the tiles would stretch.
    const Vec3 ridgeScale{RidgeThickness, halfRidge + 0.07f, RidgeThickness};
    engine::Node& ridge = school.AddMesh("Nok genteng sekolah", RidgeMesh(ridgeScale.y), top + Axis::Up * 0.015f,
                                         "D78B69", Tiles(0.35) | Turned(0, 0, 90));
    ridge.SetLocalScale(ridgeScale);

    // The pair is centred between front and back, which puts one gutter at each long eave.
    const PartTraits gutters = school::Metal(0.15, 2.2) | PairZ((back - front) / 2);
    school.Add({"Talang tepi atap", WithY(top, 3.39), {2 * halfWidth, 0.085, 0.1}, "CAD0C4", gutters});
}

}  // namespace lumora
