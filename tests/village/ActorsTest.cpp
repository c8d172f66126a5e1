/*
 * Builds the whole village and checks the actors in it: the owner's size, the parked van, the
 * courier and the animated people, then where a stuck van is put. The second test sets the van
 * down at many awkward spots, asks for a recovery pose at each, and tests the van's outline there
 * against roads, lots, aprons, entrance ways and sidewalks. Every pose is judged by geometry
 * alone.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include "ambient/SidewalkPedestrians.h"
#include "world/Footprint.h"
#include "world/PositionResolver.h"

#include "engine/physics/CharacterController.h"
#include "facilities/Vans.h"
#include "region/FacilityLayout.h"
#include "support/village/TestVillage.h"
#include "world/PersonAnimation.h"

namespace lumora::test {
namespace {

TEST(ActorsTest, BuiltVillageHasItsOwnerVansAndPeople) {
    TestVillage village;
    VillageWorld& world = village.world;

    EXPECT_NEAR(world.PlayerEyeHeight(), 1.59f, 1e-3f);
    // The skin is taken off at both the top and the bottom, so that body and skin together stand
    // 1.72 high.
    EXPECT_NEAR(world.Controller().Height(), 1.72f - 2 * world.Controller().skinWidth, 1e-3f);
    EXPECT_EQ(world.PlayerVisual().Position(), world.Player().Position());

    const Vec3 parked = world.Van().Position();
    EXPECT_TRUE(world.Van().Get<RuloTruckBody>());
    // The van rests 0.025 above the ground, with 0.06 of play for uneven terrain.
    EXPECT_NEAR(parked.y, world.GroundHeight(parked.x, parked.z) + 0.025f, 0.06f);
    EXPECT_FALSE(world.Courier().ActiveSelf());
    EXPECT_TRUE(world.Driving().TryVehicleExit());
    EXPECT_TRUE(world.Driving().TryRecoverVehicle());

    for (const char* name :
         {"Petugas Kopdes • kopdes", "Guru • teacher_m", "Siswa • student_f", "Warga desa • citizen_m"}) {
        const engine::Node* figure = world.Root().FindChild(name);
        ASSERT_TRUE(figure) << name;
        for (const bool running : {false, true}) {
            // Only the last argument changes. People are suspended when it is false and move again
            // when it is true.
            world.Animate(0, false, -1, 0, running);
            EXPECT_EQ(figure->Get<PersonAnimation>()->Suspended(), !running) << name;
        }
    }
}

// A van freed from beside any building or on any street stands on the asphalt, clear of every lot with its gate, of
// the paved way up to its door and of the sidewalks.
TEST(ActorsTest, AFreedVanStandsWhereNoOneWalks) {
    TestVillage village;
    VillageWorld& world = village.world;
    const WorldSite& site = village.site;
    const auto& plots = site.plots.All();
    const SidewalkPedestrianSystem& walkers = *world.SidewalkPedestrians();

    std::vector<Vec3> stuck;
    for (const SettlementPlot& plot : plots) {
        if (!plot.publicBuilding) continue;
        // Reaches 8 past the footprint on each side. A plot of 10 by 6 gives 13 and 11, so steps
        // of 2 make 14 by 12 = 168 spots, those inside the building included.
        const Vec2 reach = plot.footprint / 2.f + 8.f;
        for (float x = -reach.x; x <= reach.x; x += 2) {
            for (float z = -reach.y; z <= reach.y; z += 2) stuck.push_back(plot.center + plot.rotation * Vec3(x, 0, z));
        }
    }
    for (const StyledRoad& road : site.streets.StyledRoads()) {
        for (float along = 0; along < WorldMapLayout::Length(road.path); along += 60) {
            Vec3 tangent;
            const Vec3 point = WorldMapLayout::Along(road.path, along, &tangent);
            // Three past the right edge: on a road 6 wide the spot is 6 from the middle.
            stuck.push_back(point + RightOf(tangent) * (road.width / 2 + 3));
        }
    }

    int freed = 0;
    for (const Vec3 at : stuck) {
        // Recovery takes no position, so the van itself has to be set down at the spot first.
        world.Driving().GroundVehicle(world.Van(), at, world.Van().Forward());
        const std::optional<RecoveryPose> pose = world.Driving().TryRecoverVehicle();
        // A refusal is not a failure at this point; the share counted at the end limits how many
        // there may be.
        if (!pose) continue;
        ++freed;
        const VehicleBody body = world.Positions().VehicleBodyBox(pose->position, pose->heading);
        // The body box gives half sizes and the footprint wants full ones, hence the doubling.
        const DressingFootprint van{body.center, body.rotation, 2.f * XZ(body.half)};
        const auto where = [&] {
            return fmt::format("from {:.1f}, {:.1f} to {:.1f}, {:.1f}", at.x, at.z, van.center.x, van.center.z);
        };
        // All four corners must be on the road, for a van whose middle is on it can still stick
        // out over the edge.
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
            EXPECT_TRUE(site.streets.OnDriveableRoad(van.Point(corner.x, corner.y), 0)) << "off the road " << where();
        }
        for (const SettlementPlot& plot : plots) {
            EXPECT_FALSE(DressingOverlap(van, plot.Outline(), 0)) << "in " << plot.name << " " << where();
            // The kitchen's ramp alone leads to its door, beside the van's bay.
            EXPECT_TRUE(plot.center == FacilityLayout::RuloCenter ||
                        !DressingOverlap(van, ApronFootprint(plot.Outline()), 0))
                << "on the apron of " << plot.name << " " << where();
            // Half the street and 0.3 more, so the paved way is measured from beside the road: a
            // street 6 wide gives 3.3.
            const float edge = site.streets.NearestStreet(plot.roadEntry).halfWidth + 0.3f;
            const Vec3 roadside = plot.roadEntry + plot.rotation * Vec3(0, 0, edge);
            // Where the entrance is within 0.1 of the roadside, or past it, there is no way up to
            // keep clear.
            if (Dot(roadside - plot.entrance, plot.rotation * Axis::Back) > 0.1f) {
                EXPECT_FALSE(DressingOverlap(van, StripFootprint(plot.entrance, roadside, plot.AccessWidth()), 0))
                    << "on the way up to " << plot.name << " " << where();
            }
        }
        for (const auto& route : walkers.Routes()) {
            // Each leg joins a point to the one before it, so a route of fewer than two points has
            // none.
            for (std::size_t leg = 1; leg < route.points.size(); ++leg) {
                // A squared distance of 0 would mean that the van touches the walkers' line.
                EXPECT_GT(FootprintSegmentDistanceSquared(van, route.points[leg - 1], route.points[leg]), 0)
                    << "on a sidewalk " << where();
            }
        }
    }
    // Keeps the test from passing on refusals: of 1000 spots, more than 900 must yield a pose.
    EXPECT_GT(freed, 0.9f * static_cast<float>(stuck.size()));
}

}  // namespace
}  // namespace lumora::test
