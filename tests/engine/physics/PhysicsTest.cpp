/*
 * Puts colliders into a scene and asks Physics about them with overlaps, rays, sweeps and
 * penetration tests. No simulation step is run anywhere, so every query must see the nodes as they
 * stand at that moment. Expected distances are worked out from the shapes' sizes, and the casts
 * write into one shared hit buffer that holds only the latest result.
 */
#include "engine/physics/Physics.h"

#include <gmock/gmock.h>

#include "engine/physics/MeshCollider.h"
#include "engine/scene/Scene.h"

namespace lumora::engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class PhysicsTest : public testing::Test {
protected:
    // The size goes into the node's scale, and the collider itself keeps its default of one metre
    // a side.
    BoxCollider& Box(Vec3 position, Vec3 size = Vec3(1), Quat rotation = NoRotation) {
        return scene.CreateNode("Box", position, rotation, size).Add<BoxCollider>();
    }

    /// 20 m square, rising 1 m in 2 along x through its node's origin.
    MeshCollider& Slope(Vec3 position) {
        const MeshPtr mesh =
            MakeMesh("Slope", {{-10, -5, -10}, {-10, -5, 10}, {10, 5, 10}, {10, 5, -10}}, {0, 1, 2, 0, 2, 3});
        return scene.CreateNode("Slope", position).Add<MeshCollider>(mesh);
    }

    std::vector<Collider*> At(Vec3 point, float radius = 0.1f, QueryFilter filter = {}) {
        std::vector<Collider*> found(8);
        // The query returns how many it wrote, and the rest of the buffer is cut off. More than
        // eight would go unnoticed.
        found.resize(physics.OverlapSphere(point, radius, found, filter));
        return found;
    }

    Scene scene;
    const Physics& physics = scene.System<Physics>();
    std::array<Hit, 8> hits;
};

TEST_F(PhysicsTest, CollidersFollowTheirNodesAtOnce) {
    BoxCollider& box = Box({0, 0, 0});
    EXPECT_THAT(At({0, 0, 0}), ElementsAre(&box));

    Node& cart = scene.CreateNode("Cart", {5, 0, 0});
    // The box keeps its local position, so it jumps to the cart at x = 5 and leaves the origin
    // empty.
    box.Owner().SetParent(cart);
    EXPECT_THAT(At({0, 0, 0}), IsEmpty());
    cart.SetPosition({9, 0, 0});
    EXPECT_THAT(At({9, 0, 0}), ElementsAre(&box));
    box.SetSize({1, 10, 1});
    EXPECT_THAT(At({9, 4.9f, 0}), ElementsAre(&box));

    cart.SetActive(false);
    EXPECT_THAT(At({9, 0, 0}), IsEmpty());
    // Moved while inactive: the new place must be picked up when the cart comes back.
    cart.SetPosition({20, 0, 0});
    cart.SetActive(true);
    EXPECT_THAT(At({20, 0, 0}), ElementsAre(&box));

    cart.SetPosition({21, 0, 0});
    cart.DestroyNow();
    // The radius of 5 covers both the last place and the one before, so a collider left behind at
    // either would be found.
    EXPECT_THAT(At({21, 0, 0}, 5), IsEmpty());
}

TEST_F(PhysicsTest, QueriesSkipTriggersAndTheIgnoredLayerAndStopAtAFullBuffer) {
    BoxCollider& solid = Box({0, 0, 0});
    BoxCollider& trigger = Box({0, 0, 0});
    trigger.SetTrigger(true);
    BoxCollider& ignored = Box({0, 0, 0});
    ignored.Owner().SetLayer(IgnoreRaycastLayer);

    EXPECT_THAT(At(Vec3(0)), ElementsAre(&solid));
    EXPECT_THAT(At(Vec3(0), 1, {.triggers = true}), UnorderedElementsAre(&solid, &trigger));
    EXPECT_THAT(At(Vec3(0), 1, {.layers = LayerBit(IgnoreRaycastLayer)}), ElementsAre(&ignored));
    // The ray passes through three boxes that all count here, but there is room for two and the
    // result must not exceed that.
    EXPECT_EQ(physics.Raycast({{0, 0, -5}}, 10, std::span(hits).first(2), {AllLayers, true}), 2);
}

TEST_F(PhysicsTest, RaysMeetEachShapeAtItsSurfaceAndLeaveTheOneTheyStartIn) {
    // So far out floats lie about 0.0001 m apart, which the tolerance of 0.001 allows for.
    const Vec3 far{1990, 0, -1990};
    Box(far);
    Collider& turned = Box(far + Vec3(0, 0, 10), Vec3(2), Yaw(45));
    Collider& sphere = scene.CreateNode("Ball", far + Vec3(0, 0, 20), NoRotation, Vec3(4)).Add<SphereCollider>();
    Collider& capsule = scene.CreateNode("Pill", far + Vec3(0, 0.4f, 30)).Add<CapsuleCollider>();

    std::map<Collider*, float> distances;
    for (const Hit& hit : std::span(hits).first(physics.Raycast({far}, Infinity, hits))) {
        distances[hit.collider] = hit.distance;
    }
    // Three and not four: the box around the ray's start is not reported.
    EXPECT_EQ(distances.size(), 3);
    // Turned by 45 degrees, the 2 m cube points an edge at the ray, half a diagonal or 1.414 m
    // from its centre.
    EXPECT_NEAR(distances[&turned], 10 - std::sqrt(2.f), 1e-3);
    EXPECT_NEAR(distances[&sphere], 18, 1e-3);
    EXPECT_NEAR(distances[&capsule], 29.5, 1e-3);
    EXPECT_EQ(physics.RaycastNearest({far}, 100)->collider, &turned);
    // The nearest surface is at 10 - 1.414 = 8.586 m, just out of reach.
    EXPECT_FALSE(physics.RaycastNearest({far}, 8.5f));
}

TEST_F(PhysicsTest, MeshesAreExactAndCountOnce) {
    MeshCollider& slope = Slope({100, 0, 0});
    // Straight down on the edge that the two triangles share.
    ASSERT_EQ(physics.Raycast({{104, 1000, 4}, Axis::Down}, 2000, hits), 1);
    // 4 m along x from the slope's middle, at 1 in 2, is 2 m up. Hitting both triangles would have
    // given a count of 2.
    EXPECT_NEAR(hits[0].point.y, 2, 1e-4);
    EXPECT_NEAR(Angle(hits[0].normal, {-1, 2, 0}), 0, 0.1);

    const float gapAbove = 2 / std::sqrt(5.f);  // from a point 1 m above the slope
    EXPECT_THAT(At({100, 1, 0}, gapAbove - 0.002f), IsEmpty());
    EXPECT_THAT(At({100, 1, 0}, gapAbove + 0.002f), ElementsAre(&slope));

    slope.Owner().SetPosition({100, 3, 0});
    EXPECT_NEAR(slope.Raycast({{100, 10, 0}, Axis::Down}, 20)->point.y, 3, 1e-4);
}

TEST_F(PhysicsTest, SweepsStopAtFirstTouchAndReportAStartInOverlapAsZero) {
    Box({0, 0, 10}, {4, 4, 0.02f});
    // The cast is an argument, so it has filled the buffer before the first hit is read. -1 stands
    // for any count but one.
    const auto distance = [&](std::size_t count) { return count == 1 ? hits[0].distance : -1; };

    // The near face is at 10 - 0.01 = 9.99, less the radius 0.5. The direction is 7 long, yet the
    // distance must come in metres.
    EXPECT_NEAR(distance(physics.SphereCast(Vec3(0), 0.5f, {0, 0, 7}, 20, hits)), 9.49, 1e-3);
    EXPECT_NEAR(Angle(hits[0].normal, Axis::Back), 0, 0.1);
    // The capsule's front tip is 1 + 0.5 ahead of the origin: 9.99 - 1.5 = 8.49.
    EXPECT_NEAR(distance(physics.CapsuleCast({0, 0, -1}, {0, 0, 1}, 0.5f, Axis::Forward, 20, hits)), 8.49, 1e-3);
    // The box is given by half its size; the turn brings the 2 m half along z, so 9.99 - 2 = 7.99.
    EXPECT_NEAR(distance(physics.BoxCast(Vec3(0), {2, 1, 1}, Yaw(90), Axis::Forward, 20, hits)), 7.99, 1e-3);
    // The sphere reaches in to x = 2.01 and the wall ends at 2, so it passes by.
    EXPECT_EQ(physics.SphereCast({2.51f, 0, 0}, 0.5f, Axis::Forward, 20, hits), 0);
    // Moving away does not matter: a sweep that begins in overlap still reports a hit.
    EXPECT_EQ(distance(physics.SphereCast({0, 0, 9.7f}, 0.5f, Axis::Back, 20, hits)), 0);
    EXPECT_EQ(distance(physics.BoxCast({0, 0, 9.7f}, Vec3(1), NoRotation, Axis::Back, 1, hits)), 0);
}

TEST_F(PhysicsTest, PenetrationIsTheShortestWayOut) {
    const BoxCollider& wall = Box({0, 0, 0}, {10, 10, 2});
    const auto& ball = scene.CreateNode("Ball", {1, 1, 0.8f}).Add<SphereCollider>();
    const std::optional<Penetration> inside = physics.ComputePenetration(ball, wall);
    ASSERT_TRUE(inside);
    // The ball's lowest point along z is 0.8 - 0.5 = 0.3 and the wall's face is at 1, so 0.7
    // forward frees it.
    EXPECT_NEAR(inside->depth, 0.7, 1e-3);
    EXPECT_NEAR(Angle(inside->direction, Axis::Forward), 0, 0.1);

    ball.Owner().SetPosition({1, 1, 1.51f});
    EXPECT_FALSE(physics.ComputePenetration(ball, wall));
}

}  // namespace
}  // namespace lumora::engine
