#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "support/village/TestVillage.h"

namespace lumora {
namespace {

/// Whether some surface of the house turns into a night window.
bool HasNightWindow(const engine::Node& house) {
    bool found = false;
    house.ForEachBelow<engine::MeshRenderer>([&](const engine::MeshRenderer& renderer) {
        for (const engine::MaterialPtr& material : renderer.Materials()) {
            if (material && material->name.find("jendela malam") != std::string::npos) {
                found = true;
            }
        }
    });
    return found;
}

std::vector<const engine::Node*> NodesNamed(const engine::Node& root, std::string_view name) {
    std::vector<const engine::Node*> found;
    const_cast<engine::Node&>(root).Visit([&](engine::Node& node) {
        if (node.Name() == name) found.push_back(&node);
    });
    return found;
}

class NightLighting : public testing::Test {
protected:
    static void SetUpTestSuite() { village_ = new test::TestVillage; }
    static void TearDownTestSuite() {
        delete village_;
        village_ = nullptr;
    }

    static test::TestVillage* village_;
};

test::TestVillage* NightLighting::village_ = nullptr;

TEST_F(NightLighting, EveryHouseHasGlowingWindowsAndALanternByItsDoor) {
    const VillageWorld& world = village_->world;
    const HouseNightLighting& houses = world.HouseLights();

    int lit = 0;
    for (const SettlementPlot& plot : village_->site.plots.All()) {
        if (plot.publicBuilding || !plot.structure) continue;
        ++lit;
        EXPECT_TRUE(HasNightWindow(*plot.structure)) << plot.name;
        const engine::Node* lantern = plot.structure->FindChild("Sumber lampu teras");
        ASSERT_NE(lantern, nullptr) << plot.name;
        // Beside the front door, outside the footprint, with the glass about 1.5 m above the ground.
        const Vec3 local = plot.structure->ToLocalPoint(lantern->Position());
        EXPECT_LT(local.z, -plot.footprint.y / 2) << plot.name;
        const float ground = village_->site.ground.GroundHeight(lantern->Position().x, lantern->Position().z);
        EXPECT_NEAR(lantern->Position().y - ground, 1.56f, 0.05f) << plot.name;
    }
    EXPECT_GT(lit, 300);
    EXPECT_EQ(std::ssize(houses.HouseNightAnchors()), lit);
    // The building palette has one night copy, shared by all.
    EXPECT_EQ(houses.HouseWindowMaterialCount(), 1);

    int drawn = 0;
    for (const auto& renderer : houses.HouseLightingRenderers()) {
        ASSERT_TRUE(renderer);
        EXPECT_FALSE(renderer->CastsShadows());
        drawn += renderer->GetMesh()->TriangleCount();
    }
    EXPECT_EQ(drawn, houses.HouseLanternTriangleCount());
    EXPECT_EQ(std::ssize(houses.HouseLightingRenderers()), lit);
}

TEST_F(NightLighting, StreetLampsStandBesideTheRoadsAndGlowOnlyAtNight) {
    VillageWorld& world = village_->world;
    const StreetLamps& lamps = world.Lamps();
    EXPECT_EQ(std::ssize(lamps.NightStreetLights()), 5);
    EXPECT_GT(lamps.ExtraStreetLampCount(), 60);
    EXPECT_LE(lamps.ExtraStreetLampCount(), 160);
    EXPECT_EQ(lamps.FacilityNightLampCount(), 3);

    // The facility lamps hang over the doors they light: the kitchen's two under its entry canopy, and the
    // cooperative's under the front of its terrace canopy, by the shop's entrance, wherever the lot went.
    const SettlementPlot& shop = *village_->site.plots.FindFacility("KOPDES MERAH PUTIH");
    for (const auto& [title, door] :
         {std::pair("Lampu pintu RULO", Vec3(-15.3f, 0, 4.61f)), std::pair("Lampu kemas RULO", Vec3(-5.35f, 0, 4.61f)),
          std::pair("Lampu masuk koperasi", shop.entrance)}) {
        // The fixture's drawing and the place its light stands share the title; the place has no parts.
        std::vector<const engine::Node*> anchors = NodesNamed(world.Root(), title);
        std::erase_if(anchors, [](const engine::Node* node) { return !node->Children().empty(); });
        ASSERT_EQ(anchors.size(), 1u) << title;
        const Vec3 lamp = anchors.front()->Position();
        EXPECT_LT(FlatDistance(lamp, door), 3) << title;
        EXPECT_NEAR(lamp.y - world.GroundHeight(lamp.x, lamp.z), 2.86f, 0.1f) << title;
    }

    std::vector<Vec3> standing;
    for (const auto& light : lamps.NightStreetLights()) standing.push_back(light->Owner().Position());
    for (const engine::Node* head : NodesNamed(world.Root(), "Lampu jalan tambahan • titik cahaya")) {
        standing.push_back(head->Position());
    }
    ASSERT_EQ(std::ssize(standing), 5 + lamps.ExtraStreetLampCount());
    for (std::size_t i = 0; i < standing.size(); ++i) {
        const Vec3 foot = WithY(standing[i], 0);
        EXPECT_FALSE(world.OnDriveableRoad(foot, 1)) << standing[i].x << "," << standing[i].z;
        EXPECT_LT(FlatDistance(village_->site.streets.NearestStreet(foot).point, foot), 14)
            << standing[i].x << "," << standing[i].z;
        // Heads lean 0.4 m over the road, so two poles 24 m apart may have heads a little nearer.
        for (std::size_t j = i + 1; j < standing.size(); ++j) {
            EXPECT_GT(FlatDistance(standing[i], standing[j]), 23)
                << standing[i].x << "," << standing[i].z << " and " << standing[j].x << "," << standing[j].z;
        }
    }

    VillageNightLights& pool = world.NightLights();
    const engine::MaterialPtr lens = pool.GlowMaterial("street-lens", {}, {}, 0);
    world.Camera().Owner().SetPosition(standing.front() + Vec3(0, 20, 0));
    pool.SetNightPower(0);
    EXPECT_EQ(lens->emission.WithAlpha(1), Colors::Black);
    EXPECT_EQ(pool.ActiveLightCount(), 0);

    pool.SetNightPower(1);
    EXPECT_GT(lens->emission.r, 1);
    EXPECT_GT(pool.ActiveLightCount(), 0);
    EXPECT_LE(pool.ActiveLightCount(), pool.Budget());
    pool.SetNightPower(0);
}

}  // namespace
}  // namespace lumora
