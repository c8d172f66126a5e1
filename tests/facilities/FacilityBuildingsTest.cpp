/*
 * Builds the kitchen, the cooperative and the schools and checks them as places: the player can
 * walk where there is a way, walls and furniture stop him, and signs, lights and meshes come out
 * as expected. The walking test uses a whole village with its player, while the others put single
 * buildings on a small site. Walkable and Obstacle take points in the frame of a given node and
 * turn them into world points. Parts are looked up by exact name, so renaming a node breaks these
 * tests.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/Files.h"
#include "core/Numbers.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Light.h"
#include "facilities/Cooperative.h"
#include "facilities/Kitchen.h"
#include "facilities/School.h"
#include "region/FacilityLayout.h"
#include "rules/Simulation.h"
#include "support/village/TestVillage.h"

namespace lumora {
namespace {

using engine::Node;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::SizeIs;

std::vector<Node*> Named(Node& root, std::string_view name) {
    std::vector<Node*> found;
    root.Visit([&](Node& node) {
        if (node.Name() == name) found.push_back(&node);
    });
    return found;
}

std::vector<std::string> Texts(const Node& root) {
    std::vector<std::string> texts;
    root.ForEachBelow<engine::WorldText>([&](const engine::WorldText& sign) { texts.push_back(sign.Text()); });
    return texts;
}

/// The name of what a level ray meets within 2 m; both vectors are in the building's frame.
std::string Obstacle(const Node& building, Vec3 from, Vec3 direction) {
    // A miss gives the empty name, so a failed comparison shows text instead of following a null
    // hit.
    const Ray ray{building.ToWorldPoint(from), building.ToWorldDirection(direction)};
    const auto hit = building.GetScene().System<engine::Physics>().RaycastNearest(ray, 2);
    return hit ? hit->collider->Owner().Name() : "";
}

/// Whether the owner gets from the first point through all the others on foot.
testing::AssertionResult Walkable(VillageWorld& world, const Node& frame, std::initializer_list<Vec2> way) {
    // Starts 0.3 above the floor and lets the moves bring the player down. This jump passes
    // through walls, so the first point must itself be a free place.
    world.Player().SetPosition(frame.ToWorldPoint(FromXZ(*way.begin(), 0.3f)));
    for (const Vec2 point : way) {
        const Vec3 goal = frame.ToWorldPoint(FromXZ(point));
        for (int step = 0; FlatDistance(world.Player().Position(), goal) > 0.01f; ++step) {
            // A step covers at most 0.09, so 400 of them allow 36 m for each leg; a longer leg
            // would count as stuck even on open ground.
            if (step == 400) return testing::AssertionFailure() << "stuck before " << point.x << ", " << point.y;
            // The clamp shortens the last step so that it lands on the goal instead of swinging
            // past it, and the downward part keeps the player on the floor.
            world.Controller().Move(ClampLength(Flat(goal - world.Player().Position()), 0.09f) + Axis::Down * 0.03f);
        }
    }
    return testing::AssertionSuccess();
}

TEST(FacilityBuildings, EveryRoomCanBeWalkedIntoWhileFurnitureAndGlassBlock) {
    test::TestVillage village;
    VillageWorld& world = village.world;
    // The van is an obstacle of its own, and these routes are about the buildings.
    world.Van().SetActive(false);
    const Node& root = world.Root();
    EXPECT_TRUE(Walkable(world, root, {{-13, 1.5}, {-13, 8.6}, {-16, 8.6}, XZ(FacilityLayout::CleanPoint)}));
    EXPECT_TRUE(Walkable(world, root, {{-13, 8.6}, {-13, 14.5}, {-16, 14.5}, XZ(FacilityLayout::CookPoint)}));
    EXPECT_TRUE(Walkable(world, root, {{-13, 7.8}, {-9, 7.8}, XZ(FacilityLayout::PackPoint), {-4.7, 1}}));
    EXPECT_TRUE(Walkable(world, root, {{-13, 14}, {-13, 22.6}, {-1.4, 22.6}, {-1.4, 19}, {-3.6, 18}, {-3.6, 14}}));
    EXPECT_TRUE(Walkable(
        world, root, {{-24, 25.7}, {-18.5, 25.7}, {-18.5, 28.5}, {-13, 28.5}, {-13, 22.6}, {-5.6, 22.6}, {-5.6, 27}}));
    // The straight way in from the side is shut, while a route above reaches the same room by
    // going round through z 22.6.
    EXPECT_FALSE(Walkable(world, root, {{-5.5, 18}, {-3, 18}})) << "the office has only its rear door";
    EXPECT_EQ(Obstacle(root, {-7.4, 0.7, 13}, Axis::Forward), "Meja persiapan bahan ruang kerja");
    EXPECT_EQ(Obstacle(root, {-17.1, 1.25, 29}, Axis::Forward), "Rak bahan • batas fisik");
    EXPECT_EQ(Obstacle(root, {-1.4, 0.6, 15}, Axis::Forward), "Volume meja administrasi");

    // The points that follow are local to the shop, and further down to the school, so they hold
    // wherever the village puts the building.
    const Node& shop = *world.Root().FindDescendant("Koperasi • ruang belanja dan gudang");
    EXPECT_TRUE(
        Walkable(world, shop, {{0, -10.5}, {0, -4.8}, XZ(FacilityLayout::CoopCounterLocal), {0, -4.8}, {0, 8}}));
    EXPECT_EQ(Obstacle(shop, {6, 1.6, -6}, Axis::Back), "Kaca etalase koperasi");
    EXPECT_EQ(Obstacle(shop, {-3, 1.2, 0}, Axis::Left), "Batas rak koperasi");
    EXPECT_EQ(Obstacle(shop, {5.8, 1.2, 4}, Axis::Forward), "Batas rak gudang koperasi");
    for (const Node* crate : Named(world.Root(), "Peti stok"))
        EXPECT_NEAR(shop.ToLocalPoint(crate->Position()).z, 6.15, 1e-3);

    const Node& school = *world.Root().FindDescendant("Sekolah Indonesia • SMP Danau Asri");
    EXPECT_TRUE(Walkable(world, school, {{0, -8}, {0, -3}, {0.05, -2.6}, {0.05, 2}}));
}

TEST(FacilityBuildings, KitchenStartsWithoutFoodAndKeepsItsLightWithoutItsRoof) {
    test::BareSite bare;
    const Kitchen kitchen = BuildKitchen(bare.site);

    const ReadyMealDisplay& meals = kitchen.readyMeals;
    ASSERT_THAT(meals.readyMealTrays, SizeIs(10));
    ASSERT_THAT(meals.readyMealBoxes, SizeIs(2));
    EXPECT_LT(Distance(meals.readyMealTrays[6]->Position(), {-5.77, 1.1, 9.07}), 1e-4);
    for (const auto& list : {meals.readyMealTrays, meals.readyMealBoxes}) {
        for (const engine::NodeRef& item : list) EXPECT_FALSE(item->ActiveSelf());
    }
    EXPECT_THAT(bare.site.steam, SizeIs(4));
    EXPECT_THAT(Texts(*kitchen.building), IsSupersetOf({"AREA CUCI", "STOK BAHAN", "RUANG DINGIN"}));

    ASSERT_THAT(bare.site.interior, ElementsAre(kitchen.roof));
    kitchen.roof->SetActive(false);
    // The search takes active nodes only, so a light hung below the hidden roof would be missing
    // from the 20.
    EXPECT_THAT(kitchen.building->AllBelow<engine::Light>(engine::Search::Active), SizeIs(20));
    kitchen.building->ForEachBelow<engine::MeshRenderer>(
        [](const engine::MeshRenderer& part) {
            // Parts wholly above 4 m may remain only if they end short of z 5; beyond that they
            // would still cover the rooms with the roof gone.
            if (part.WorldBounds().min.y > 4) {
                EXPECT_LT(part.WorldBounds().max.z, 5) << part.Owner().Name();
            }
        },
        engine::Search::Active);
}

TEST(FacilityBuildings, KitchenWallsAreSolidWhereItsEnclosuresHaveNoOpening) {
    test::BareSite bare;
    BuildKitchen(bare.site);
    ASSERT_THAT(bare.site.sealed, SizeIs(7));
    const auto& physics = bare.site.kit.Root().GetScene().System<engine::Physics>();

    // A short ray out through each side, from just inside the walls, meets a wall or its glass.
    std::vector<std::string> gaps;
    // Samples the four sides of each room on a grid of 0.25 m. Gaps are gathered instead of
    // failing at once, so one run lists them all with their positions.
    for (const engine::Enclosure& enclosure : bare.site.sealed) {
        const Bounds& room = enclosure.room;
        const auto inOpening = [&](Vec3 point) {
            return std::ranges::any_of(enclosure.openings, [&](const std::array<Vec3, 4>& corners) {
                Bounds opening;
                for (const Vec3 corner : corners) opening.Include(corner);
                // An opening lies flat in its wall, so its bounds can have no thickness; growing
                // them by 0.01 keeps rounding from deciding whether a point on the wall is inside.
                return opening.Grown(0.01f).Contains(point);
            });
        };
        for (const Vec3 outward : {Axis::Forward, Axis::Back, Axis::Right, Axis::Left}) {
            const Vec3 face = room.Center() + outward * room.Extents();
            const Vec3 along = outward.x != 0 ? Axis::Forward : Axis::Right;
            // Ends 0.2 short of the corners to keep clear of the neighbouring walls. With a half
            // width of 3, half is 2.8 and the samples run from -2.77 to 2.73.
            const float half = Dot(room.Extents(), along) - 0.2f;
            for (float a = 0.03f - half; a <= half; a += 0.25f) {  // off the seams, which the frames cover
                for (float y = room.min.y + 0.1f; y < room.max.y - 0.05f; y += 0.25f) {
                    const Vec3 point = Vec3(face.x, y, face.z) + along * a;
                    if (inOpening(point)) continue;
                    // The ray runs from 0.14 inside the face to 0.16 beyond it, so it also finds a
                    // wall whose surface is a little off the face.
                    if (!physics.RaycastNearest({point - outward * 0.14f, outward}, 0.3f)) {
                        gaps.push_back(fmt::format("{:.2f} {:.2f} {:.2f}", point.x, point.y, point.z));
                    }
                }
            }
        }
    }
    EXPECT_THAT(gaps, testing::IsEmpty());
}

TEST(FacilityBuildings, WallPatternRunsOnFromOneSegmentToTheNext) {
    test::BareSite bare;
    Node& building = *BuildKitchen(bare.site).building;
    for (const char* name : {"Dinding RULO belakang atas • segmen 1", "Dinding RULO belakang atas • segmen 2"}) {
        const Node& wall = *building.FindChild(name);
        const engine::MeshData& mesh = wall.Get<engine::MeshRenderer>()->GetMesh()->Data();
        for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
            // In the building's frame the texture coordinate must equal x and y: a corner at (3,
            // 2) has the coordinate (3, 2) in whichever segment it lies. If each segment counted
            // from its own edge instead, the pattern would break at the joint.
            const Vec3 corner = TransformPoint(wall.LocalMatrix(), mesh.positions[i]);
            if (mesh.normals[i].z != 0) {
                EXPECT_LT(Distance(mesh.uvs[i], Vec2(corner)), 1e-4);
            }
        }
    }
}

TEST(FacilityBuildings, CooperativeStandsWithoutTheArtCatalogue) {
    test::ArtlessSite artless;
    std::filesystem::create_directories(artless.pack / "Environment/Ground");
    WriteFile(artless.pack / "Environment/Ground/GroundSurface.json", R"({"shader": "Ground"})");
    Node& shop = CooperativeBuilding(artless.site, artless.site.kit.Root());
    EXPECT_THAT(Named(shop, "Daun tanaman koperasi"), SizeIs(6));
    EXPECT_THAT(Named(shop, "Kemasan bahan pangan"), SizeIs(3 * 21));
}

TEST(FacilityBuildings, CooperativePriceBoardAsksWhatTheRulesCharge) {
    test::BareSite bare;
    const std::vector<std::string> texts = Texts(CooperativeBuilding(bare.site, bare.site.kit.Root()));
    const auto board = std::ranges::find_if(texts, [](std::string_view text) { return text.starts_with("BAHAN MBG"); });
    ASSERT_NE(board, texts.end());
    for (const Ingredient item : AllIngredients) {
        // Indexed by the value of the ingredient, so the price table has to keep the order of the
        // enum. The board must follow a change made there.
        const int price = Simulation::IngredientPrices[static_cast<int>(item)];
        // All prices stand on one sign. The leading line break makes each label open a line of its
        // own, so it cannot match in the middle of another.
        EXPECT_THAT(*board,
                    testing::HasSubstr(fmt::format("\n{}  Rp {}", PlayerText::SimulationCopy::IngredientLabel(item),
                                                   GroupedNumber(price))));
    }
}

TEST(FacilityBuildings, SchoolsTakeTheirKindAndSizeFromTheirTitle) {
    // MI as a word of its own makes a madrasah, here with 6 desks. MIRA merely begins with the
    // same letters and must come out as an ordinary primary school with 18.
    const struct {
        const char* title;
        const char* porchText;
        const char* lastRoom;
        std::size_t desks;
        std::size_t rafters;
    } cases[] = {
        {"MI Pelita Desa", "MADRASAH IBTIDAIYAH", "KELAS 3", 6, 7},
        {"SMP Danau Asri", "SEKOLAH MENENGAH PERTAMA", "KELAS VII C", 18, 10},
        {"MIRA", "SEKOLAH DASAR", "KELAS 3", 18, 10},
    };
    // All three schools go into this one site, so the counts below are taken under each school's
    // own node.
    test::BareSite bare;
    for (const auto& [title, porchText, lastRoom, desks, rafters] : cases) {
        SCOPED_TRACE(title);
        Node& school = SchoolBuilding(bare.site, bare.site.kit.Root(), title);
        EXPECT_THAT(Texts(school), IsSupersetOf({title, porchText, lastRoom}));
        EXPECT_THAT(Named(school, "Meja belajar murid"), SizeIs(desks));
        EXPECT_THAT(Named(school, "Kasau kayu beranda"), SizeIs(rafters));
        const auto& roof = *school.FindChild("Atap genteng merah sekolah")->Get<engine::MeshRenderer>();
        for (const Vec3 normal : roof.GetMesh()->Data().normals) EXPECT_GT(normal.y, 0);
    }
}

}  // namespace
}  // namespace lumora
