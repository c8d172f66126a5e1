#include <deque>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "control/CameraRig.h"
#include "control/OwnerOnFoot.h"
#include "control/RouteGuidance.h"
#include "engine/canvas/Widget.h"
#include "engine/render/Camera.h"
#include "facilities/SupplyViews.h"
#include "region/FacilityLayout.h"
#include "region/WorldMapLayout.h"
#include "support/game/TestGame.h"
#include "support/village/WalkersMap.h"
#include "ui/GameUI.h"
#include "village/VillageWorld.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

using engine::Key;

/// Degrees in (-180, 180].
float Wrapped(float degrees) {
    const float turned = std::fmod(degrees + 180, 360.f);
    return (turned <= 0 ? turned + 360 : turned) - 180;
}

/// What became of one walk after the arrow.
struct Walk {
    bool arrived = false;
    float walked = 0;       ///< Metres.
    float largestDrop = 0;  ///< The most by which the distance shown fell in one step beyond what was walked.
    std::string sentBack;   ///< Where the arrow turned and soon turned back; empty when it never did.
};

class GuidanceOnFoot : public testing::Test, protected test::TestGame {
protected:
    static constexpr float StepSeconds = 0.1f;
    static constexpr float TurnRate = 240;  ///< Degrees a second, as a drag of the mouse turns the view.

    GuidanceOnFoot() { NewGame(); }

    /// A player who follows the arrow on the panel: turns the view toward where it points, walks on while it points
    /// ahead, and steps aside when something in the way holds him up, first to the side the arrow leans to; held up
    /// there too, as in a corner between a wall and a tree, he steps back as he goes aside.
    Walk FollowTheArrow(float seconds) {
        const RouteGuidance& guidance = Game().Navigation();
        const engine::Widget& arrow = *UI().Root().Find<engine::Widget>("Arah rute");
        engine::Node& owner = World().Player();
        Walk walk;
        struct Turn {
            float at;
            Vec3 before;
            bool atPoint;
        };
        std::deque<Turn> turns;
        float heldUp = 0, asideUntil = -10, steppedAside = -10;
        bool right = true, back = false;
        Vec3 direction = guidance.NavigationDirection();
        int revision = guidance.NavigationRevision();
        Vec3 next = NextPoint();
        float left = guidance.NavigationDistance();
        for (float time = 0; time < seconds && guidance.NavigationTarget(); time += StepSeconds) {
            const float turn = Clamp(-arrow.rotation, -TurnRate * StepSeconds, TurnRate * StepSeconds);
            Game().Cameras().yaw += turn;
            const bool ahead = std::abs(arrow.rotation + turn) < 45, aside = time < asideUntil;
            // Stepping aside he lets go of the way ahead: pressed on into what holds him up, he would not get by.
            SetKey(Key::W, ahead && !aside);
            SetKey(Key::S, aside && back);
            SetKey(Key::D, aside && right);
            SetKey(Key::A, aside && !right);
            const Vec3 from = owner.Position();
            App().Frame(StepSeconds);
            const float step = FlatDistance(from, owner.Position());
            walk.walked += step;
            heldUp = (ahead || aside) && step < OwnerOnFoot::WalkSpeed * StepSeconds / 3 ? heldUp + StepSeconds : 0;
            if (heldUp > 0.3f && aside && !back) {
                back = true;
                asideUntil = time + 1.2f;
                heldUp = 0;
            } else if (heldUp > 0.3f) {
                const bool again = time - asideUntil < 2;
                back = false;
                right = again ? !right : arrow.rotation <= 0;
                asideUntil = time + (again ? 1.2f : 0.6f);
                steppedAside = time;
                heldUp = 0;
            }
            if (!guidance.NavigationTarget()) break;

            walk.largestDrop = std::max(walk.largestDrop, left - guidance.NavigationDistance() - step);
            left = guidance.NavigationDistance();
            // A way that zigzags through rooms turns at every point; the arrow is sent to and fro when a new plan
            // turns it and it soon turns back, or it turns back at a new plan. Not after stepping aside, which leaves
            // the way: turning back to it is then right.
            const Vec3 now = guidance.NavigationDirection();
            // At a point the arrow turns to the next, in a frame that may also plan the way again.
            const bool planned = guidance.NavigationRevision() != revision;
            const bool atPoint = FlatDistance(owner.Position(), next) < 2.5f || (!planned && NextPoint() != next);
            if (Dot(now, direction) < 0.5f) {
                std::erase_if(turns, [&](const Turn& earlier) { return time - earlier.at > 3; });
                const bool back = std::ranges::any_of(turns, [&](const Turn& earlier) {
                    return Dot(now, earlier.before) > 0.87f && !(atPoint && earlier.atPoint) &&
                           steppedAside < earlier.at - 2;
                });
                if (back && walk.sentBack.empty()) {
                    const Vec3 at = owner.Position();
                    walk.sentBack = fmt::format("at ({:.1f}, {:.1f}) after {:.1f} s", at.x, at.z, time);
                }
                turns.push_back({time, direction, atPoint});
            }
            direction = now;
            revision = guidance.NavigationRevision();
            next = NextPoint();
        }
        for (const Key key : {Key::W, Key::A, Key::S, Key::D}) SetKey(key, false);
        walk.arrived = !guidance.NavigationTarget() && Notice().starts_with("Tiba di");
        return walk;
    }

    /// The route's point that the arrow points at.
    Vec3 NextPoint() const {
        const RouteGuidance& guidance = Game().Navigation();
        const Vec3 owner = World().Player().Position();
        Vec3 best{NAN};
        float nearest = -2;
        for (const Vec3 point : guidance.NavigationRoute()) {
            const Vec3 to = Flat(point - owner);
            const float dot = LengthSquared(to) > 1e-8f ? Dot(Normalized(to), guidance.NavigationDirection()) : -2;
            if (dot > nearest + 1e-5f) nearest = dot, best = point;
        }
        return best;
    }

    /// Every ten metres round the kitchen, the cooperative and the store, and on the streets and lawns between, where
    /// the owner stands clear: out of doors and on the cooperative's floor. The kitchen's rooms are left by their own
    /// exits round fittings that no plan of walls holds, which is not asked here.
    std::vector<Vec3> Spots(const test::WalkersMap& map) const {
        const WorldSite& site = World().Site();
        const SettlementPlot* coop = site.plots.FindFacility("KOPDES MERAH PUTIH");
        std::vector<Vec3> spots;
        for (float x = -50; x <= 60; x += 10) {
            for (float z = -25; z <= 65; z += 10) {
                const Vec3 spot(x, 0, z);
                const bool elsewhere = std::ranges::any_of(site.plots.All(), [&](const SettlementPlot& lot) {
                    return &lot != coop && DressingDistance(lot.Outline(), spot) <= 0;
                });
                const bool clear =
                    std::ranges::all_of(std::array{Vec3(0), Axis::Right, Axis::Left, Axis::Forward, Axis::Back},
                                        [&](Vec3 side) { return std::isfinite(map.Walk(spot + side * 0.5f)); });
                if (!elsewhere && clear) spots.push_back(spot);
            }
        }
        return spots;
    }

    /// Sends the walker from every spot to `position`, by `guide` when it is given, else to the map's place of that id.
    void WalkToFromEverywhere(const char* id, Vec3 position, bool guide, float reach) {
        test::WalkersMap map(World(), Bounds::Around(Vec3(5, 0, 20), Vec3(150, 0, 150)));
        map.WalkTo(position);
        int walks = 0;
        for (const Vec3 spot : Spots(map)) {
            const float shortest = map.Walk(spot);
            if (shortest < 6 || FlatDistance(spot, position) > reach) continue;
            SCOPED_TRACE(fmt::format("to {} from ({}, {})", id, spot.x, spot.z));
            ++walks;
            // Facing a different way from every spot.
            Stand(spot, spot + Yaw(static_cast<float>(walks * 137 % 360)) * Axis::Forward * 10.f + Axis::Up * 1.6f);
            if (guide) {
                Game().Navigation().DirectOnboardingTarget(id, id, id, position);
            } else {
                ASSERT_TRUE(Game().Navigation().StartNavigation(id));
            }
            // And a door's detour. The roads to a place of the map are its own, however far round they go.
            const float planned = WorldMapLayout::Length(Game().Navigation().NavigationRoute());
            const float bound = std::max(shortest * 1.6f, guide ? 0 : planned) + 15;
            const Walk walk = FollowTheArrow(bound / OwnerOnFoot::WalkSpeed + 15);
            Game().Navigation().CancelNavigation();
            EXPECT_TRUE(walk.arrived);
            EXPECT_LE(walk.walked, bound) << "against a walk of " << shortest << " m";
            EXPECT_LE(walk.largestDrop, 10) << "the distance jumped down";
            EXPECT_EQ(walk.sentBack, "") << "sent to and fro";
            // A service day lasts half an hour.
            if (State().dayClosed || walks % 40 == 0) NewGame();
        }
        EXPECT_GT(walks, 40);
    }
};

// Turning on the spot turns the arrow against the view by as much, and the way it leads stays the same.
TEST_F(GuidanceOnFoot, TheArrowTurnsAgainstTheViewAndTheWayHoldsStillWhileTheOwnerTurnsOnTheSpot) {
    const RouteGuidance& guidance = Game().Navigation();
    const engine::Widget& arrow = *UI().Root().Find<engine::Widget>("Arah rute");
    for (const Vec3 spot :
         {Vec3(-30, 0, -7), Vec3(10, 0, 20), Vec3(-13, FacilityLayout::RuloFloorY, 15), Vec3(25, 0, 50)}) {
        for (const char* id : {"shop", "school0", "warehouse"}) {
            SCOPED_TRACE(fmt::format("to {} from ({}, {})", id, spot.x, spot.z));
            Stand(spot, spot + Axis::Forward);
            ASSERT_TRUE(Game().Navigation().StartNavigation(id));
            Step(2);
            ASSERT_TRUE(arrow.ActiveInHierarchy());
            const Vec3 way = guidance.NavigationDirection();
            const float against = arrow.rotation - Game().Cameras().yaw;
            for (int degrees = 0; degrees < 360; degrees += 7) {
                Game().Cameras().yaw += 7;
                Step();
                ASSERT_NEAR(Wrapped(arrow.rotation - Game().Cameras().yaw - against), 0, 0.5f) << degrees;
                ASSERT_EQ(guidance.NavigationDirection(), way) << degrees;
            }
        }
    }
}

// To the guide's places, from all round the kitchen and the cooperative.
TEST_F(GuidanceOnFoot, AWalkerWhoFollowsTheArrowReachesTheGuidesPlacesAndIsNeverSentToAndFro) {
    WalkToFromEverywhere("pickup", World().Supplies().SupplyPickupPosition(), true, Infinity);
    WalkToFromEverywhere("van", World().Supplies().VehicleSupplyDropPosition(), true, Infinity);
    // Farther than this the guide sends the owner to the kitchen first.
    WalkToFromEverywhere("cook", World().Site().points.Find("cook")->position, true, 45);
}

// A parcel is carried to the store by the kitchen's own doors as soon as they are in reach, from near and far: the way
// never shrinks all at once when it is planned again on the way.
TEST_F(GuidanceOnFoot, AWalkerWhoFollowsTheArrowToTheStoreIsLedThereWithoutADetourOrAJump) {
    WalkToFromEverywhere("warehouse", FacilityLayout::ReceivingPoint, false, Infinity);
}

}  // namespace
}  // namespace lumora
