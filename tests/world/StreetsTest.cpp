/*
 * Checks how streets are paved, painted and lined with sidewalks, and how the finished network
 * answers questions about points. Asphalt is measured by signed area, so both doubled paving and
 * triangles facing down show up as a wrong number. The fixture builds two crossing streets, and
 * tests that need paint, kerbs or sidewalks then call Finish before they look at the result.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "support/village/TestVillage.h"

namespace lumora {
namespace {

using WorldMapLayout::Grid;

/// Negative for a triangle that faces down.
float AreaFromAbove(std::span<const Vec3> vertices, std::span<const std::uint32_t> triangles) {
    float area = 0;
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const Vec3 a = vertices[triangles[i]];
        // The y part of the cross product is twice the signed area of the triangle on the ground.
        // Downward triangles subtract, so a wrong winding cannot pass as paving.
        area += Cross(vertices[triangles[i + 1]] - a, vertices[triangles[i + 2]] - a).y / 2;
    }
    return area;
}

TEST(RoadSurfaceUnion, PavesSharedGroundOnce) {
    RoadSurfaceUnion paved;
    const auto added = [&](Rect rect, bool reversed = false) {
        RoadSurfaceUnion::Polygon corners{
            FromXZ(rect.Min()), {rect.Max().x, 0, rect.y}, FromXZ(rect.Max()), {rect.x, 0, rect.Max().y}};
        // The winding of the input must not matter: the area that comes out still has to be
        // positive.
        if (reversed) std::ranges::reverse(corners);
        StreetMesh mesh;
        paved.Add(corners, 0.1f, mesh);
        return AreaFromAbove(mesh.vertices, mesh.triangles);
    };
    EXPECT_NEAR(added({-20, -2, 40, 4}), 160, 0.01);
    // The calls build on one another. This strip of 6 by 20 m crosses the first, 4 m wide, so 6 *
    // 4 = 24 of its 120 square metres are paved already and 96 are new.
    EXPECT_NEAR(added({-3, -10, 6, 20}, true), 120 - 24, 0.01) << "a crossing";
    EXPECT_NEAR(added({-2, -5, 4, 10}), 0, 0.01) << "wholly covered";
    EXPECT_NEAR(added({20, -2, 5, 4}), 20, 0.01) << "only touching";
    // A point on the very edge counts as covered.
    EXPECT_TRUE(paved.Covers({20, 0, 2}));
    EXPECT_FALSE(paved.Covers({4, 0, 3}));
}

/// A service route along z = 600 and a lane that crosses it at x = 100, out where the layout has no roads.
struct Crossing : testing::Test, test::BareSite {
    Crossing() {
        // The route is built first and therefore owns the ground of the junction; swapping the two
        // lines would change the areas and the paint expected below.
        builder.BuildStreet("Route", Grid(Polyline{{40, 0, 600}, {160, 0, 600}}), 10, false);
        builder.BuildStreet("Lane", Grid(Polyline{{100, 0, 560}, {100, 0, 640}}), 7, true);
    }

    // Runs both staged jobs to their end in one go. Plots that should affect the sidewalks have to
    // be added before this.
    void Finish() {
        builder.BuildStreetFinishIncrementally().RunToEnd();
        site.batches.FlushStreetMeshesIncrementally().RunToEnd();
    }

    /// The boxes of the triangles that were laid in a colour.
    std::vector<Bounds> Laid(std::string_view color) {
        std::vector<Bounds> pieces;
        site.kit.Root().ForEachBelow<engine::MeshRenderer>([&](const engine::MeshRenderer& part) {
            // Pieces are told apart by the name of their material, which is its colour code.
            if (part.GetMaterial()->name != color) return;
            const engine::MeshData& mesh = part.GetMesh()->Data();
            for (std::size_t i = 0; i < mesh.subMeshes[0].size(); ++i) {
                // Every third index starts a new triangle and with it a new box. One box per mesh
                // would span the junction and hide a gap there.
                if (i % 3 == 0) pieces.emplace_back();
                pieces.back().Include(part.Owner().ToWorldPoint(mesh.positions[mesh.subMeshes[0][i]]));
            }
        });
        return pieces;
    }

    StreetBuilder builder{site};
};

TEST_F(Crossing, TheEarlierStreetKeepsTheJunction) {
    const engine::MeshData& lane = site.kit.Root().FindChild("Lane")->Get<engine::MeshRenderer>()->GetMesh()->Data();
    // Both round ends together are 16 triangles, each with two sides of 3.5 m and an angle of Pi /
    // 8 between them. Each covers half of 3.5 squared times the sine, which makes the factor 8.
    const float endCaps = 8 * Square(3.5f) * std::sin(Pi / 8);
    // The lane is 80 m long but loses the 10 m that the route has already paved.
    EXPECT_NEAR(AreaFromAbove(lane.positions, lane.subMeshes[0]), 7 * (80 - 10) + endCaps, 0.05);

    // With its round ends this street spans x = 46.5 to 73.5 and lies wholly on the route. It is
    // still recorded as a road, but no node is made as there is nothing left to pave.
    builder.BuildStreet("Covered", {{50, 0, 600}, {70, 0, 600}}, 7, true);
    EXPECT_EQ(site.streets.StyledRoads().size(), 3u);
    EXPECT_EQ(site.kit.Root().FindChild("Covered"), nullptr);
}

TEST_F(Crossing, PaintKerbsAndSidewalksStopAtTheJunction) {
    Finish();
    // The boxes are 2 m tall so that the small height of paint and kerbs plays no part in the
    // overlap.
    const Bounds laneAsphalt = Bounds::Around({100, 0, 600}, {7, 2, 80});
    const Bounds routeAsphalt = Bounds::Around({100, 0, 600}, {120, 2, 10});
    for (const char* paint : {"DADBCF", "E2DFC9"}) {
        ASSERT_FALSE(Laid(paint).empty());
        for (const Bounds& piece : Laid(paint)) {
            EXPECT_TRUE(piece.Intersects(routeAsphalt) && !piece.Intersects(laneAsphalt)) << paint;
        }
    }
    for (const std::string_view paving : {StreetColors::Paving, StreetColors::Kerb}) {
        ASSERT_FALSE(Laid(paving).empty());
        for (const Bounds& piece : Laid(paving)) {
            EXPECT_FALSE(piece.Intersects(routeAsphalt) || piece.Intersects(laneAsphalt)) << paving;
        }
    }
}

TEST_F(Crossing, WalkersStandOnlyWhereASidewalkWasLaid) {
    // The near side of this lot is at z = 607, while a walker of radius 0.3 at 606.15 reaches
    // 606.45. The spot is refused although the two do not touch.
    site.plots.Add({.center = {60, 0, 609}, .footprint = {6, 4}});
    Finish();
    const auto walkable = [&](float x, float z) { return site.streets.IsPedestrianSidewalkPoint({x, 0, z}, 0.3f); };
    // Both good spots lie 1.15 m beyond the asphalt, whose edge is at z = 605 for the route and at
    // x = 96.5 for the lane.
    EXPECT_TRUE(walkable(80, 606.15f));
    EXPECT_TRUE(walkable(95.35f, 580));
    EXPECT_FALSE(walkable(80, 606.9f)) << "half over its edge";
    EXPECT_FALSE(walkable(100, 606.15f)) << "on the lane";
    EXPECT_FALSE(walkable(60, 606.15f)) << "a lot comes too close";
}

TEST_F(Crossing, TheWiderStreetIsNearestAtATie) {
    // The point at x = 110 is 10 m from the middle of the lane and 10 m from the middle of this
    // street. This one is built last, so its win comes from its width and not from its place in
    // the order.
    builder.BuildStreet("Wide", {{120, 0, 620}, {120, 0, 660}}, 12, true);
    const StreetPoint street = site.streets.NearestStreet({110, 0, 630});
    EXPECT_EQ(street.point, Vec3(120, 0, 630));
    EXPECT_EQ(street.halfWidth, 6);
    EXPECT_TRUE(site.streets.OnDriveableRoad({60, 3, 604.9f}, 0));
    // The route's edge is at z = 605. A margin of -0.25 draws it in to 604.75, which leaves 604.9
    // outside; the height of 3 m is ignored.
    EXPECT_FALSE(site.streets.OnDriveableRoad({60, 3, 604.9f}, -0.25f));
}

}  // namespace
}  // namespace lumora
