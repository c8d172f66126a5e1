#include <map>

#include <gmock/gmock.h>

#include "control/CameraRig.h"
#include "control/RouteGuidance.h"
#include "control/SupplyCarrying.h"
#include "engine/render/Camera.h"
#include "facilities/SupplyParcelView.h"
#include "facilities/SupplyViews.h"
#include "support/game/TestGame.h"
#include "text/PlayerTextController.h"
#include "world/BuildingPlots.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

using engine::Key;

/// Wherever the owner stands on the van's load zone as it is drawn, carrying a parcel from the cooperative, loading
/// answers; where something stands between him and the van's cargo area he is told that the way is blocked, never to
/// go to the zone he stands on. The van parked where the first delivery parks it, turned every way.
class LoadZoneTest : public testing::Test, protected test::TestGame {
protected:
    LoadZoneTest() { NewGame(); }

    /// Clicks a parcel on the cooperative's table, as a player takes it.
    bool TakesParcel() {
        for (const SupplyParcel& parcel : State().supplies) {
            const SupplyParcelView* view = World().Supplies().GetSupplyView(parcel.id);
            if (parcel.location != SupplyLocation::Cooperative || !view || !view->Owner().ActiveInHierarchy()) continue;
            const Vec3 sight = view->Owner().Position() + Axis::Up * 0.3f - World().Camera().Owner().Position();
            Game().Cameras().yaw = YawOf(sight);
            Game().Cameras().pitch = Degrees(std::atan2(-sight.y, Length(XZ(sight))));
            Step();
            Click({640, 360});
            return Game().HoldingSupply();
        }
        return false;
    }

    /// Stands the owner on the drawn zone every 0.2 m; counts the spots stood on and the refusals by their hint.
    void Sweep(const std::string& parking) {
        const engine::Node& zone = *World().Root().FindDescendant("Area muat bahan mobil");
        Vec2 half(0);
        for (const auto& child : zone.Children()) {
            if (!child->Name().ends_with("tepi")) continue;
            half = {std::max(half.x, std::abs(child->LocalPosition().x)),
                    std::max(half.y, std::abs(child->LocalPosition().z))};
        }
        for (float z = -half.y; z <= half.y + 1e-3f; z += 0.2f) {
            for (float x = -half.x; x <= half.x + 1e-3f; x += 0.2f) {
                const Vec3 feet = World().Site().ground.OnGround(zone.ToWorldPoint({x, 0, z}), 0);
                Stand(feet, World().Supplies().VehicleSupplyDropPosition() + Axis::Up * 0.7f);
                // Where something keeps him off the spot, he stands on the zone only when he is still in it.
                const Vec3 at = zone.ToLocalPoint(World().Player().Position());
                if (FlatDistance(World().Player().Position(), feet) > 0.3f || std::abs(at.x) > half.x ||
                    std::abs(at.z) > half.y)
                    continue;
                ++stood_;
                if (Game().Parcels().CanPlaceCarriedSupply()) continue;
                const std::string hint(Game().Parcels().CarriedSupplyPlacementHint());
                ++refused_[hint];
                if (hint != PlayerText::SupplyDrag::BlockedDrop)
                    faults_.push_back(
                        fmt::format("{}: at ({:.1f}, {:.1f}) of the zone, '{}'", parking, at.x, at.z, hint));
            }
        }
    }

    int stood_ = 0;
    std::map<std::string, int> refused_;
    std::vector<std::string> faults_;
};

TEST_F(LoadZoneTest, WhereverTheOwnerStandsOnTheDrawnZoneLoadingAnswersOrTheWayIsBlocked) {
    Simulation kitchen;
    kitchen.EnableOnboarding();
    kitchen.RecordOnboardingMovement(5, 90);
    kitchen.BuyBasket();
    Resume(kitchen.State());
    UI().CloseToOwner();
    const Vec3 table = World().Supplies().SupplyPickupPosition();

    // The ends of the van's ways to the store, the cooperative and the kitchen, as the guide leads it there.
    struct End {
        std::string id;
        Vec3 at;
        float heading;
    };
    std::vector<End> ends;
    Park(table + Vec3(0, 0, -30), 0);
    Stand(World().Van().Position() - World().Van().Right() * 2.5f, World().Van().Position());
    Tap(Key::F);
    ASSERT_TRUE(Game().InVehicle());
    for (const char* id : {"warehouse", "shop", "rulo"}) {
        ASSERT_TRUE(Game().Navigation().StartNavigation(id));
        const std::span<const Vec3> way = Game().Navigation().NavigationRoute();
        ends.push_back({id, way.back(), YawOf(way.back() - way[way.size() - 2])});
        Game().Navigation().CancelNavigation();
    }
    Tap(Key::F);
    ASSERT_FALSE(Game().InVehicle());

    const Vec3 back = World().Site().plots.FindFacility("KOPDES MERAH PUTIH")->rotation * Axis::Back;
    Park(table + back * 12.f, YawOf(back));
    Stand(table + back * 1.5f, table);
    ASSERT_TRUE(TakesParcel());

    // With its back to the table, as the guide's own run parks it, and turned from there.
    for (const float turn : {0.f, 20.f, -20.f, 45.f, -45.f, 90.f, -90.f, 180.f}) {
        for (const float out : {6.f, 8.f}) {
            Park(table + back * out, YawOf(back) + turn);
            Sweep(fmt::format("at the table, {} m out, turned {}", out, turn));
        }
    }
    for (const End& end : ends) {
        for (const float turn : {0.f, 15.f, -15.f, 30.f, -30.f, 45.f, -45.f, 90.f, -90.f, 180.f}) {
            Park(end.at, end.heading + turn);
            Sweep(fmt::format("at the end of the way to {}, turned {}", end.id, turn));
        }
    }
    ASSERT_TRUE(Game().HoldingSupply());
    int refused = 0;
    for (const auto& [hint, count] : refused_) refused += count;
    EXPECT_THAT(faults_, testing::IsEmpty()) << refused << " of " << stood_ << " spots refused";
    EXPECT_GT(stood_, 5000);
}

}  // namespace
}  // namespace lumora
