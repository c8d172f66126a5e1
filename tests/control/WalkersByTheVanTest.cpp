#include <map>
#include <set>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "ambient/SidewalkPedestrians.h"
#include "control/RouteGuidance.h"
#include "engine/render/Camera.h"
#include "facilities/DrivenVan.h"
#include "facilities/SupplyViews.h"
#include "region/FacilityLayout.h"
#include "support/game/TestGame.h"
#include "support/rules/Kitchens.h"
#include "support/village/TestVillage.h"
#include "village/VillageWorld.h"
#include "world/BuildingPlots.h"
#include "world/PositionResolver.h"
#include "world/WorldSectors.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

using engine::Key;

/// The van stands where a player leaves it, the owner on foot at its back as when unloading, and the walkers go about
/// their way: none may stand in the van, nor be held at it, beside it or at its back, for more than a moment.
class WalkersByTheVan : public testing::Test, protected test::TestGame {
protected:
    static constexpr float FrameSeconds = 0.1f;  ///< The longest step a walker takes in one go.
    static constexpr float Watched = 90;         ///< Seconds of walking at each place.
    static constexpr float Moment = 3;           ///< Seconds a walker may stand held by the van or at its back.

    WalkersByTheVan() { NewGame(); }

    void ShowAround(Vec3 place) { test::ShowAround(World(), place); }

    /// Where the van is led on its way to the place of that id, and how it stands there at the end of the way.
    std::pair<Vec3, float> EndOfTheWay(const char* id) {
        EXPECT_TRUE(Game().Navigation().StartNavigation(id)) << id;
        const std::span<const Vec3> way = Game().Navigation().NavigationRoute();
        if (way.size() < 2) return {World().Van().Position(), YawOf(World().Van().Forward())};
        const std::pair<Vec3, float> end{way.back(), YawOf(way.back() - way[way.size() - 2])};
        Game().Navigation().CancelNavigation();
        return end;
    }

    struct Place {
        std::string name;
        Vec3 spot;
        float heading;
    };

    /// Where the first delivery leaves the van: the kitchen's bay, the cooperative's parking, the store, the first
    /// schools and the kitchen again.
    std::vector<Place> Places() {
        std::vector<Place> places;
        const SettlementPlot* cooperative = World().Site().plots.FindFacility("KOPDES MERAH PUTIH");
        const Vec3 back = cooperative->rotation * Axis::Back;
        places.push_back({"the kitchen's bay", FacilityLayout::VanHomeBay, YawOf(World().Van().Forward())});
        places.push_back({"the cooperative", World().Supplies().SupplyPickupPosition() + back * 6.f, YawOf(back)});
        EXPECT_TRUE(GetIntoTheVan());
        for (const char* id : {"warehouse", "school0", "school1", "rulo"}) {
            const auto [spot, heading] = EndOfTheWay(id);
            places.push_back({id, spot, heading});
        }
        // The van loaded, so that its doors open to the owner at its back.
        Resume(GameWithLoadedVan());
        UI().CloseToOwner();
        EXPECT_FALSE(Game().InVehicle());

        return places;
    }

    /// Watches the walkers for `seconds` with the van standing where it is and the owner on foot at its back, beside
    /// the load zone, as when reaching for a parcel; counts those that come by the van, those held at it for more than
    /// a moment and those standing in it.
    void Watch(float seconds) {
        const SidewalkPedestrianSystem& walkers = *World().SidewalkPedestrians();
        const engine::Node& van = World().Van();
        const Vec3 drop = World().Supplies().VehicleSupplyDropPosition();
        ShowAround(drop);
        Stand(drop + van.Right() * 1.2f - van.Forward() * 0.6f, van.Position());
        std::map<int, float> standing;  // by walker, seconds stood by the van
        for (float time = 0; time < seconds; time += FrameSeconds) {
            App().Frame(FrameSeconds);
            const std::optional<DressingFootprint> outline = World().Driving().Outline();
            ASSERT_TRUE(outline);
            for (const SidewalkPedestrian& walker : walkers.Actors()) {
                if (!walker.Active) continue;
                const Vec3 at = walker.Position();
                const bool in = DressingDepth(*outline, at) > 0;
                const bool atTheBack = World().Supplies().IsVehicleSupplyDrop(at + Axis::Up * 0.7f);
                const bool beside = DressingDistance(*outline, at) < 1.2f || FlatDistance(at, van.Position()) < 3;
                if (DressingDistance(*World().Driving().KeepClear(), at) < 1.5f) came.insert({watched, walker.Id});
                float& stood = standing[walker.Id];
                stood = walker.Speed == 0 && (in || atTheBack || beside) ? stood + FrameSeconds : 0;
                if (in && stood > 1) {
                    ++inside;
                    ADD_FAILURE() << walker.Transform->Name() << " stands in the van at " << at.x << ", " << at.z;
                    stood = -Infinity;  // once for each walker and place
                } else if (stood > Moment) {
                    ++held;
                    ADD_FAILURE() << walker.Transform->Name() << " is held "
                                  << (atTheBack ? "at the van's back" : "by the van") << " at " << at.x << ", " << at.z;
                    stood = -Infinity;
                }
            }
        }
        ++watched;
    }

    int watched = 0, held = 0, inside = 0;
    std::set<std::pair<int, int>> came;  // by place, walkers that came by the van
};

TEST_F(WalkersByTheVan, NoWalkerStandsInTheVanOrIsHeldAtItsBackOrBesideIt) {
    const SidewalkPedestrianSystem& walkers = *World().SidewalkPedestrians();
    for (const Place& place : Places()) {
        SCOPED_TRACE(place.name);
        Resume(GameWithLoadedVan());
        UI().CloseToOwner();
        // Away first, so that the walkers come anew round the van.
        World().Player().SetPosition(place.spot + Vec3(1000, 0, 0));
        for (int frame = 0; frame < 10; ++frame) App().Frame(FrameSeconds);
        Park(place.spot, place.heading);
        Watch(Watched);
        const auto routes = World().SidewalkPedestrians()->Routes();
        float nearest = Infinity;
        for (const auto& route : routes) {
            Vec3 point, heading;
            route.Sample(route.NearestDistance(place.spot), 1, point, heading);
            nearest = std::min(nearest, FlatDistance(point, place.spot));
        }
        fmt::print("{}: nearest sidewalk {:.1f} m, {} walkers came\n", place.name, nearest, came.size());
    }
    const int atThePlaces = static_cast<int>(came.size());

    // On the streets: the van stands a few steps ahead of a walker on his way, along the kerb beside him or backed
    // up to his sidewalk, on whichever streets round the kitchen the walkers happen to walk.
    for (int sample = 0; sample < 16; ++sample) {
        Resume(GameWithLoadedVan());
        UI().CloseToOwner();
        const bool backedUp = sample % 2 == 1;
        const SidewalkPedestrian* walker = nullptr;
        for (int frame = 0; frame < 200 && !walker; ++frame) {
            App().Frame(FrameSeconds);
            int skip = sample / 2;
            for (const SidewalkPedestrian& actor : walkers.Actors()) {
                const float room = walkers.Routes()[actor.RouteIndex].Length() - actor.Distance;
                if (actor.Active && actor.Speed > 0 && (actor.direction > 0 ? room : actor.Distance) > 20 &&
                    skip-- == 0) {
                    walker = &actor;
                    break;
                }
            }
        }
        ASSERT_NE(walker, nullptr);
        Vec3 point, heading;
        walkers.Routes()[walker->RouteIndex].Sample(walker->Distance + walker->direction * 8.f, walker->direction,
                                                    point, heading);
        Vec3 street = RightOf(heading);  // toward the street
        if (!World().OnDriveableRoad(point + street * 2.6f, 0)) street = -street;
        SCOPED_TRACE(fmt::format("{} {} at {:.0f}, {:.0f}", backedUp ? "backed up to" : "along the kerb beside",
                                 walker->Transform->Name(), point.x, point.z));
        Park(point + street * (backedUp ? 3.4f : 2.6f), YawOf(backedUp ? street : heading));
        Watch(Watched / 3);
    }
    EXPECT_GE(watched, 20);
    EXPECT_GE(came.size(), 12u) << "walkers came by the van";
    fmt::print(
        "{} places, {} walkers came by the van ({} where the first delivery leaves it), {} held by it, {} "
        "stood in it\n",
        watched, came.size(), atThePlaces, held, inside);
}

/// How far the person's middle stays, over the van's move from `from` to `to`, from the van's plan as it is drawn: a
/// box round its model, moved in fine steps.
float NearestToThePlan(const PositionResolver& positions, Vec3 from, Vec3 to, float heading, Vec3 person) {
    float nearest = Infinity;
    for (int step = 0; step <= 64; ++step) {
        const VehicleBody body = positions.VehicleBodyBox(Lerp(from, to, static_cast<float>(step) / 64), heading);
        const Vec3 local = Inverse(body.rotation) * (person - body.center);
        const Vec2 outside = glm::max(glm::abs(XZ(local)) - XZ(body.half), Vec2(0));
        nearest = std::min(nearest, Length(outside));
    }
    return nearest;
}

// Wherever a walker goes on every sidewalk of the village, the van driven past him, at him or away from him, at a
// crawl and at its top speed, along his way, across it and slanting, counts a collision only where its drawn body
// meets his, a disc of the body's radius round his middle: never where it passes beside him with room between.
TEST_F(WalkersByTheVan, TheVanHitsAWalkerOnlyWhereItsDrawnBodyMeetsHis) {
    SidewalkPedestrianSystem& walkers = *World().SidewalkPedestrians();
    const PositionResolver& positions = World().Positions();
    App().Frame(FrameSeconds);
    const SidewalkPedestrian* stand = nullptr;
    for (const SidewalkPedestrian& actor : walkers.Actors()) {
        if (actor.Active) stand = &actor;
    }
    ASSERT_NE(stand, nullptr);
    engine::Node& figure = *stand->Transform;
    const VehicleBody body = positions.VehicleBodyBox(Vec3(0), 0);
    const Vec3 middle = Inverse(body.rotation) * (body.center - Vec3(0, body.center.y, 0));

    int spots = 0, sweeps = 0, hits = 0, apart = 0;
    std::vector<std::string> faults;
    for (const auto& route : walkers.Routes()) {
        for (float along = 0; along < route.Length(); along += 50) {
            Vec3 point, way;
            route.Sample(along, 1, point, way);
            figure.SetPosition(point);
            ++spots;
            for (const float turn : {0.f, 45.f, 90.f, 135.f}) {
                const float heading = YawOf(way) + turn;
                const Quat rotation = Yaw(heading);
                // Round the plan, from a little inside its sides to half a metre out.
                for (int side = 0; side < 4; ++side) {
                    const bool lengthwise = side % 2 == 0;
                    const float sign = side < 2 ? 1.f : -1.f;
                    const float across = lengthwise ? body.half.x : body.half.z;
                    const float length = lengthwise ? body.half.z : body.half.x;
                    for (float gap = -0.1f; gap <= 0.5f; gap += 0.05f) {
                        for (float s = -length - 0.5f; s <= length + 0.5f; s += 0.25f) {
                            const Vec2 at =
                                lengthwise ? Vec2(sign * (across + gap), s) : Vec2(s, sign * (across + gap));
                            const Vec3 local = middle + FromXZ(at);
                            const Vec3 van = WithY(point - rotation * local, point.y);
                            for (const float speed : {3.f, -3.f, 14.f, -4.5f}) {
                                const Vec3 to = van + rotation * Axis::Forward * (speed * 0.02f);
                                walkers.ResetContacts();
                                PedestrianContact contact;
                                ++sweeps;
                                if (!World().TrySweepPedestrianCollision(van, to, heading, speed, contact) ||
                                    contact.Id != stand->Id)
                                    continue;
                                ++hits;
                                const float nearest = NearestToThePlan(positions, van, to, heading, point);
                                if (nearest <= SidewalkPedestrianSystem::BodyRadius + 0.005f) continue;
                                ++apart;
                                if (faults.size() < 12)
                                    faults.push_back(
                                        fmt::format("at {:.1f}, {:.1f}, turned {}, {:.2f} m off the "
                                                    "plan at {:.1f} m/s",
                                                    point.x, point.z, turn, nearest, speed));
                            }
                        }
                    }
                }
            }
        }
    }
    fmt::print("{} spots, {} sweeps, {} collisions, {} of them with room between\n", spots, sweeps, hits, apart);
    EXPECT_GT(spots, 100);
    EXPECT_GT(hits, 1000);
    EXPECT_EQ(apart, 0) << testing::PrintToString(faults);
}

}  // namespace
}  // namespace lumora
