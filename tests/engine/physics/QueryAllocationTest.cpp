/*
 * Fills a scene with boxes, a sphere, a capsule, a mesh floor and a character, then sends casts,
 * overlaps and a character move through one lambda. The first round goes uncounted; ten more
 * follow while the allocation counter has to stand still. Queries with many results write into two
 * fixed arrays, which the next query overwrites.
 */
#include <gtest/gtest.h>

#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "support/AllocationCount.h"

namespace lumora::engine {
namespace {

TEST(PhysicsQueries, FillTheCallersBufferWithoutAllocating) {
    Scene scene;
    const Physics& physics = scene.System<Physics>();
    for (int i = 0; i < 50; ++i) {
        // Both divisions are on integers, so box 37 stands at x = 14, z = 6.
        scene.CreateNode("Box", {i % 10 * 2.f, 0, i / 10 * 2.f}, Yaw(i * 7.f)).Add<BoxCollider>();
    }
    scene.CreateNode("Ball", {5, 3, 5}).Add<SphereCollider>();
    scene.CreateNode("Pill", {9, 3, 5}).Add<CapsuleCollider>();
    const MeshPtr ground =
        MakeMesh("Ground", {{-50, -1, -50}, {-50, -1, 50}, {50, -1, 50}, {50, -1, -50}}, {0, 1, 2, 0, 2, 3});
    scene.CreateNode("Ground").Add<MeshCollider>(ground);
    auto& walker = scene.CreateNode("Walker", {1, -0.5f, -3}).Add<CharacterController>(Vec3(0, 0.9f, 0), 0.35f, 1.8f);

    std::array<Hit, 16> hits;
    std::array<Collider*, 16> found;
    std::size_t answers = 0;
    const auto askEverything = [&] {
        answers = physics.Raycast({{-5, 0.2f, 1}, Axis::Right}, 100, hits);
        answers += physics.RaycastNearest({{5, 20, 5}, Axis::Down}, 100).has_value();
        answers += physics.SphereCast({-5, 0, 3}, 0.5f, Axis::Right, 100, hits);
        answers += physics.CapsuleCast({-5, 0, 5}, {-5, 1, 5}, 0.3f, Axis::Right, 100, hits);
        answers += physics.BoxCast({-5, 0, 7}, Vec3(0.4f), Yaw(30), Axis::Right, 100, hits);
        answers += physics.OverlapSphere({5, 0, 5}, 4, found, {.triggers = true});
        answers += physics.OverlapCapsule({5, -1, 5}, {5, 4, 5}, 3, found);
        answers += physics.OverlapBox({5, 0, 5}, Vec3(3), Yaw(45), found);
        walker.Move({0, -0.1f, 0.05f});
    };

    // This round comes before the counter is read, so storage that grows on first use does not
    // count.
    askEverything();
    const long before = test::allocations;
    for (int round = 0; round < 10; ++round) askEverything();
    EXPECT_EQ(test::allocations - before, 0);
    // Each round starts the sum afresh, so this is the last round's total; without it, queries
    // that find nothing would pass.
    EXPECT_GT(answers, 20u);
}

}  // namespace
}  // namespace lumora::engine
