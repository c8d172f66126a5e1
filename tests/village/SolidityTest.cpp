#include "world/Solidity.h"

#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "support/village/TestVillage.h"
#include "world/PositionResolver.h"

namespace lumora {
namespace {

/// The whole village with its supply fittings, as a player finds it.
class SolidityTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        village_ = new test::TestVillage;
        village_->world.InitializeSupplyFacilities();
    }
    static void TearDownTestSuite() { delete std::exchange(village_, nullptr); }

    static const WorldSite& Site() { return village_->site; }

    /// Whether something at the point would stop the owner and the van alike: the queries of both see it, neither
    /// walks over it, and the van does not roll over it.
    static bool StopsBoth(Vec3 point) {
        const auto& physics = village_->scene.System<engine::Physics>();
        const float ground = Site().ground.GroundHeight(point);
        std::array<engine::Collider*, 32> found;
        const std::size_t count = physics.OverlapSphere(point, 0.02f, found);
        return std::ranges::any_of(std::span(found).first(count), [&](const engine::Collider* collider) {
            return village_->world.Positions().BlocksDriving(*collider, ground) &&
                   collider->WorldBounds().max.y > ground + reach::KneeHeight;
        });
    }

    static std::string Where(const engine::Node& node, Vec3 point) {
        return fmt::format("{} at ({:.2f}, {:.2f}, {:.2f})", node.Path(), point.x, point.y, point.z);
    }

    static test::TestVillage* village_;
};

test::TestVillage* SolidityTest::village_ = nullptr;

// Whoever built it, whatever its kind, a part drawn where the owner or the van would run into it stops them there.
TEST_F(SolidityTest, EveryPartDrawnInTheWayStopsTheOwnerAndTheVan) {
    std::vector<std::string> soft;
    int judged = 0;
    village_->world.Root().ForEachBelow<engine::MeshRenderer>([&](const engine::MeshRenderer& part) {
        const std::optional<InTheWay> way = StandsInTheWay(Site(), part);
        if (!way) return;
        ++judged;
        if (!StopsBoth(way->point)) soft.push_back(Where(part.Owner(), way->point));
    });
    // The props are drawn merged; each keeps its place and its body.
    for (const DressingPlacement& prop : village_->world.Dressing().Props().DressingPlacements()) {
        if (SoftDressing(prop.id)) continue;
        const float ground = Site().ground.GroundHeight(prop.bounds.Center());
        const float top = std::min(prop.bounds.max.y, ground + reach::Headroom);
        const Vec3 middle = WithY(prop.bounds.Center(), (ground + reach::KneeHeight + top) / 2);
        if (prop.bounds.max.y <= ground + reach::KneeHeight) continue;
        ++judged;
        if (!StopsBoth(middle)) soft.push_back(fmt::format("{} at ({:.2f}, {:.2f})", prop.id, middle.x, middle.z));
    }
    EXPECT_GT(judged, 5000);
    EXPECT_THAT(soft, testing::IsEmpty()) << soft.size() << " of " << judged << " parts let the owner and the van in";
}

// Through the doors into the kitchen and the cooperative walks the owner, under the van's barriers; the van stays out.
TEST_F(SolidityTest, TheOuterDoorwaysLetTheOwnerInButNotTheVan) {
    std::vector<std::pair<Vec3, float>> doorways;  // the middle of the sill, and the heading through
    ASSERT_FALSE(Site().sealed.empty());
    for (const auto& corners : Site().sealed.front().openings) {
        const Vec3 sill = (corners[0] + corners[1]) / 2.f;
        doorways.emplace_back(sill + Axis::Up * 0.07f, YawOf(Cross(Axis::Up, corners[1] - corners[0])));
    }
    for (const char* frame : {"Pintu masuk koperasi • kusen atas", "Pintu bongkar koperasi • kusen atas"}) {
        const engine::Node* top = village_->world.Root().FindDescendant(frame);
        ASSERT_NE(top, nullptr) << frame;
        doorways.emplace_back(top->Position() + Axis::Down * 2.78f, YawOf(top->Forward()));
    }
    ASSERT_EQ(doorways.size(), 5u);
    for (const auto& [sill, heading] : doorways) {
        SCOPED_TRACE(testing::Message() << sill.x << ", " << sill.z);
        EXPECT_TRUE(village_->world.Positions().PlayerPositionClear(sill, false));
        EXPECT_FALSE(village_->world.Positions().VehicleHeadingClear(sill, heading));
        EXPECT_FALSE(village_->world.Positions().VehicleHeadingClear(sill, heading + 180));
    }
}

}  // namespace
}  // namespace lumora
