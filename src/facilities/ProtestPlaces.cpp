/*
 * Finds the spots where a parent may stand by walking along the roads near the kitchen and testing
 * both sidewalks in both directions. AddPosesAlong proposes poses and FoodProtestPoseAllowed
 * judges them against the fixed layout, so the same verdict can be asked again later for a figure
 * already standing. FoodProtestPoseOccupied is separate because it asks the physics about this
 * moment, and its answer can change between calls.
 */
#include "facilities/ProtestPlaces.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "region/FacilityLayout.h"
#include "world/Placement.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

using namespace FacilityLayout;

constexpr float TalkingDistance = 1.7f;
constexpr float PoseInterval = 2;
constexpr float SidewalkMiddle = 1.15f;  // from the edge of the asphalt

bool FoodProtestInFrontOfRulo(Vec3 position) {
    // The facade lies half the building's depth toward -z from its centre, so the value grows as
    // one walks away from it and is negative behind it.
    const float beforeFacade = RuloCenter.z - RuloSize.y / 2 - position.z;
    return std::abs(position.x - RuloCenter.x) <= RuloSize.x / 2 + 4 && beforeFacade >= 1 && beforeFacade <= 27;
}

bool FoodProtestServiceClear(const WorldSite& site, const FoodProtestPose& pose) {
    const DressingFootprint parent{pose.position, pose.rotation, {1.2f, 1.4f}};
    const DressingFootprint vanYard{{-5, 0, 1}, NoRotation, {12, 12}};
    const auto within = [&](float distance, Vec3 point) { return DressingDistance(parent, point) < distance; };
    if (within(6, RuloEntry) || within(6, ReceivingEntry) || within(3.2f, PlayerSpawn)) return false;
    if (DressingOverlap(parent, vanYard, 0.5f)) return false;

    // Protest points are skipped because a shown parent has one at its own feet, which would fail
    // its pose when that is checked again.
    const auto crowdsPoint = [&](const InteractionPoint& point) {
        return !point.id.starts_with(ProtestPointPrefix) && within(3.4f, point.position);
    };
    const auto blocksLot = [&](const SettlementPlot& plot) {
        return DressingOverlap(parent, StripFootprint(plot.entrance, plot.roadEntry, plot.AccessWidth()), 0.35f) ||
               (plot.publicBuilding && DressingOverlap(parent, ApronFootprint(plot.Outline()), 0.5f));
    };
    return std::ranges::none_of(site.points.All(), crowdsPoint) && std::ranges::none_of(site.plots.All(), blocksLot);
}

/// Figures, the parent's own among them, are no obstacle here.
bool FoodProtestApproachClear(const WorldSite& site, const FoodProtestPose& pose) {
    // The box is centred halfway to the listener, 0.85 m ahead, so its 1.7 m length reaches from
    // the parent to the player.
    const Vec3 center = pose.position + pose.rotation * Vec3(0, 0.9f, TalkingDistance / 2);
    return !UrbanSolidOccupation(site, {center, pose.rotation, {1, TalkingDistance}}, 0.7f);
}

void AddPosesAlong(const WorldSite& site, const StyledRoad& road, std::vector<FoodProtestPose>& poses) {
    const float length = WorldMapLayout::Length(road.path);
    // The first and last metre are left out: a 6 m road is sampled at 1 and 3, and one of 2 m or
    // less gives nothing.
    for (float along = 1; along < length - 1; along += PoseInterval) {
        Vec3 tangent;
        const Vec3 from = WorldMapLayout::Along(road.path, along, &tangent);
        const Vec3 to = WorldMapLayout::Along(road.path, std::min(along + 2.04f, length));
        // Measured from the middle of the road: a width of 6 gives 3 + 1.15 = 4.15 m to either
        // side.
        const Vec3 toSidewalk = Normalized(RightOf(tangent)) * (road.width / 2 + SidewalkMiddle);

        for (const float side : {-1.f, 1.f}) {
            Vec3 position = (from + to) / 2.f + side * toSidewalk;
            if (!FoodProtestInFrontOfRulo(position)) continue;
            if (!site.streets.RoadPaintClear(road, position, tangent, RoadBand::Sidewalk, 0.9f)) continue;
            // Feet never go below 0.14 + 0.015 = 0.155, even where the ground reports less.
            position.y = std::max(site.ground.GroundHeight(position), 0.14f) + 0.015f;

            for (const float way : {-1.f, 1.f}) {
                const FoodProtestPose pose{position, LookRotation(way * tangent)};
                if (FoodProtestPoseAllowed(site, pose)) poses.push_back(pose);
            }
        }
    }
}

}  // namespace

bool FoodProtestPoseAllowed(const WorldSite& site, const FoodProtestPose& pose) {
    const Vec3 listener = pose.position + pose.rotation * Axis::Forward * TalkingDistance;
    return FoodProtestInFrontOfRulo(pose.position) && site.streets.IsPedestrianSidewalkPoint(pose.position, 0.48f) &&
           site.streets.IsPedestrianSidewalkPoint(listener, 0.34f) && FoodProtestServiceClear(site, pose) &&
           FoodProtestApproachClear(site, pose);
}

std::vector<FoodProtestPose> BuildFoodProtestPoses(const WorldSite& site) {
    const Bounds surroundings = Bounds::Around(RuloEntry, Vec3(60));
    std::vector<FoodProtestPose> poses;
    for (const StyledRoad& road : site.streets.StyledRoads()) {
        if (road.bounds.Intersects(surroundings)) AddPosesAlong(site, road, poses);
    }
    // The two ways of facing share a position and so tie; the stable sort keeps them in the order
    // they were found.
    std::ranges::stable_sort(poses, {},
                             [](const FoodProtestPose& pose) { return FlatDistance(pose.position, RuloEntry); });
    return poses;
}

bool FoodProtestPoseOccupied(const WorldSite& site, Vec3 position) {
    const auto& physics = site.kit.Root().GetScene().System<engine::Physics>();
    std::array<engine::Collider*, 32> found;
    const std::size_t count =
        physics.OverlapCapsule(position + Axis::Up * 0.35f, position + Axis::Up * 1.4f, 0.4f, found);
    return engine::Physics::AnyInTheWay(found, count, [&](const engine::Collider* collider) {
        // Ground and anything that tops out less than 0.3 m above the feet do not count as
        // occupying the spot.
        return !site.ground.IsGround(*collider) && collider->WorldBounds().max.y >= position.y + 0.3f;
    });
}

}  // namespace lumora
