#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "region/WorldMapLayout.h"

namespace lumora {

struct WorldSite;

/// A named place on the maps, and a target of route guidance.
struct MapLocation {
    std::string id;
    std::string title;
    std::string label;  ///< The short name on its map marker.
    std::string description;
    Vec3 position{0};
    int requiredLevel = 1;
    int schoolIndex = -1;  ///< -1 for a place that is no school.
    int townLevel = 1;     ///< Of the town whose centre is nearest.
};

struct PlannedRoute {
    Polyline points;  ///< From the origin to the destination.
    bool usesRoads = false;
};

namespace WorldMapNavigation {

/// The kitchen, then those of cooperative, warehouse, office, security post and schools that have their interaction
/// point. Built anew on every call.
std::vector<MapLocation> Locations(const WorldSite& world);
std::optional<MapLocation> Find(const WorldSite& world, std::string_view id);

enum class Travel { OnFoot, ByVan };

/// Out of the kitchen by its doors, along the roads, and in through the destination's entrance. A straight line when
/// the destination is close or the roads are of no use. On foot, the store near the kitchen is reached by the kitchen's
/// own plan of walls and doorways, which no van can follow.
PlannedRoute Route(const WorldSite& world, Vec3 origin, const MapLocation& destination, Travel travel = Travel::OnFoot);
/// The way `Route` takes where the destination is not close: out of the kitchen, along the roads and in through the
/// destination's entrance, however near it is. A straight line where the roads are of no use.
PlannedRoute RouteByRoads(const WorldSite& world, Vec3 origin, const MapLocation& destination, Travel travel);

/// On foot from one point to another, both included: straight while no wall of a building stands between, else
/// through the doorways of every building that the straight line would pass into.
Polyline WalkingWay(const WorldSite& world, Vec3 origin, Vec3 target);
/// Whether one walks straight from one point to the other without passing through a wall of the buildings whose plan
/// is kept: a leg of the way on foot holds while this does. Things that stand in the open are walked round.
bool NoWallBetween(const WorldSite& world, Vec3 from, Vec3 to);
/// Whether the van drives straight from one point to the other without passing through a lot: off the road it goes
/// round every lot whole, as no van passes through a door. A lot that either point stands in is not gone round.
bool ClearOfLots(const WorldSite& world, Vec3 from, Vec3 to);
/// Whether the owner, whose eye is at `eye`, sees a target standing at `target`: nothing the eye keeps out of stands
/// between, down to knee height over the target; walls, the van and every other solid body alike. What stands lower
/// the eye looks over, and so over the floor or the terrace that the target lies on.
bool InSight(const WorldSite& world, Vec3 eye, Vec3 target);
/// Whether the owner, standing at `feet`, walks straight to `target`: nothing that stops him stands between, over the
/// kerbs and steps he takes, but what holds the target itself (a table whose middle it is, the van) and passers-by, who
/// step aside. A table or an open door between is walked round, which the word that he is there would not tell.
bool WalksStraightTo(const WorldSite& world, Vec3 feet, Vec3 target);
/// A target is reached where it is within `radius`, and in sight of the owner's eye.
bool Arrived(const WorldSite& world, Vec3 eye, Vec3 target, float radius);

/// The village centre for level 1, else the school of that level's district.
Vec3 TownCenter(int level);
/// The level, 1 to 4, whose town centre is nearest; the lower one wins a tie.
int TownLevel(Vec3 position);

inline float HorizontalDistance(Vec3 a, Vec3 b) {
    return FlatDistance(a, b);
}

}  // namespace WorldMapNavigation
}  // namespace lumora
