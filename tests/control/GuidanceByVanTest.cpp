#include <array>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "ambient/AmbientTraffic.h"
#include "control/OnboardingGuide.h"
#include "control/RouteGuidance.h"
#include "control/VanDriving.h"
#include "engine/canvas/Widget.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "facilities/SupplyViews.h"
#include "facilities/VanSteering.h"
#include "region/FacilityLayout.h"
#include "support/game/TestGame.h"
#include "support/rules/Kitchens.h"
#include "support/village/TestVillage.h"
#include "ui/GameUI.h"
#include "village/VillageWorld.h"
#include "world/PersonAnimation.h"
#include "world/PositionResolver.h"
#include "world/WorldSectors.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

using engine::Key;

/// How a driver takes the van: the speed held on the straight and in turns (km/h).
struct Driver {
    const char* name;
    float cruise;
    float inTurns;
    bool turnsInThreeMoves = true;  ///< Where the arrow points back; else turns there on full lock.
    bool asksAgain = false;         ///< Stops where the distance shown grows and asks for the way again.
};

/// A driver no nearer in 20 s presses R, as the game offers: when a walker stands pressed against the van, or a car
/// waits for it to pass while it waits for the car.
struct NoNearer {
    float checkedAt = 0;
    float leftThen;
    bool pressing = false;

    /// Whether R is pressed in the next frame, with `left` metres shown now.
    void Step(float time, float left) {
        if (pressing) {
            pressing = false;
        } else if (time >= checkedAt + 20) {
            pressing = left > leftThen - 5;
            checkedAt = time;
            leftThen = left;
        }
    }
};

constexpr Driver Careful{"careful", 35, 12};
constexpr Driver Brisk{"brisk", 50, 18};
constexpr Driver Hurried{"hurried", 50, 25};
constexpr Driver Literal{"literal", 40, 25, false};
constexpr Driver Doubting{"doubting", 35, 12, true, true};

/// What became of one drive after the arrow.
struct Drive {
    bool arrived = false;
    float seconds = 0;
    float driven = 0;  ///< Metres driven where the arrow pointed.
    float backed = 0;  ///< Metres backed off from what held the van up.
    int grown = 0;     ///< Times the distance shown rose by more than 5 m at once while the van kept to the way shown.
    int flipped = 0;   ///< Times a new plan turned the arrow back while the van drove on with room ahead.
    int misfits = 0;   ///< Ways shown, new or kept, that lead off the road where the van's body does not fit.
    std::string misfit;  ///< The first of them, and where the van does not fit on it.
    Vec3 end{0};
};

class GuidanceByVan : public testing::Test, protected test::TestGame {
protected:
    static constexpr float StepSeconds = 0.05f;
    static constexpr float Reach = 12;  ///< Metres from the way shown within which the van keeps to it.
    /// Seconds that a drive may lose to a car that waits for the van to pass while the van waits for it.
    static constexpr float CarGivesUp = AmbientTraffic::InViewGiveUpSeconds;

    GuidanceByVan() { Board(); }

    void Board() { ASSERT_TRUE(NewGameAtTheWheel()); }

    /// A driver who follows the arrow on the panel alone, by the keys: steers toward where it points and slows in
    /// turns; where it points back, or something holds the van up, backs off turning and goes round one side.
    /// `askAgain` is what the driver does to be shown the way anew.
    Drive FollowTheArrow(const Driver& driver, float seconds, const std::function<void()>& askAgain = {}) {
        const RouteGuidance& guidance = Game().Navigation();
        const engine::Widget& arrow = *UI().Root().Find<engine::Widget>("Arah rute");
        const VanDriving& van = Game().Driving();
        Drive drive;
        float lowest = guidance.NavigationDistance(), heldUp = 0, backUntil = -1, asideUntil = -1, stopUntil = -1;
        float swervedAt = -10;
        bool right = false;
        NoNearer recovery{.leftThen = guidance.NavigationDistance()};
        for (float time = 0; time < seconds && guidance.NavigationTarget(); time += StepSeconds) {
            const bool recovering = recovery.pressing;
            // The arrow turns clockwise on screen by the angle to the right of the van's heading.
            const float angle = -arrow.rotation;
            const float kph = van.VehicleSpeedKph();
            const bool stopping = time < stopUntil;
            const bool backing = !stopping && time < backUntil, aside = !backing && time < asideUntil;
            const bool turning = std::abs(angle) > 25;
            SetKey(Key::W, !stopping && !backing && kph < (turning || aside ? driver.inTurns : driver.cruise));
            SetKey(Key::Space, stopping || (!backing && turning && kph > driver.inTurns + 8));
            SetKey(Key::R, recovering);
            SetKey(Key::S, backing);
            SetKey(Key::D, !stopping && (backing ? !right : aside ? right : angle > 3));
            SetKey(Key::A, !stopping && (backing ? right : aside ? !right : angle < -3));
            const std::vector<Vec3> way(guidance.NavigationRoute().begin(), guidance.NavigationRoute().end());
            const float shown = guidance.NavigationDistance();
            const int revision = guidance.NavigationRevision();
            const Vec3 from = World().Van().Position();
            App().Frame(StepSeconds);
            const float step = FlatDistance(from, World().Van().Position());
            drive.seconds = time + StepSeconds;
            // Going round what holds the van up is no part of the way; R moves the van, nobody drives it there.
            if (!backing && !aside && !recovering) drive.driven += step;
            if (!guidance.NavigationTarget()) break;
            if (stopping && time + StepSeconds >= stopUntil) {
                askAgain();
                lowest = guidance.NavigationDistance();
            }

            // What the driver sees change: the distance shown jumping up while the van keeps to the way shown, and
            // the arrow turned back by a new plan while the van drives on with room ahead.
            const float left = guidance.NavigationDistance(), now = -arrow.rotation;
            if (backing || aside || recovering) swervedAt = time;
            if (left > shown + 5 && OffTheWay(way, from) <= Reach && time > swervedAt + 5) ++drive.grown;
            if (guidance.NavigationRevision() != revision && std::abs(now) >= 120 && std::abs(angle) < 120 &&
                !backing && !recovering && kph > 5 && RoomAhead()) {
                ++drive.flipped;
            }
            if (guidance.NavigationRevision() != revision) CountMisfit(guidance.NavigationRoute(), drive);
            heldUp = !stopping && step < 0.5f * StepSeconds ? heldUp + StepSeconds : 0;
            recovery.Step(time, left);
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
            } else if (const bool room = RoomAhead(); (driver.turnsInThreeMoves || !room) && !backing && !aside &&
                                                      std::abs(angle) > (room ? 120 : 90) && kph < 15) {
                // Pointed back, or behind his side with no room ahead, as where a corner taken wide ends between a
                // house and a lamp post: a turn in three moves, the first backing with the wheels turned away from the
                // arrow.
                right = angle > 0;
                backUntil = asideUntil = time + 1.5f;
            }
            // Who doubts stops where the distance shown has risen on the straight, and asks again.
            if (driver.asksAgain && !stopping && !turning && !backing && left > lowest + 5) stopUntil = time + 3;
            lowest = std::min(lowest, left);
        }
        for (const Key key : {Key::W, Key::A, Key::S, Key::D, Key::Space, Key::R}) SetKey(key, false);
        drive.end = World().Van().Position();
        drive.arrived = !guidance.NavigationTarget() && Notice().starts_with("Tiba di");
        return drive;
    }

    /// A driver who steers straight at where the arrow points, whatever lies between: over lawns, kerbs and gardens,
    /// and on along a wall that stops the van, pressing into it with the wheels still turned toward the arrow, as a
    /// player does. He turns round on full lock where it points back, backs off a little only where the van stands
    /// quite still, and presses R after 20 s no nearer. What he sees is counted at every frame.
    Drive SteerStraightAtTheArrow(float cruise, float inTurns, float seconds) {
        const RouteGuidance& guidance = Game().Navigation();
        const engine::Widget& arrow = *UI().Root().Find<engine::Widget>("Arah rute");
        const VanDriving& van = Game().Driving();
        Drive drive;
        float still = 0, backUntil = -1;
        bool right = false;
        NoNearer recovery{.leftThen = guidance.NavigationDistance()};
        for (float time = 0; time < seconds && guidance.NavigationTarget(); time += StepSeconds) {
            const bool recovering = recovery.pressing;
            const float angle = -arrow.rotation;
            const float kph = van.VehicleSpeedKph();
            const bool backing = time < backUntil;
            const bool turning = std::abs(angle) > 25;
            SetKey(Key::W, !backing && kph < (turning ? inTurns : cruise));
            SetKey(Key::Space, !backing && turning && kph > inTurns + 8);
            SetKey(Key::R, recovering);
            SetKey(Key::S, backing);
            SetKey(Key::D, backing ? !right : angle > 3);
            SetKey(Key::A, backing ? right : angle < -3);
            const float shown = guidance.NavigationDistance();
            const int revision = guidance.NavigationRevision();
            const Vec3 from = World().Van().Position();
            App().Frame(StepSeconds);
            const float step = FlatDistance(from, World().Van().Position());
            drive.seconds = time + StepSeconds;
            if (backing) drive.backed += step;
            if (!backing && !recovering) drive.driven += step;
            if (!guidance.NavigationTarget()) break;

            // R puts the van elsewhere, where the way may well be longer.
            const float left = guidance.NavigationDistance(), now = -arrow.rotation;
            if (!recovering && left > shown + 5) ++drive.grown;
            if (guidance.NavigationRevision() != revision && std::abs(now) >= 120 && std::abs(angle) < 120 &&
                !backing && !recovering) {
                ++drive.flipped;
            }
            if (guidance.NavigationRevision() != revision) CountMisfit(guidance.NavigationRoute(), drive);
            still = step < 0.05f * StepSeconds ? still + StepSeconds : 0;
            recovery.Step(time, left);
            if (!backing && still > 2) {
                right = angle > 0;
                backUntil = time + 1.5f;
                still = 0;
            }
        }
        for (const Key key : {Key::W, Key::A, Key::S, Key::D, Key::Space, Key::R}) SetKey(key, false);
        drive.end = World().Van().Position();
        drive.arrived = !guidance.NavigationTarget() && Notice().starts_with("Tiba di");
        return drive;
    }

    void ShowAround(Vec3 place) { test::ShowAround(World(), place); }

    /// The first spot of the way off the road where the van's body, turned along it, meets what stops it; none when it
    /// fits all along. Within a van's length of where the way begins, the van may still be turning into it; within
    /// the arrival radius of its end the van has arrived.
    std::optional<Vec3> WhereTheVanDoesNotFit(std::span<const Vec3> way) const {
        const PositionResolver& positions = World().Positions();
        const AmbientTraffic* traffic = World().Traffic();
        if (way.empty()) return std::nullopt;
        const float vanLength = 2 * positions.VehicleBodyBox(way.front(), 0).half.z;
        const float arrival = Game().Navigation().NavigationArrivalRadius();
        for (std::size_t leg = 1; leg < way.size(); ++leg) {
            const Vec3 a = way[leg - 1], b = way[leg];
            const float length = FlatDistance(a, b), heading = YawOf(b - a);
            for (float along = 0; along < length; along += 0.5f) {
                const Vec3 spot = Lerp(a, b, along / length);
                if (FlatDistance(spot, way.front()) <= vanLength || FlatDistance(spot, way.back()) <= arrival ||
                    World().OnDriveableRoad(spot, 0)) {
                    continue;
                }
                if (!positions.VehicleHeadingClear(spot, heading, [&](const engine::Collider& collider) {
                        return collider.Owner().GetAbove<PersonAnimation>() != nullptr ||
                               (traffic && std::ranges::any_of(traffic->Vehicles(), [&](const auto& car) {
                                    return car.Collider.Get() == &collider;
                                }));
                    })) {
                    return spot;
                }
            }
        }
        return std::nullopt;
    }

    /// Counts the way shown when it leads where the van does not fit, and tells the first such.
    void CountMisfit(std::span<const Vec3> way, Drive& drive) const {
        const std::optional<Vec3> misfit = WhereTheVanDoesNotFit(way);
        if (!misfit || drive.misfits++ > 0) return;
        drive.misfit = fmt::format("at ({:.1f}, {:.1f}) of the way", misfit->x, misfit->z);
        for (const Vec3 point : way) drive.misfit += fmt::format(" ({:.1f}, {:.1f})", point.x, point.z);
    }

    /// Metres from the spot to the nearest leg of the way.
    static float OffTheWay(std::span<const Vec3> way, Vec3 spot) {
        float nearest = way.empty() ? 0 : FlatDistance(spot, way.front());
        for (std::size_t leg = 1; leg < way.size(); ++leg) {
            nearest =
                std::min(nearest, Length(XZ(spot) - ClosestPointOnSegment(XZ(spot), XZ(way[leg - 1]), XZ(way[leg]))));
        }
        return nearest;
    }

    /// Whether the van could drive on 5 m as it is turned.
    bool RoomAhead() const {
        const engine::Node& van = World().Van();
        return World().Positions().VehicleHeadingClear(van.Position() + van.Forward() * 5.f, YawOf(van.Forward()));
    }

    /// The first delivery at the step where the guide sends the owner by van to the place of that id.
    static GameState AtTheGuidesStepTo(std::string_view id) {
        if (id == "school0" || id == "rulo") {
            GameState state = id == "rulo" ? GameWithStock() : GameWithLoadedVan();
            state.onboardingEnabled = true;
            state.onboardingStage = id == "rulo" ? OnboardingStage::Cook : OnboardingStage::Deliver;
            return state;
        }
        Simulation kitchen;
        kitchen.EnableOnboarding();
        kitchen.RecordOnboardingMovement(5, 90);
        kitchen.BuyBasket();
        if (id == "warehouse") {
            for (const SupplyParcel& parcel : std::vector(kitchen.State().supplies)) {
                kitchen.RecordOnboardingSupplyPickup(parcel.id);
                kitchen.TryLoadSupply(parcel.id);
            }
        }
        return kitchen.State();
    }

    /// Where the van is led on its way to the place of that id, and how it stands there at the end of the way.
    std::pair<Vec3, float> EndOfTheWay(const char* id) {
        EXPECT_TRUE(Game().Navigation().StartNavigation(id));
        const std::span<const Vec3> way = Game().Navigation().NavigationRoute();
        const std::pair<Vec3, float> end{way.back(), YawOf(way.back() - way[way.size() - 2])};
        Game().Navigation().CancelNavigation();
        return end;
    }

    /// A drive of the first delivery: where the guide sends the van, and where and how the van stands as it sets off.
    struct Start {
        const char* id;
        Vec3 spot;
        float heading;
    };

    /// The first delivery's drives by van: from the kitchen's bay to the cooperative, from the cooperative's parking
    /// to the store, from the store's door to the first school and from there back to the kitchen.
    std::array<Start, 4> FirstDeliveryDrives() {
        const SettlementPlot* cooperative = World().Site().plots.FindFacility("KOPDES MERAH PUTIH");
        const Vec3 back = cooperative->rotation * Axis::Back;
        Board();
        const auto [store, intoStore] = EndOfTheWay("warehouse");
        const auto [school, intoSchool] = EndOfTheWay("school0");
        return {{{"shop", FacilityLayout::VanHomeBay, YawOf(World().Van().Forward())},
                 {"warehouse", World().Supplies().SupplyPickupPosition() + back * 6.f, YawOf(back)},
                 {"school0", store, intoStore},
                 {"rulo", school, intoSchool}}};
    }

    /// One drive of the first delivery as a new player makes it: the van stands there, the owner beside it asks the
    /// guide the way on foot or once in the van, gets in and follows the arrow.
    Drive DriveByTheGuide(std::string_view id, Vec3 spot, float heading, bool askedOnFoot, const Driver& driver,
                          float seconds) {
        Resume(AtTheGuidesStepTo(id));
        UI().CloseToOwner();
        Park(spot, heading);
        const engine::Node& van = World().Van();
        Stand(van.Position() - van.Right() * 2.5f, van.Position());
        OnboardingGuide& guide = Game().Guide();
        if (askedOnFoot) guide.NavigateOnboardingTarget();
        Tap(Key::F);
        EXPECT_TRUE(Game().InVehicle());
        // Beside the van the guide's way to it ends at once; in it the guide sends the van on.
        if (!Game().Navigation().NavigationTarget()) guide.NavigateOnboardingTarget();
        const MapLocation* target = Game().Navigation().NavigationTarget();
        EXPECT_TRUE(target && target->id == id) << id;
        return FollowTheArrow(driver, seconds, [&] { guide.NavigateOnboardingTarget(); });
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
            const Drive drive =
                FollowTheArrow(driver, planned / 4 + 30 + CarGivesUp, [&] { Game().Navigation().StartNavigation(id); });
            Game().Navigation().CancelNavigation();
            ++drives;
            arrived += drive.arrived;
            EXPECT_TRUE(drive.arrived) << fmt::format(
                "{} to {} from ({}, {}), planned {:.0f} m: ended at ({:.1f}, {:.1f})", driver.name, id, spot.x, spot.z,
                planned, drive.end.x, drive.end.z);
            EXPECT_LE(drive.driven, planned * 1.6f + 30)
                << driver.name << " to " << id << " from " << spot.x << ", " << spot.z;
            EXPECT_EQ(drive.misfits, 0) << driver.name << " to " << id << " from " << spot.x << ", " << spot.z << ": "
                                        << drive.misfits << " ways shown where the van does not fit, first "
                                        << drive.misfit;
            // A service day lasts half an hour.
            if (State().dayClosed || drives % 15 == 0) Board();
        }
        return drives;
    }

    /// Open ground, where the van turns round as it pleases.
    bool OpenGround(Vec3 spot, float heading) const {
        return std::ranges::all_of(std::array{0.f, 45.f, 90.f, 135.f}, [&](float turned) {
            return std::ranges::all_of(
                std::array{Vec3(0), Axis::Right, Axis::Left, Axis::Forward, Axis::Back}, [&](Vec3 side) {
                    return World().Positions().VehicleHeadingClear(spot + side * 3.f, heading + turned);
                });
        });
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
                if (!inLot && OpenGround(spot, heading)) spots.push_back({spot, heading});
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

// Every way shown to the van leads where its body fits: from the open ground all round the cooperative and the store,
// to either of them, no way shown passes through a fence, a garden bed or a tree of a house's front yard.
TEST_F(GuidanceByVan, NoWayShownToTheVanLeadsWhereItsBodyDoesNotFit) {
    int ways = 0, misfits = 0;
    for (const Vec3 place : {World().Supplies().SupplyPickupPosition(), FacilityLayout::ReceivingEntry}) {
        for (float dx = -80; dx <= 80; dx += 8) {
            for (float dz = -80; dz <= 80; dz += 8) {
                const Vec3 spot = World().Site().ground.OnGround(place + Vec3(dx, 0, dz), 0);
                const float heading = static_cast<float>(ways * 137 % 360);
                const bool inLot = std::ranges::any_of(World().Site().plots.All(), [&](const SettlementPlot& lot) {
                    return DressingDistance(lot.Outline(), spot) <= 0;
                });
                if (inLot) continue;
                ShowAround(spot);
                if (!OpenGround(spot, heading)) continue;
                Park(spot, heading);
                for (const char* id : {"warehouse", "shop"}) {
                    ASSERT_TRUE(Game().Navigation().StartNavigation(id));
                    ++ways;
                    const std::span<const Vec3> way = Game().Navigation().NavigationRoute();
                    if (const std::optional<Vec3> misfit = WhereTheVanDoesNotFit(way)) {
                        ++misfits;
                        ADD_FAILURE() << fmt::format(
                            "to {} from ({:.0f}, {:.0f}): the van does not fit at ({:.1f}, {:.1f})", id, spot.x, spot.z,
                            misfit->x, misfit->z);
                    }
                    Game().Navigation().CancelNavigation();
                }
                if (State().dayClosed) Board();
            }
        }
    }
    EXPECT_GT(ways, 200);
    EXPECT_EQ(misfits, 0) << misfits << " of " << ways << " ways";
}

// Wherever the van is told it has arrived at a place of the map, the place is a short walk off, and the way shown leads
// there: from the open ground and the roads all round every place within 60 m, the van is told so at once only within
// its radius of a spot that near, and parked at the end of the way shown it is told so there. Where the van's way
// straight at a place near by stops short, as behind the cooperative, the road's way round to its entrance leads it
// there, and a driver who follows the arrow arrives.
TEST_F(GuidanceByVan, TheVanIsToldItHasArrivedOnlyAShortWalkFromThePlaceAndIsLedThere) {
    constexpr float ShortWalk = 20;  // metres from where the van's way ends to the place
    const float radius = Game().Navigation().NavigationArrivalRadius();
    const WorldSite& site = World().Site();
    // Nothing stands between the spot and the side of the place's lot: no building of another lot, no wall of another
    // building whose plan is kept. A place on no lot is its own side.
    const auto nothingBetween = [&](Vec3 spot, Vec3 place) {
        Vec3 side = place;
        const auto lot = std::ranges::find_if(
            site.plots.All(), [&](const SettlementPlot& plot) { return DressingDistance(plot.Outline(), place) <= 0; });
        const float length = FlatDistance(spot, place);
        for (float along = 0; lot != site.plots.All().end() && along < length; along += 0.25f) {
            side = Lerp(spot, place, along / length);
            if (DressingDistance(lot->Outline(), side) <= 0) break;
        }
        return WorldMapNavigation::ClearOfLots(site, spot, side) &&
               std::ranges::all_of(std::array{&site.kitchenPlan, &site.cooperativePlan}, [&](const FloorPlan* plan) {
                   return DressingDistance(plan->Outline(), place) <= 0 || plan->InSight(spot, side);
               });
    };
    int count = 0, ways = 0, toldAtOnce = 0, toldFar = 0, notLed = 0, drives = 0, notArrived = 0;
    for (const MapLocation& place : WorldMapNavigation::Locations(site)) {
        for (float dx = -60; dx <= 60; dx += 6) {
            for (float dz = -60; dz <= 60; dz += 6) {
                const Vec3 spot = site.ground.OnGround(place.position + Vec3(dx, 0, dz), 0);
                const float heading = static_cast<float>(++count * 137 % 360);
                const bool inLot = std::ranges::any_of(site.plots.All(), [&](const SettlementPlot& lot) {
                    return DressingDistance(lot.Outline(), spot) <= 0;
                });
                if (dx * dx + dz * dz > 60 * 60 || inLot) continue;
                ShowAround(spot);
                const PositionResolver& positions = World().Positions();
                if (!positions.VehicleHeadingClear(spot, heading) || !positions.VehicleOnFirmGround(spot, heading))
                    continue;
                if (State().dayClosed) Board();
                Park(spot, heading);
                const std::string from = fmt::format("to {} from ({:.0f}, {:.0f})", place.id, spot.x, spot.z);
                ASSERT_TRUE(Game().Navigation().StartNavigation(place.id)) << from;
                ++ways;
                if (!Game().Navigation().NavigationTarget()) {
                    ++toldAtOnce;
                    const float off = FlatDistance(spot, place.position);
                    if (off > ShortWalk + radius || !nothingBetween(spot, place.position)) {
                        ++toldFar;
                        ADD_FAILURE() << from << ": told at once " << off << " m from the place";
                    }
                    continue;
                }
                const Polyline way(Game().Navigation().NavigationRoute().begin(),
                                   Game().Navigation().NavigationRoute().end());
                // Where the place's own route would go straight, the roads lead the van round.
                const bool roundByRoads =
                    Game().Navigation().NavigationUsesRoads() &&
                    !WorldMapNavigation::Route(site, spot, place, WorldMapNavigation::Travel::ByVan).usesRoads;
                const Vec3 end = way.back();
                const float off = FlatDistance(end, place.position);
                if (off > ShortWalk || !nothingBetween(end, place.position)) {
                    ++toldFar;
                    ADD_FAILURE() << fmt::format("{}: the way ends at ({:.1f}, {:.1f}), {:.1f} m from the place", from,
                                                 end.x, end.z, off);
                }
                // Where the way ends, the van is there. The word of it may give way at once to another, of litter or
                // of a thief.
                ShowAround(end);
                Park(end, YawOf(end - way[way.size() - 2]));
                Step();
                if (Game().Navigation().NavigationTarget()) {
                    ++notLed;
                    ADD_FAILURE() << fmt::format("{}: not told at the end of the way ({:.1f}, {:.1f})", from, end.x,
                                                 end.z);
                }
                Game().Navigation().CancelNavigation();
                // Led round by the roads to a place close by, a driver gets there.
                if (roundByRoads) {
                    ShowAround(spot);
                    Park(spot, heading);
                    ASSERT_TRUE(Game().Navigation().StartNavigation(place.id));
                    const float planned = Game().Navigation().NavigationDistance();
                    const Drive drive = FollowTheArrow(Brisk, planned / 4 + 30 + CarGivesUp,
                                                       [&] { Game().Navigation().StartNavigation(place.id); });
                    Game().Navigation().CancelNavigation();
                    ++drives;
                    if (!drive.arrived) {
                        ++notArrived;
                        ADD_FAILURE() << fmt::format("{}: a driver ended at ({:.1f}, {:.1f})", from, drive.end.x,
                                                     drive.end.z);
                    }
                    Board();
                }
            }
        }
    }
    EXPECT_GT(ways, 2000);
    EXPECT_EQ(toldFar + notLed + notArrived, 0)
        << toldFar << " told or led too far off, " << notLed << " not told at the way's end, " << notArrived << " of "
        << drives << " drives not arriving; " << toldAtOnce << " told at once in " << ways << " ways";
}

// What the guide shows on each drive of the first delivery holds still while the driver follows the arrow: from the
// kitchen to the cooperative, from there to the store, from the store to the first school and from the school back to
// the kitchen, with the van parked facing each way it stands clear and the way asked for beside it on foot or in it.
TEST_F(GuidanceByVan, TheWayShownHoldsOnEveryDriveOfTheFirstDeliveryFromBoardingToArrival) {
    const std::array<Start, 4> starts = FirstDeliveryDrives();
    // A van that stood facing away turns round once: a whole circle on full lock at the drivers' fastest speed in
    // turns is the most that turning may add to the way.
    const float speed = Hurried.inTurns / 3.6f;
    const float turnRound = 2 * Pi * VanWheelbase / std::tan(Radians(SteeringAngleDegrees(speed, 1)));
    int drives = 0, grown = 0, flipped = 0;
    for (const Start& start : starts) {
        const MapLocation place = *WorldMapNavigation::Find(World().Site(), start.id);
        // The cooperative's parking is wide open: the van may stand there facing any of eight ways.
        const int turns = start.id == std::string_view("warehouse") ? 8 : 4;
        int headings = 0;
        for (int turn = 0; turn < turns; ++turn) {
            const float heading = start.heading + 360.f * static_cast<float>(turn) / static_cast<float>(turns);
            // By the store's door the van stands only facing the door or away from it.
            if (!World().Positions().VehicleHeadingClear(start.spot, heading)) continue;
            ++headings;
            const float way = WorldMapLayout::Length(
                WorldMapNavigation::Route(World().Site(), start.spot, place, WorldMapNavigation::Travel::ByVan).points);
            for (const bool askedOnFoot : {true, false}) {
                for (const Driver& driver : {Careful, Brisk, Hurried, Literal, Doubting}) {
                    const Drive drive =
                        DriveByTheGuide(start.id, start.spot, heading, askedOnFoot, driver, way / 4 + 30 + CarGivesUp);
                    const std::string where =
                        fmt::format("{} to {} from ({:.0f}, {:.0f}) facing {:.0f}, asked {}", driver.name, start.id,
                                    start.spot.x, start.spot.z, heading, askedOnFoot ? "on foot" : "in the van");
                    EXPECT_TRUE(drive.arrived)
                        << where << fmt::format(": ended at ({:.1f}, {:.1f})", drive.end.x, drive.end.z);
                    EXPECT_LE(drive.driven, way + turnRound) << where << ", the way " << way << " m";
                    EXPECT_EQ(drive.grown + drive.flipped, 0)
                        << where << ": the distance jumped up " << drive.grown << " times, the arrow turned back "
                        << drive.flipped << " times";
                    EXPECT_EQ(drive.misfits, 0) << where << ": " << drive.misfits
                                                << " ways shown where the van does not fit, first " << drive.misfit;
                    ++drives;
                    grown += drive.grown;
                    flipped += drive.flipped;
                }
            }
        }
        EXPECT_GE(headings, 2) << start.id;
    }
    EXPECT_EQ(grown + flipped, 0) << grown << " jumps and " << flipped << " turns back in " << drives << " drives";
}

// Off the road too: a driver who steers straight at the arrow over lawns and gardens, and on along what stops him, from
// each place the first delivery sends the van from and from the open ground all round it, sees the distance shown
// never jump up and no new plan turn the arrow back, and arrives.
TEST_F(GuidanceByVan, ADriverWhoSteersStraightAtTheArrowAcrossTheLawnsSeesTheWayHold) {
    const std::array<Start, 4> places = FirstDeliveryDrives();
    struct Pace {
        float cruise;
        float inTurns;
    };
    constexpr Pace Paces[]{{40, 20}, {55, 30}};
    // A van that stood facing away turns round once on full lock, and once more where what it pressed along turned
    // it off its line: two whole circles are the most that turning may add to the way, besides driving again what
    // was backed off.
    const float turnRound = 2 * Pi * VanWheelbase / std::tan(Radians(SteeringAngleDegrees(Paces[1].inTurns / 3.6f, 1)));
    int drives = 0, grown = 0, flipped = 0, count = 0;
    for (const Start& place : places) {
        std::vector<std::pair<Vec3, float>> starts;
        for (int turn = 0; turn < 4; ++turn) starts.push_back({place.spot, place.heading + 90.f * turn});
        // The open ground round the place, off the roads and out of the lots, every 10 m.
        for (float dx = -40; dx <= 40; dx += 10) {
            for (float dz = -40; dz <= 40; dz += 10) {
                const Vec3 spot = World().Site().ground.OnGround(place.spot + Vec3(dx, 0, dz), 0);
                const float heading = static_cast<float>(++count * 137 % 360);
                const bool inLot = std::ranges::any_of(World().Site().plots.All(), [&](const SettlementPlot& lot) {
                    return DressingDistance(lot.Outline(), spot) <= 0;
                });
                if (!inLot && !World().OnDriveableRoad(spot, 2)) starts.push_back({spot, heading});
            }
        }
        for (const auto& [spot, heading] : starts) {
            for (const Pace& pace : Paces) {
                if (!World().Positions().VehicleHeadingClear(spot, heading)) continue;
                // A service day lasts half an hour, and a closed one stops the van where it stands: a drive that the
                // day's end cut short is driven again on a new day.
                float way = 0;
                Drive drive;
                for (int day = 0; day < 2; ++day) {
                    if (day > 0) Board();
                    Park(spot, heading);
                    EXPECT_TRUE(Game().Navigation().StartNavigation(place.id));
                    way = Game().Navigation().NavigationDistance();
                    drive = SteerStraightAtTheArrow(pace.cruise, pace.inTurns, way / 4 + 30 + CarGivesUp);
                    Game().Navigation().CancelNavigation();
                    if (!State().dayClosed) break;
                }
                const std::string where = fmt::format("at {:.0f} km/h to {} from ({:.0f}, {:.0f}) facing {:.0f}",
                                                      pace.cruise, place.id, spot.x, spot.z, heading);
                EXPECT_TRUE(drive.arrived)
                    << where << fmt::format(": ended at ({:.1f}, {:.1f})", drive.end.x, drive.end.z);
                EXPECT_LE(drive.driven, way + 2 * turnRound + drive.backed)
                    << where << ", the way " << way << " m, backed " << drive.backed << " m";
                EXPECT_EQ(drive.grown + drive.flipped, 0)
                    << where << ": the distance jumped up " << drive.grown << " times, the arrow turned back "
                    << drive.flipped << " times";
                EXPECT_EQ(drive.misfits, 0) << where << ": " << drive.misfits
                                            << " ways shown where the van does not fit, first " << drive.misfit;
                ++drives;
                grown += drive.grown;
                flipped += drive.flipped;
                if (State().dayClosed || drives % 6 == 0) Board();
            }
        }
    }
    EXPECT_GT(drives, 200);
    EXPECT_EQ(grown + flipped, 0) << grown << " jumps and " << flipped << " turns back in " << drives << " drives";
}

// Wherever the guide tells the van it is at one of the kitchen's stations, the station is a short walk off: not where
// the van's way, straight at it, ends at once against the far side of the kitchen, as from the store's door to the
// packing table.
TEST_F(GuidanceByVan, TheGuideTellsTheVanItIsAtAStationOnlyAShortWalkFromIt) {
    constexpr float ShortWalk = 28;  // metres: the van's radius and the farthest in that a station lies
    int tries = 0, told = 0;
    for (const char* id : {"cook", "pack"}) {
        const auto point = std::ranges::find(World().Points(), std::string_view(id), &InteractionPoint::id);
        for (const auto& [spot, heading] : Spots(6)) {
            // The guide sends the owner straight to a station from within 45 m of it.
            if (FlatDistance(point->position, spot) > 45) continue;
            ShowAround(spot);
            Park(spot, heading);
            ++tries;
            Game().Navigation().DirectOnboardingTarget(id, point->title, point->title, point->position);
            if (Game().Navigation().NavigationTarget()) {
                Game().Navigation().CancelNavigation();
                continue;
            }
            ++told;
            EXPECT_LE(FlatDistance(World().Van().Position(), point->position), ShortWalk)
                << "told the van it is at the " << id << " station from (" << spot.x << ", " << spot.z << ")";
        }
    }
    EXPECT_GT(told, 5) << tries;
}

// The arrow shows a point ahead of a van that drives along the way shown: from every 40 m of every road, either
// way, to the cooperative, the kitchen and every school in turn, the van is driven along the way first planned at
// 45 km/h, in its lane or on the verge beside the road where it fits there, and back on the road where it does not.
// Round a corner of the way, or where it turns back, the arrow may point anywhere.
TEST_F(GuidanceByVan, TheArrowPointsAheadOfAVanThatDrivesAlongTheWay) {
    constexpr float Speed = 12.5f;  // metres a second
    constexpr float FrameStep = 0.2f;
    constexpr float Driven = 120;    // metres driven of each way
    constexpr float AtACorner = 12;  // metres round a corner of the way, which the van may miss by as much
    constexpr float Straight = 40;   // metres from the place within which it is led straight there
    constexpr float Behind = 100;    // degrees off the way the van goes
    const std::array ids{"shop", "rulo", "school0", "school1", "school2", "school3", "school4"};
    struct Stretch {
        std::string where;
        float length;
    };
    int frames = 0, drives = 0;
    std::array<int, 2> backFrames{};  // in the lane, on the verge
    std::vector<Stretch> stretches;
    const PositionResolver& positions = World().Positions();
    for (const Polyline& road : WorldMapLayout::AllRoadPaths()) {
        const float length = WorldMapLayout::Length(road);
        for (float at = 20; at < length - 20; at += 40) {
            Vec3 tangent;
            const Vec3 start = World().Site().ground.OnGround(WorldMapLayout::Along(road, at, &tangent), 0);
            for (const float way : {1.f, -1.f}) {
                for (const bool verge : {false, true}) {
                    {
                        // Each drive to the next place in turn.
                        const char* id = ids[drives % ids.size()];
                        const float heading = YawOf(tangent * way);
                        ShowAround(start);
                        if (!positions.VehicleHeadingClear(start, heading)) continue;
                        Park(start, heading);
                        if (!Game().InVehicle() || !Game().Navigation().StartNavigation(id)) continue;
                        const Polyline planned(Game().Navigation().NavigationRoute().begin(),
                                               Game().Navigation().NavigationRoute().end());
                        const float plannedLength = WorldMapLayout::Length(planned);
                        ++drives;
                        std::optional<float> backFrom;
                        float driven = 0;
                        const auto close = [&](float upTo) {
                            if (!backFrom) return;
                            const Vec3 there = WorldMapLayout::Along(planned, *backFrom);
                            stretches.push_back(
                                {fmt::format("to {} from ({:.0f}, {:.0f}){} at ({:.0f}, {:.0f})", id, start.x, start.z,
                                             verge ? " on the verge" : "", there.x, there.z),
                                 upTo - *backFrom});
                            backFrom.reset();
                        };
                        for (; driven < std::min(Driven, plannedLength); driven += Speed * FrameStep) {
                            Vec3 along;
                            const Vec3 onWay = WorldMapLayout::Along(planned, driven, &along);
                            const Vec3 side = Flat(Cross(Axis::Up, along)) * -1.f;  // the left, where the van keeps
                            Vec3 spot = onWay;
                            if (World().OnDriveableRoad(onWay, 0)) {
                                float edge = 0;
                                while (edge < 12 && World().OnDriveableRoad(onWay + side * edge, 0)) edge += 0.5f;
                                const Vec3 lane = onWay + side * std::min(1.5f, edge / 2);
                                const Vec3 grass = World().Site().ground.OnGround(onWay + side * (edge + 2), 0);
                                spot = verge && positions.VehicleHeadingClear(grass, YawOf(along)) &&
                                               positions.VehicleOnFirmGround(grass, YawOf(along))
                                           ? grass
                                           : lane;
                            }
                            if (FlatDistance(spot, World().Camera().Owner().Position()) > 30) ShowAround(spot);
                            World().Driving().GroundVehicle(World().Van(), spot, along);
                            World().Player().SetPosition(World().Site().ground.OnGround(spot, 0.12f));
                            Game().Driving().ResetVehicleDriving(true);
                            App().Frame(FrameStep);
                            if (!Game().Navigation().NavigationTarget()) break;
                            // Near the place the way is the straight line to it. A van beside the way takes its
                            // corners that much wider or tighter.
                            bool corner = FlatDistance(spot, planned.back()) <= Straight;
                            for (std::size_t i = 1; i + 1 < planned.size() && !corner; ++i) {
                                const Vec3 in = Normalized(Flat(planned[i] - planned[i - 1]));
                                const Vec3 out = Normalized(Flat(planned[i + 1] - planned[i]));
                                corner = Dot(in, out) < std::cos(Radians(30.f)) &&
                                         FlatDistance(spot, planned[i]) <= AtACorner + FlatDistance(spot, onWay);
                            }
                            if (corner) continue;
                            ++frames;
                            const Vec3 arrow = Game().Navigation().NavigationDirection();
                            if (Dot(arrow, Normalized(Flat(along))) < std::cos(Radians(Behind))) {
                                ++backFrames[verge];
                                if (!backFrom) backFrom = driven;
                            } else {
                                close(driven);
                            }
                        }
                        close(driven);
                        Game().Navigation().CancelNavigation();
                        if (State().dayClosed || drives % 40 == 0) Board();
                    }
                }
            }
        }
    }
    std::ranges::stable_sort(stretches, std::greater{}, &Stretch::length);
    float longest = stretches.empty() ? 0 : stretches.front().length, total = 0;
    for (const Stretch& stretch : stretches) total += stretch.length;
    std::string worst;
    for (std::size_t i = 0; i < std::min<std::size_t>(stretches.size(), 12); ++i) {
        worst += fmt::format("\n  {:.0f} m {}", stretches[i].length, stretches[i].where);
    }
    // On the road the arrow never points back. On the verge a point gone by is left at the next plan, 20 m on; what
    // is left are corners and junctions taken wide on the verge.
    EXPECT_GT(drives, 1000);
    EXPECT_EQ(backFrames[0], 0);
    EXPECT_LE(total, 0.05f * static_cast<float>(frames) * Speed * FrameStep)
        << backFrames[0] << " in the lane and " << backFrames[1] << " on the verge of " << frames << " frames in "
        << drives << " drives, " << stretches.size() << " stretches of " << total << " m, the longest " << longest
        << " m:" << worst;
}

}  // namespace
}  // namespace lumora
