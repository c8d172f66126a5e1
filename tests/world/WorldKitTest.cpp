/*
 * Checks the building blocks that the village is put together from: boxes and their meshes, wall
 * finishes, sign text, beacons, landscape sectors and lettering. The tests work on a bare site and
 * read back meshes, bounds, materials and active flags, so no picture is drawn. Beacons and
 * sectors change when they are told to update, and their tests therefore depend on the order of
 * those calls.
 */
#include "world/WorldKit.h"

#include <gtest/gtest.h>

#include "engine/canvas/Label.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "support/village/TestVillage.h"
#include "world/KitchenMeshes.h"
#include "world/VisualTypography.h"

namespace lumora {
namespace {

using engine::MeshRenderer;
using engine::Node;

struct Kit : testing::Test, test::BareSite {
    WorldKit& kit = site.kit;
};

TEST(KitchenMeshes, EveryTriangleFacesTheWayOfItsNormals) {
    for (const auto& mesh :
         {KitchenMeshes::RoundedBox({2, 0.02f, 1}), KitchenMeshes::Stockpot(), KitchenMeshes::Mound()}) {
        const engine::MeshData& data = mesh->Data();
        const engine::Triangles& indices = data.subMeshes[0];
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vec3 a = data.positions[indices[i]];
            // The winding of the corners gives the direction the triangle faces. A triangle
            // without area gives zero and fails as well, since the product has to be above zero.
            const Vec3 front = Cross(data.positions[indices[i + 1]] - a, data.positions[indices[i + 2]] - a);
            ASSERT_GT(Dot(front, data.normals[indices[i]]), 0) << mesh->Name() << " triangle " << i / 3;
        }
    }
}

TEST_F(Kit, BevelledAndPlainBoxesFillAndBlockTheSameSpace) {
    // Name and colour together decide on the bevel: "Meja" has it in one colour and not in the
    // other, while "Talenan" has it in the colour that leaves "Meja" plain. A plain box is 12
    // triangles, a bevelled one 108.
    for (const auto& [name, color, triangles] :
         {std::tuple("Meja", "BDC8CD", 108), {"Talenan", "C18D61", 108}, {"Meja", "C18D61", 12}}) {
        Node& box = kit.Box(name, {1, 2, 3}, {2, 1, 4}, color, {}, Solid::Yes);
        EXPECT_EQ(box.Get<MeshRenderer>()->GetMesh()->TriangleCount(), triangles);
        for (const Bounds& bounds :
             {box.Get<MeshRenderer>()->WorldBounds(), box.Get<engine::Collider>()->WorldBounds()}) {
            // Centre (1, 2, 3) with size (2, 1, 4) spans 0 to 2, 1.5 to 2.5 and 1 to 5. Both the
            // mesh and the collider must fill it, so a bevel may not shrink or swell the box.
            EXPECT_LT(Distance(bounds.min, {0, 1.5f, 1}) + Distance(bounds.max, {2, 2.5f, 5}), 1e-4) << name << color;
        }
    }
    // Without Solid::Yes a box gets no collider.
    EXPECT_EQ(kit.Box("Meja", Vec3(0), Vec3(1), "C18D61").Get<engine::Collider>(), nullptr);
}

TEST_F(Kit, APatternRunsOnAcrossNeighbouringWalls) {
    constexpr SurfaceFinish Plaster{"clean_plaster", "FFFFFF"};
    // The room is moved and turned so that a pattern laid out in world space would not match the
    // room's coordinates.
    Node& room = kit.Root().CreateChild("Room", {50, 0, 9}, Yaw(30));
    Node& left = site.surfaces.FacilitySurface(kit.Box("Wall", {1, 1.5f, 0}, {2, 3, 0.2f}, "FFFFFF", room), Plaster);
    // The first wall ends at x = 2, just where this one begins, though their sizes and centres
    // differ.
    Node& right = site.surfaces.FacilitySurface(kit.Box("Wall", {4.5f, 2, 0}, {5, 2, 0.2f}, "FFFFFF", room), Plaster);

    for (const Node* wall : {&left, &right}) {
        const engine::MeshData& mesh = wall->Get<MeshRenderer>()->GetMesh()->Data();
        for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
            // Leaves just the faces that look towards the room's -z.
            if (mesh.normals[i].z > -0.5f) continue;
            // The texture coordinates equal x and y in the room, in metres. The walls therefore
            // agree along their shared edge, whatever their own size is.
            EXPECT_LT(Distance(mesh.uvs[i], Vec2(room.ToLocalPoint(wall->ToWorldPoint(mesh.positions[i])))), 1e-4);
        }
    }
    const engine::MaterialPtr material = left.Get<MeshRenderer>()->GetMaterial();
    EXPECT_TRUE(material->baseMap);
    EXPECT_EQ(material, right.Get<MeshRenderer>()->GetMaterial());
    // Equal finishes share one material, but a different third value has to give another one.
    EXPECT_NE(material, site.surfaces.FacilityMaterial({"clean_plaster", "FFFFFF", 2}));
}

TEST_F(Kit, SignTextShrinksToItsBoardButNeverGrows) {
    const Vec3 middle{3, 2, 1};
    engine::WorldText& wide = kit.Text("Sign", "KOPDES MERAH PUTIH", middle, 72, 0.1f, "FFFFFF");
    FacilityFitText(wide, {2, 1});
    EXPECT_NEAR(wide.WorldBounds().Size().x, 2, 1e-4);
    // The text shrinks around its middle, so it stays centred on the board.
    EXPECT_LT(Distance(wide.WorldBounds().Center(), middle), 1e-4);

    engine::WorldText& brief = kit.Text("Sign", "A", middle, 72, 0.1f, "FFFFFF");
    FacilityFitText(brief, {9, 9});
    EXPECT_EQ(brief.Owner().LocalScale(), Vec3(1));
}

TEST_F(Kit, BeaconsShowNearThePlayerAndSayWhenTheyAreLocked) {
    auto& camera = scene.CreateNode("Camera").Add<engine::Camera>();
    InteractionPoint& point = site.points.Point("school3", "SMP", "", {100, 0, 0}, "72ACB7");
    point.requiredLevel = 3;
    const engine::NodeRef beacon = point.beacon;
    const auto& label = *beacon->GetBelow<engine::WorldText>();

    // At 20 m the beacon shows, and at 23 m it no longer does. Level 2 is below the required 3, so
    // the label says that it is locked.
    site.points.UpdateBeacons(camera, {80, 0, 0}, 2, false);
    EXPECT_TRUE(beacon->ActiveSelf());
    EXPECT_EQ(label.Text(), "Terkunci level 3 • SMP");
    site.points.UpdateBeacons(camera, {77, 0, 0}, 3, false);
    EXPECT_FALSE(beacon->ActiveSelf());
    // The label is brought up to date even though the beacon is hidden, and reaching the required
    // level exactly is enough to unlock it.
    EXPECT_EQ(label.Text(), "SMP");

    site.points.Remove("school3");
    EXPECT_EQ(site.points.Find("school3"), nullptr);
}

TEST_F(Kit, FarSectorsAreOffExceptInTheMapOverview) {
    Node& west = kit.Chunk({-0.1f, 0, 0});
    Node& far = kit.Chunk({700, 0, 0});
    // Sectors are 200 m wide, and this one runs from x = -200 to 0 and from z = 0 to 200. Rounding
    // -0.1 towards zero instead of down would put it in the sector to the east.
    EXPECT_EQ(west.Position(), Vec3(-100, 0, 100));
    EXPECT_EQ(&west, &kit.Chunk({-200, 0, 199}));

    auto& camera = scene.CreateNode("Camera").Add<engine::Camera>();
    kit.Sectors().UpdateLandscapeVisibility(camera);
    EXPECT_TRUE(west.ActiveSelf());
    EXPECT_FALSE(far.ActiveSelf());

    camera.orthographic = true;
    camera.orthographicSize = 181;
    // No time has passed since the last look, so the switch to the overview is not noticed yet.
    // Passing true on the second call skips the wait.
    kit.Sectors().UpdateLandscapeVisibility(camera);
    EXPECT_FALSE(far.ActiveSelf()) << "it looks only twice a second";
    kit.Sectors().UpdateLandscapeVisibility(camera, true);
    EXPECT_TRUE(far.ActiveSelf());
}

TEST_F(Kit, OnlyLightTextGetsAShadowAndOnlyHeadlinesAnOutline) {
    const auto& typography = scene.System<VisualTypography>();
    // If both fonts were the same, the font check in the loop would prove nothing.
    ASSERT_NE(typography.Body(), typography.Display());
    // Sizes 13 and 14 sit on either side of the switch to the display font. Black text at 22 gets
    // neither shadow nor outline, so the outline depends on the colour as well as the size.
    const struct {
        int size;
        Color color;
        bool display, shadow, outline;
    } cases[] = {{13, Colors::White, false, true, false},
                 {14, Colors::White, true, true, false},
                 {22, Colors::White, true, true, true},
                 {22, Colors::Black, true, false, false}};
    for (const auto& expected : cases) {
        engine::Label text;
        text.fontSize = expected.size;
        text.color = expected.color;
        typography.Apply(text, true, false);
        EXPECT_EQ(text.font, expected.display ? typography.Display() : typography.Body());
        EXPECT_EQ(text.shadow.has_value(), expected.shadow);
        EXPECT_EQ(text.outline.has_value(), expected.outline);
    }
}

}  // namespace
}  // namespace lumora
