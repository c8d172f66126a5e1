#include <fmt/format.h>
#include <gtest/gtest.h>

#include "control/RouteGuidance.h"
#include "control/VanDriving.h"
#include "engine/canvas/Widget.h"
#include "facilities/SupplyViews.h"
#include "region/FacilityLayout.h"
#include "support/game/TestGame.h"
#include "ui/GameUI.h"
#include "village/VillageWorld.h"
#include "world/PositionResolver.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

using engine::Key;

/// How a driver takes the van: the speed held on the straight and in turns (km/h).
struct Driver {
    const char* name;
    float cruise;
    float inTurns;
};

constexpr Driver Careful{"careful", 35, 12};
constexpr Driver Brisk{"brisk", 50, 18};
constexpr Driver Hurried{"hurried", 50, 25};

/// What became of one drive after the arrow.
struct Drive {
    bool arrived = false;
    float seconds = 0;
    float driven = 0;  ///< Metres.
    int grown = 0;     ///< Times the distance shown grew by more than 5 m while the van drove where the arrow pointed.
    Vec3 end{0};
};

class GuidanceByVan : public testing::Test, protected test::TestGame {
protected:
    static constexpr float StepSeconds = 0.05f;

    GuidanceByVan() { Board(); }

    void Board() {
        NewGame();
        Stand(FacilityLayout::VanHomeBay + Vec3(-2.5f, 0, 0), FacilityLayout::VanHomeBay);
        Tap(Key::F);
    }

    /// A driver who follows the arrow on the panel alone, by the keys: steers toward where it points and slows in
    /// turns; where it points back, or something holds the van up, backs off turning and goes round one side.
    Drive FollowTheArrow(const Driver& driver, float seconds) {
        const RouteGuidance& guidance = Game().Navigation();
        const engine::Widget& arrow = *UI().Root().Find<engine::Widget>("Arah rute");
        const VanDriving& van = Game().Driving();
        Drive drive;
        float lowest = guidance.NavigationDistance(), heldUp = 0, backUntil = -1, asideUntil = -1;
        bool right = false;
        for (float time = 0; time < seconds && guidance.NavigationTarget(); time += StepSeconds) {
            // The arrow turns clockwise on screen by the angle to the right of the van's heading.
            const float angle = -arrow.rotation;
            const float kph = van.VehicleSpeedKph();
            const bool backing = time < backUntil, aside = !backing && time < asideUntil;
            const bool turning = std::abs(angle) > 25;
            SetKey(Key::W, !backing && kph < (turning || aside ? driver.inTurns : driver.cruise));
            SetKey(Key::Space, !backing && turning && kph > driver.inTurns + 8);
            SetKey(Key::S, backing);
            SetKey(Key::D, backing ? !right : aside ? right : angle > 3);
            SetKey(Key::A, backing ? right : aside ? !right : angle < -3);
            const Vec3 from = World().Van().Position();
            App().Frame(StepSeconds);
            const float step = FlatDistance(from, World().Van().Position());
            drive.seconds = time + StepSeconds;
            drive.driven += step;
            heldUp = step < 0.5f * StepSeconds ? heldUp + StepSeconds : 0;
            if (backing && heldUp > 1) {
                // Held up behind as well: forward again, the wheels turned the other way.
                right = !right;
                backUntil = time;
                asideUntil = time + 2;
                heldUp = 0;
            } else if (!backing && heldUp > 1.5f) {
                // Round the other side when held up again soon after.
                right = time - asideUntil < 3 ? !right : angle > 0;
                backUntil = time + 1.5f;
                asideUntil = backUntil + 2;
                heldUp = 0;
            } else if (!backing && !aside && std::abs(angle) > 120 && kph < 15) {
                // Pointed back: a turn in three moves, the first backing with the wheels turned away from the arrow.
                right = angle > 0;
                backUntil = asideUntil = time + 1.5f;
            }
            if (!guidance.NavigationTarget()) break;
            const float left = guidance.NavigationDistance();
            if (left > lowest + 5 && !turning && !backing) {
                ++drive.grown;
                lowest = left;
            }
            lowest = std::min(lowest, left);
        }
        for (const Key key : {Key::W, Key::A, Key::S, Key::D, Key::Space}) SetKey(key, false);
        drive.end = World().Van().Position();
        drive.arrived = !guidance.NavigationTarget() && Notice().starts_with("Tiba di");
        return drive;
    }

    /// Drives to the place of that id from every spot, each with its heading, and from the cooperative's pickup
    /// parking. Returns the number of drives.
    int DriveThereFromEverywhere(const char* id, const Driver& driver, float spacing) {
        const SettlementPlot* cooperative = World().Site().plots.FindFacility("KOPDES MERAH PUTIH");
        const Vec3 back = cooperative->rotation * Axis::Back;
        std::vector<std::pair<Vec3, float>> starts{
            {World().Supplies().SupplyPickupPosition() + back * 6.f, YawOf(back)}};
        for (const auto& spot : Spots(spacing)) starts.push_back(spot);
        int drives = 0, arrived = 0;
        for (const auto& [spot, heading] : starts) {
            Park(spot, heading);
            EXPECT_TRUE(Game().InVehicle());
            EXPECT_TRUE(Game().Navigation().StartNavigation(id));
            const float planned = Game().Navigation().NavigationDistance();
            const Drive drive = FollowTheArrow(driver, planned / 4 + 30);
            Game().Navigation().CancelNavigation();
            ++drives;
            arrived += drive.arrived;
            EXPECT_TRUE(drive.arrived) << fmt::format(
                "{} to {} from ({}, {}), planned {:.0f} m: ended at ({:.1f}, {:.1f})", driver.name, id, spot.x, spot.z,
                planned, drive.end.x, drive.end.z);
            EXPECT_LE(drive.driven, planned * 1.6f + 30)
                << driver.name << " to " << id << " from " << spot.x << ", " << spot.z;
            // A service day lasts half an hour.
            if (State().dayClosed || drives % 15 == 0) Board();
        }
        return drives;
    }

    /// Spots round the kitchen's block, on the roads and the lawns, where the van stands clear and out of the lots,
    /// facing a different way at each.
    std::vector<std::pair<Vec3, float>> Spots(float spacing) const {
        const WorldSite& site = World().Site();
        std::vector<std::pair<Vec3, float>> spots;
        int count = 0;
        for (float x = -50; x <= 30; x += spacing) {
            for (float z = -15; z <= 55; z += spacing) {
                const Vec3 spot = site.ground.OnGround(Vec3(x, 0, z), 0);
                const float heading = static_cast<float>(++count * 137 % 360);
                const bool inLot = std::ranges::any_of(site.plots.All(), [&](const SettlementPlot& lot) {
                    return DressingDistance(lot.Outline(), spot) <= 0;
                });
                // Open ground, where the van turns round as it pleases.
                const bool open = std::ranges::all_of(std::array{0.f, 45.f, 90.f, 135.f}, [&](float turned) {
                    return std::ranges::all_of(
                        std::array{Vec3(0), Axis::Right, Axis::Left, Axis::Forward, Axis::Back}, [&](Vec3 side) {
                            return World().Positions().VehicleHeadingClear(spot + side * 3.f, heading + turned);
                        });
                });
                if (!inLot && open) spots.push_back({spot, heading});
            }
        }
        return spots;
    }
};

// The store's receiving door stands by the kitchen's west wall, between a lamp post and a stack of crates, and its
// point is inside: the van is led as near as it gets and is told it has arrived there.
TEST_F(GuidanceByVan, ADriverWhoFollowsTheArrowReachesTheStoreFromAllRoundTheKitchen) {
    for (const Driver& driver : {Careful, Brisk, Hurried})
        EXPECT_GT(DriveThereFromEverywhere("warehouse", driver, 10), 30);
}

// The other places whose point stands within a building.
TEST_F(GuidanceByVan, ADriverWhoFollowsTheArrowReachesThePlacesWithinBuildings) {
    for (const char* id : {"office", "shop", "rulo"}) EXPECT_GT(DriveThereFromEverywhere(id, Brisk, 20), 10);
}

}  // namespace
}  // namespace lumora
