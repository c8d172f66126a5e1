/*
 * Poses steam puffs, villagers and the courier's van afresh on each call. Steam and van keep
 * nothing between calls, while a villager's turn starts from the rotation left by the last one.
 * People and van share one back-and-forth walk along a polyline, which turns a growing distance
 * into a position and a heading.
 */
#include "village/WorldAnimation.h"

#include "facilities/DrivenVan.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

struct RoutePose {
    Vec3 position;
    Vec3 heading;
};

/// Where someone is who has come `distance` going back and forth along the route.
RoutePose Shuttle(const Polyline& route, float length, float distance) {
    // On a route of 10, a distance of 13 folds back to 7; 13 is past 10 in the round trip of 20,
    // so the heading is reversed.
    RoutePose pose;
    pose.position = WorldMapLayout::Along(route, PingPong(distance, length), &pose.heading);
    if (Repeat(distance, 2 * length) > length) pose.heading = -pose.heading;
    return pose;
}

}  // namespace

void AnimateSteam(std::span<const engine::NodeRef> puffs, float time, bool cooking) {
    for (std::size_t i = 0; i < puffs.size(); ++i) {
        engine::Node& puff = *puffs[i];
        puff.SetActive(cooking);
        if (!cooking) continue;
        // The 0.31 offset keeps neighbouring puffs out of step. Rise runs from 0 to 1.6, so height
        // goes from 2 to 3.6.
        const float rise = Repeat(0.55f * time + 0.31f * i, 1.6f);
        puff.SetLocalPose(WithY(puff.LocalPosition(), 2 + rise), puff.LocalRotation(), Vec3(0.18f + 0.16f * rise));
    }
}

void AnimateWalkers(const WorldSite& site, float time, float delta) {
    constexpr float Speed = 1.2f;
    constexpr float TurnRate = 8;
    const Polyline& lane = WorldMapLayout::Lanes().front();
    const float length = WorldMapLayout::Length(lane);
    float distance = Speed * time;
    for (const engine::NodeRef& walker : site.actors.walkers) {
        const RoutePose pose = Shuttle(lane, length, distance);
        walker->SetPose(site.ground.OnGround(pose.position),
                        Slerp(walker->Rotation(), LookRotation(pose.heading), TurnRate * delta));
        // Eight quarter steps make one round trip, so a ninth walker would coincide with the
        // first.
        distance += length / 4;
    }
}

void AnimateCourier(const WorldSite& site, const DrivenVan& driving, int school, float progress) {
    const engine::NodeRef& courier = site.actors.courier;
    if (!courier) return;
    courier->SetActive(DeliveryRegions::IsSchool(school));
    // Leaves before `school` is used as an index into the routes.
    if (!courier->ActiveSelf()) return;

    const Polyline& route = WorldMapLayout::Routes()[school];
    const float length = WorldMapLayout::Length(route);
    // Stopping a hair short keeps the van facing home as it arrives.
    const RoutePose pose = Shuttle(route, length, 2 * length * Clamp(progress, 0, 0.999999f));
    driving.GroundVehicle(*courier, pose.position, pose.heading);
}

}  // namespace lumora
