/*
 * Checks the province catalogue, the packed land meshes and the map's projection against one
 * another. Province codes lead to geographic points, Normalize turns those into shares of the
 * frame, and DistanceToLand measures them against the triangles that UnpackLand produced. The
 * helpers depend on clockwise triangles in a space where y grows northward, which the mesh test
 * checks corner by corner. The last test lays a real graphic on a canvas rig and follows the same
 * shares to canvas units.
 */
#include <gtest/gtest.h>

#include "online/IndonesiaMap.h"
#include "online/ProvinceCatalog.h"
#include "support/engine/CanvasRig.h"

namespace lumora::test {
namespace {

namespace Geography = IndonesiaMapGeography;

// Twice the signed area of a, b, c: negative when they run clockwise with y up, zero when they lie
// on one line.
float Cross(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// In shares of the frame, 0 inside the land.
float DistanceToLand(const PackedLand& land, Vec2 point) {
    // Stays infinite for a land without triangles, so such a land is near nothing.
    float nearest = Infinity;
    for (std::size_t t = 0; t < land.Triangles.size(); t += 3) {
        const Vec2 a = land.Vertices[land.Triangles[t]];
        const Vec2 b = land.Vertices[land.Triangles[t + 1]];
        const Vec2 c = land.Vertices[land.Triangles[t + 2]];
        // With clockwise corners an inside point is right of all three edges; the equals sign lets
        // a point on an edge count as land.
        if (Cross(a, b, point) <= 0 && Cross(b, c, point) <= 0 && Cross(c, a, point) <= 0) return 0;
        for (const auto& [from, to] : {std::pair(a, b), std::pair(b, c), std::pair(c, a)}) {
            // The clamp keeps the nearest point on the edge itself: from (0, 0) to (2, 0), the
            // point (3, 1) gives 6 / 4 = 1.5, cut to 1, so the end corner is measured.
            const float share = Clamp(Dot(point - from, to - from) / LengthSquared(to - from), 0.f, 1.f);
            nearest = std::min(nearest, Distance(point, from + (to - from) * share));
        }
    }
    return nearest;
}

TEST(ProvinceCatalog, FindsProvincesByTheirExactCode) {
    ASSERT_NE(ProvinceCatalog::TryGet("31"), nullptr);
    EXPECT_EQ(ProvinceCatalog::TryGet("31")->name, "DKI Jakarta");
    EXPECT_EQ(ProvinceCatalog::TryGet("96")->name, "Papua Barat Daya");
    for (const std::string_view unknown : {"3", "99", "", "31 ", "1"}) {
        EXPECT_EQ(ProvinceCatalog::TryGet(unknown), nullptr) << unknown;
        EXPECT_FALSE(Geography::TryProvinceLocation(unknown)) << unknown;
    }
}

TEST(IndonesiaMap, EveryProvincesMarkerStandsOnItsLand) {
    const PackedLand& land = Geography::Coastline();
    for (const ProvinceDefinition& province : ProvinceCatalog::All) {
        const std::optional<Vec2> location = Geography::TryProvinceLocation(province.id);
        ASSERT_TRUE(location) << province.name;
        const Vec2 share = Geography::Normalize(location->x, location->y);
        // A capital on the coast may lie a few kilometres off the simplified outline.
        EXPECT_LT(DistanceToLand(land, share), 0.08f / Geography::GeographicBounds.width) << province.name;
    }
    EXPECT_GT(DistanceToLand(land, Geography::Normalize(110, -4)), 0.02f) << "the Java Sea";
    EXPECT_EQ(DistanceToLand(Geography::ContextLand(), Geography::Normalize(101.7f, 3.1f)), 0) << "Kuala Lumpur";
    EXPECT_GT(DistanceToLand(Geography::ContextLand(), Geography::Normalize(106.8f, -6.2f)), 0.01f) << "Jakarta";
}

TEST(IndonesiaMap, LandMeshesUnpackIntoSimplePolygonsWoundClockwise) {
    for (const PackedLand* land : {&Geography::Coastline(), &Geography::ContextLand()}) {
        EXPECT_GT(land->IslandCount, 10);
        // A simple polygon of n corners splits into n - 2 triangles, so islands of 5 and 6 corners
        // give 3 + 4 = 11 - 2 * 2.
        EXPECT_EQ(land->TriangleCount(), land->VertexCount() - 2 * land->IslandCount);
        for (const Vec2 vertex : land->Vertices) {
            EXPECT_TRUE(vertex.x >= 0 && vertex.x <= 1 && vertex.y >= 0 && vertex.y <= 1);
        }
        for (std::size_t t = 0; t < land->Triangles.size(); t += 3) {
            const auto corner = [&](std::size_t i) { return land->Vertices[land->Triangles[t + i]]; };
            EXPECT_LE(Cross(corner(0), corner(1), corner(2)), 0) << "triangle " << t / 3;
        }
    }

    EXPECT_FALSE(UnpackLand("AQADAAEAAAAAAP//AAAAAP//AAABAA==")) << "one index short";
    EXPECT_FALSE(UnpackLand("AQADAAEAAAAAAP//AAAAAP//AAABAAMA")) << "an index beyond the vertices";
    const std::optional<PackedLand> triangle = UnpackLand("AQADAAEAAAAAAP//AAAAAP//AAACAAEA");
    ASSERT_TRUE(triangle);
    EXPECT_EQ(triangle->Vertices[1], Vec2(1, 0));
    EXPECT_EQ(triangle->Triangles, (std::vector<std::uint16_t>{0, 2, 1}));
    EXPECT_FALSE(UnpackLand("not base64"));
}

TEST(IndonesiaMap, ProjectsTheFrameOntoTheLargestRectangleOfItsShape) {
    EXPECT_EQ(Geography::Normalize(94.8f, -11.2f), Vec2(0));
    EXPECT_NEAR(Geography::Normalize(141.2f, 6.2f).x, 1, 1e-6f);
    EXPECT_NEAR(Geography::Normalize(141.2f, 6.2f).y, 1, 1e-6f);

    CanvasRig rig;
    auto& map = rig.Add<IndonesiaMapGraphic>(rig.canvas, {0, 0, 830, 290});
    const Rect rect = map.MapRect();
    // Height is the tighter limit: 290 less 5 above and below leaves 280, and 280 * 46.4 / 17.4 =
    // 746.67. The rest of the width is split evenly, (830 - 746.67) / 2 = 41.67.
    EXPECT_NEAR(rect.width, 746.67f, 0.01f);
    EXPECT_NEAR(rect.height, 280, 0.01f);
    EXPECT_NEAR(rect.x - map.Frame().rect.x, 41.67f, 0.01f);
    EXPECT_NEAR(rect.y - map.Frame().rect.y, 5, 0.01f);
    const Vec2 jakarta = map.Project(*Geography::TryProvinceLocation("31"));
    EXPECT_NEAR(jakarta.x, rect.x + (106.82749f - 94.8f) / 46.4f * rect.width, 0.01f);
    EXPECT_LT(jakarta.y, rect.Center().y) << "south is down";

    map.SetPadding({-3, 8});
    EXPECT_EQ(map.Padding(), Vec2(0, 8));
    // Padding of 500 on both sides exceeds the 830 available, and the width stops at 0 instead of
    // turning negative.
    map.SetPadding({500, 8});
    EXPECT_EQ(map.MapRect().width, 0);
    map.SetContextLand(true);
    EXPECT_EQ(map.VertexCount(), Geography::ContextLand().VertexCount());
    rig.Frame();  // draws nothing into no room
}

}  // namespace
}  // namespace lumora::test
