/*
 * Yes-or-no tests that weigh a proposed footprint or walkway against the terrain, the roads, the
 * settlement plots, the interaction points and the colliders in the scene. The lot, workplace and
 * access tests compare footprints and distances, while the solid occupation test asks physics what
 * overlaps a box. DressingAccessClear finishes with WorkplacesClear, and UrbanEntranceClear calls
 * UrbanSolidOccupation stride by stride, which leaves out moving actors through
 * UrbanTransientCollider. The site is only read, so an answer holds until something is placed or
 * moved.
 */
#include "world/Placement.h"

#include "core/Numbers.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "region/FacilityLayout.h"
#include "world/PersonAnimation.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

using WorldMapLayout::IsWater;

constexpr float LevelTolerance = 0.24f;  ///< The height difference that still counts as even ground.
constexpr DressingFootprint KitchenYard{{-5, 0, 1}, NoRotation, {12, 12}};

// Samples a grid of nine points and compares the highest with the lowest: heights from 1.00 to
// 1.20 pass, 1.00 to 1.30 fail however gentle the slope. A bump between the samples goes
// unnoticed.
bool DryAndLevel(const Ground& ground, const DressingFootprint& footprint) {
    Bounds samples;
    for (const float z : {-1, 0, 1}) {
        for (const float x : {-1, 0, 1}) {
            const Vec3 point = footprint.Point(x, z);
            if (IsWater(point)) return false;
            samples.Include(ground.OnGround(point));
        }
    }
    return samples.Size().y <= LevelTolerance;
}

bool BlocksAccess(const DressingFootprint& footprint, const SettlementPlot& plot) {
    constexpr float Gap = 0.25f;
    const float length = Distance(plot.entrance, plot.roadEntry);
    // With both points in one place there is no direction for a corridor, so a circle stands in
    // for it: an access 2 m wide keeps 1.25 m free around the entrance.
    if (length < 0.001f) return DressingDistance(footprint, plot.entrance) < plot.AccessWidth() / 2 + Gap;

    DressingFootprint corridor = StripFootprint(plot.entrance, plot.roadEntry, plot.AccessWidth());
    corridor.size.y = length;
    return DressingOverlap(footprint, corridor, Gap);
}

}  // namespace

bool LotClear(const WorldSite& site, const DressingFootprint& footprint, float padding) {
    const DressingFootprint padded = footprint.Grown(padding);
    if (!FootprintRoadClear(padded, 2.65f) || DressingOverlap(padded, KitchenFootprint(), 0.8f)) return false;
    if (!DryAndLevel(site.ground, padded)) return false;

    return std::ranges::none_of(site.plots.All(), [&](const SettlementPlot& plot) {
        // Lots are compared as circles, which ignores their rotation. Two lots of 6 by 8 m have
        // half diagonals of 5 m each, so centres closer than 13 m clash. The unpadded size is
        // used, so `padding` does not widen this spacing.
        const float halfDiagonals = (Length(footprint.size) + Length(plot.footprint)) / 2;
        return Distance(footprint.center, plot.center) < halfDiagonals + 3;
    });
}

bool WorkplacesClear(const WorldSite& site, const DressingFootprint& footprint) {
    for (const InteractionPoint& point : site.points.All()) {
        if (DressingDistance(footprint, point.position) < 3.4f) return false;
    }
    return DressingDistance(footprint, FacilityLayout::PlayerSpawn) >= 3.2f &&
           DressingDistance(footprint, FacilityLayout::ReceivingEntry) >= 2.4f &&
           !DressingOverlap(footprint, KitchenYard, 0.5f) && !DressingOverlap(footprint, KitchenFootprint(), 0.4f);
}

bool DressingAccessClear(const WorldSite& site, const DressingFootprint& footprint) {
    for (const int index : site.plots.BuildingAccessCandidates(footprint)) {
        if (BlocksAccess(footprint, site.plots.All()[index])) return false;
    }
    return WorkplacesClear(site, footprint);
}

bool UrbanTransientCollider(const WorldSite& site, const engine::Collider& collider) {
    const WorldActors& actors = site.actors;
    const auto owns = [&](const engine::NodeRef& actor) { return collider.IsUnder(actor); };
    return owns(actors.player) || owns(actors.van) || owns(actors.courier) ||
           collider.Owner().GetAbove<PersonAnimation>() || std::ranges::any_of(actors.walkers, owns) ||
           owns(actors.traffic);
}

bool UrbanSolidOccupation(const WorldSite& site, const DressingFootprint& box, float halfHeight,
                          const engine::NodeRef& ignore) {
    std::array<engine::Collider*, 64> found;
    const auto& physics = site.kit.Root().GetScene().System<engine::Physics>();
    const std::size_t count = physics.OverlapBox(box.center, FromXZ(box.size / 2.f, halfHeight), box.rotation, found);
    // Measured from the ground under the box's centre, not from the box's underside: over ground
    // at 2.0 m, something that ends at 2.3 m is passed over and something that ends at 2.4 m
    // counts.
    const float lowestObstacle = site.ground.GroundHeight(box.center) + 0.35f;
    return engine::Physics::AnyInTheWay(found, count, [&](const engine::Collider* collider) {
        return !site.ground.IsGround(*collider) && !collider->IsUnder(ignore) &&
               !UrbanTransientCollider(site, *collider) && collider->WorldBounds().max.y >= lowestObstacle;
    });
}

bool UrbanEntranceClear(const WorldSite& site, Vec3 entrance, Vec3 road, float width, const engine::NodeRef& ignore) {
    const DressingFootprint way = StripFootprint(entrance, road, width);
    if (way.size.y < 0.1f) return false;

    // A strip 3 m long gives 3 steps and four samples, both ends included. The length test above
    // ensures at least one step, so the division below is never by zero.
    const int steps = CeilToInt(way.size.y / 1.2f);
    float previousHeight = site.ground.GroundHeight(entrance);
    for (int step = 0; step <= steps; ++step) {
        const Vec3 point = Lerp(entrance, road, static_cast<float>(step) / steps);
        const float height = site.ground.GroundHeight(point);
        // Each height is compared with the one before, not with the entrance, so a steady climb of
        // 0.2 m a step passes however much it adds up to.
        if (IsWater(point) || std::abs(height - previousHeight) > LevelTolerance) return false;

        // With the half height of 1.1 m below, the box spans 0.2 to 2.4 m above the ground.
        const DressingFootprint stride{WithY(point, height + 1.3f), way.rotation, {width, 1.35f}};
        if (UrbanSolidOccupation(site, stride, 1.1f, ignore)) return false;
        previousHeight = height;
    }
    return true;
}

}  // namespace lumora
