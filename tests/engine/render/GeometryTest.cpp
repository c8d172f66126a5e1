/*
 * Checks the geometry that rendering starts from: the winding and size of the built-in solids, the
 * refusal of bad mesh data, the cutting of land into clusters, the camera's conversions between
 * world and screen, and the parsing of materials. Each test builds its own input and shares
 * nothing but the outwardness helper with the others.
 */
#include <gtest/gtest.h>

#include "core/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialFile.h"
#include "engine/render/Primitives.h"
#include "engine/render/batching/MeshClusters.h"
#include "engine/scene/Scene.h"

namespace lumora::engine {
namespace {

// Works only for solids around the origin, where a corner's position also points outward. The
// cross product of two edges gives the side the winding faces, which has to agree with both that
// position and the stored normal.
void ExpectFacesOutward(const Mesh& mesh) {
    const MeshData& data = mesh.Data();
    const Triangles& triangles = data.subMeshes[0];
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const Vec3 a = data.positions[triangles[i]];
        const Vec3 front = Cross(data.positions[triangles[i + 1]] - a, data.positions[triangles[i + 2]] - a);
        ASSERT_GT(Dot(front, a), 0) << mesh.Name();
        ASSERT_GT(Dot(front, data.normals[triangles[i]]), 0) << mesh.Name();
    }
}

TEST(Mesh, SolidsHaveTheirSizeAndFaceOutwardEvenWhenMirrored) {
    for (const auto& [shape, height] : {std::pair(Primitive::Cube, 1), std::pair(Primitive::Sphere, 1),
                                        std::pair(Primitive::Cylinder, 2), std::pair(Primitive::Capsule, 2)}) {
        const MeshPtr& mesh = PrimitiveMesh(shape);
        EXPECT_LT(Distance(mesh->LocalBounds().Size(), Vec3(1, height, 1)), 1e-5f) << mesh->Name();
        ExpectFacesOutward(*mesh);
        // Scaling x by -2 reverses the winding of a triangle, so the combined mesh passes only if
        // its corners are put in order again.
        const MeshPlacement mirrored{mesh, Compose(Vec3(0), Yaw(30), {-2, 1, 1})};
        ExpectFacesOutward(*CombineMeshes("Mirrored", {&mirrored, 1}));
    }
}

TEST(Mesh, DamagedGeometryIsRefused) {
    EXPECT_THROW(MakeMesh("Index", {{0, 0, 0}}, {0, 0, 1}), std::invalid_argument);
    EXPECT_THROW(MakeMesh("Position", {{Infinity, 0, 0}}, {0, 0, 0}), std::invalid_argument);
    // One position comes with two entries in the next list, so the lengths disagree.
    EXPECT_THROW(MakeMesh("Lists", {{0, 0, 0}}, {0, 0, 0}, {{0, 0}, {1, 1}}), std::invalid_argument);
    EXPECT_THROW(MakeMesh("Bone", {.positions = {{0, 0, 0}}, .skin = {SkinWeights{}}}), std::invalid_argument);
}

TEST(MeshClusters, LandIsCutIntoTilesThatStillCoverItWhenCoarse) {
    constexpr std::uint32_t Side = 65;
    std::vector<Vec3> positions;
    Triangles triangles;
    for (std::uint32_t k = 0; k < Side * Side; ++k) {
        positions.emplace_back(k % Side * 10, std::sin(k % Side * 0.1f) * 3, k / Side * 10);
        // The last column and row only close the cells before them: 65 points a side make 64
        // cells, 640 units long.
        if (k % Side == Side - 1 || k / Side == Side - 1) continue;
        triangles.insert(triangles.end(), {k, k + Side, k + 1, k + 1, k + Side, k + Side + 1});
    }
    MeshClusters land(MakeMesh("Land", positions, triangles));

    float coveredArea = 0;
    std::size_t indices = 0;
    for (Cluster& cluster : land.clusters) {
        const Patch& patch = cluster.At(1);
        const auto corner = [&](std::size_t i) { return positions[patch.vertices[patch.triangles[i]]]; };
        for (std::size_t i = 0; i < patch.triangles.size(); i += 3) {
            // Half the y of the cross product is the triangle's area seen from above, so the waves
            // in the land do not count. A gap would lower the sum, and a triangle facing down
            // would subtract from it.
            coveredArea += Cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i)).y / 2;
        }
        indices += patch.triangles.size();
    }
    EXPECT_EQ(land.clusters.size(), 8u);
    EXPECT_FLOAT_EQ(coveredArea, 640 * 640);
    EXPECT_LT(indices, triangles.size() / 4);
}

TEST(Camera, ARayThroughAPointsPixelPassesThroughThePoint) {
    Scene scene;
    Camera& camera = scene.CreateNode("Camera", {3, 4, -5}, Euler(20, 70, 0)).Add<Camera>();
    const Vec3 point{12, 2, -3};
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 pixel = camera.WorldToScreenPoint(point);
        const Ray ray = camera.ScreenPointToRay(pixel);
        EXPECT_GT(pixel.z, 0);
        EXPECT_LT(Distance(ray.At(Distance(ray.origin, point)), point), 1e-3f);
        // This point lies behind the camera, which looks mostly toward +x.
        EXPECT_LT(camera.WorldToViewportPoint({-10, 4, -5}).z, 0);
    }
}

TEST(MaterialFile, ReadsItsKeysAndRefusesDamage) {
    // Only "Grass" can be found; the missing "Lost" must not make parsing fail.
    const TextureSource textures = [](const std::string& path) {
        return path == "Grass" ? std::make_shared<Texture>(path, 1, 1) : nullptr;
    };
    const MaterialPtr ground = ParseMaterial(
        R"({"shader":"Ground","color":"FF0000","baseMap":"Grass","soilMap":"Lost","tileSize":2})", textures);
    EXPECT_EQ(ground->shader, Shader::Ground);
    EXPECT_EQ(ground->color, (Color{1, 0, 0}));
    EXPECT_EQ(ground->baseMap->wrap, TextureWrap::Repeat);
    EXPECT_EQ(ground->ground, (GroundParameters{.tileSize = 2}));

    // In turn: text cut short, a list in place of an object, an unknown shader, a colour that is
    // not hexadecimal, and a number written as a string.
    for (const char* text : {"{", "[]", R"({"shader":"Glass"})", R"({"color":"red"})", R"({"metallic":"1"})"}) {
        EXPECT_THROW(ParseMaterial(text, textures), JsonError) << text;
    }
}

}  // namespace
}  // namespace lumora::engine
