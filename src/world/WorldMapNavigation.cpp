#include "world/WorldMapNavigation.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/Reach.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "region/DeliveryRegions.h"
#include "region/FacilityLayout.h"
#include "text/PlayerTextWorld.h"
#include "world/PersonAnimation.h"
#include "world/RoadGraph.h"
#include "world/Sight.h"
#include "world/WorldSite.h"

namespace lumora::WorldMapNavigation {
namespace {

using FacilityLayout::ReceivingEntry;
using FacilityLayout::RuloEntry;
namespace WorldCopy = PlayerText::WorldCopy;

constexpr float DirectWalkDistance = 35;
constexpr float WallReach = 0.5f;  ///< Nearer a wall's middle line than this, a walker stands in a doorway of it.
constexpr float CorridorX = RuloEntry.x;  ///< The corridor runs north from the kitchen's front door.
constexpr float HallZ = 22.4f;            ///< The hall runs east from the corridor, behind the office.

Polyline OnKitchenFloor(std::initializer_list<Vec2> points) {
    Polyline line;
    for (const Vec2 point : points) line.push_back(FromXZ(point, FacilityLayout::RuloFloorY));
    return line;
}

/// The way from any room of the kitchen to its corridor.
Polyline RoomExit(float x, float z) {
    const bool middleRow = z >= 12 && z < 21.2f;
    if (x > -4.3f && middleRow) {
        Polyline way = OnKitchenFloor({{-1.4f, 18.4f}, {-1.4f, HallZ}, {CorridorX, HallZ}});
        const Polyline aroundDesk = OnKitchenFloor({{1.05f, std::max(z, 14.3f)}, {1.05f, 18.4f}});
        if (z < 18.4f) way.insert(way.begin(), aroundDesk.begin(), aroundDesk.end());
        return way;
    }
    if (x > -10.8f) {
        if (z >= 24) return OnKitchenFloor({{-5.6f, std::min(z, 26.f)}, {-5.6f, HallZ}, {CorridorX, HallZ}});
        if (z < 12) return OnKitchenFloor({{-9.8f, z}, {-9.8f, 7.8f}, {CorridorX, 7.8f}});
        if (middleRow) return OnKitchenFloor({{-9.9f, z}, {-9.9f, 14}, {CorridorX, 14}});
    }
    if (x < -10.8f && z >= 27.3f) return OnKitchenFloor({{CorridorX, std::min(z, 29.f)}, {CorridorX, 26}});
    if (x < -15) {
        if (z < 11.8f) return OnKitchenFloor({{x, 8}, {-15.6f, 8}, {-15.6f, 8.6f}, {CorridorX, 8.6f}});
        if (z < 24) return OnKitchenFloor({{-21, z}, {-21, 14.5f}, {CorridorX, 14.5f}});
        return OnKitchenFloor({{x, ReceivingEntry.z}, {CorridorX, ReceivingEntry.z}});
    }
    return OnKitchenFloor({{CorridorX, z}});
}

const SettlementPlot* LotOf(const BuildingPlots& plots, const MapLocation& place) {
    if (place.id == "shop") return plots.FindFacility(WorldCopy::KopdesSign);
    if (place.id == "security") return plots.FindFacility(WorldCopy::SecuritySign);
    if (DeliveryRegions::IsSchool(place.schoolIndex)) {
        return plots.FindFacility(WorldCopy::SchoolNames[place.schoolIndex]);
    }
    return nullptr;
}

/// A parcel is carried by the kitchen's own plan. From near the kitchen: the shortest way round it and through its
/// doors. From inside: straight when the store is in sight, else out of the room as from any other, until a door
/// that the store is seen through is in sight. None beyond the kitchen's grounds, from within another building, or
/// without the kitchen's plan: the roads lead there.
std::optional<Polyline> CarriedWay(const WorldSite& world, Vec3 origin, Vec3 store, bool inside) {
    const FloorPlan& plan = world.kitchenPlan;
    if (plan.Empty()) return std::nullopt;
    if (inside) {
        Polyline way{origin};
        const Polyline exit = RoomExit(origin.x, origin.z);
        for (std::size_t step = 0;; ++step) {
            if (std::optional<Polyline> rest = plan.ThroughOneDoor(way.back(), store)) {
                for (const Vec3 point : *rest) AppendWaypoint(way, point);
                return way;
            }
            if (step == exit.size()) return std::nullopt;
            AppendWaypoint(way, exit[step]);
        }
    }
    const DressingFootprint grounds = plan.Outline();
    if (DressingDistance(grounds, origin) > DirectWalkDistance) return std::nullopt;
    std::vector<DressingFootprint> around;
    for (const SettlementPlot& lot : world.plots.All()) {
        const DressingFootprint outline = lot.Outline();
        if (DressingOverlap(outline, grounds, 0) || !DressingOverlap(outline, grounds, 2 * DirectWalkDistance)) {
            continue;
        }
        if (DressingDistance(outline, origin) <= 0) return std::nullopt;
        around.push_back(outline);
    }
    std::optional<Polyline> way = plan.Way(origin, store, around);
    if (way) way->insert(way->begin(), origin);
    return way;
}

/// On foot the roads lead to the store only until the kitchen's own way takes over: from the first spot along them,
/// a metre at a time, that it leads from. Else the route stays as it is.
void TakeCarriedWay(const WorldSite& world, PlannedRoute& route, Vec3 store) {
    for (std::size_t leg = 1; leg < route.points.size(); ++leg) {
        const Vec3 from = route.points[leg - 1], to = route.points[leg];
        const float length = FlatDistance(from, to);
        for (float along = 1; along < length + 1; ++along) {
            const Vec3 spot = Lerp(from, to, std::min(along / length, 1.f));
            if (std::optional<Polyline> carried = CarriedWay(world, spot, store, false)) {
                route.points.resize(leg);
                route.usesRoads = leg > 1;
                for (const Vec3 point : *carried) AppendWaypoint(route.points, point);
                return;
            }
        }
    }
}

/// The waypoints between the road, or the kitchen's corridor, and the destination itself.
Polyline Approach(const BuildingPlots& plots, const MapLocation& destination, bool fromInside) {
    if (destination.id == "warehouse") {
        if (fromInside) return OnKitchenFloor({{CorridorX, ReceivingEntry.z}});
        return {ReceivingEntry + Vec3(-2, 0, 0), ReceivingEntry};
    }
    if (destination.id == "office") {
        Polyline way = OnKitchenFloor(
            {{CorridorX, HallZ}, {-1.4f, HallZ}, {-1.4f, 21.2f}, {-1.4f, 18.4f}, {1.05f, 18.4f}, {1.05f, 14.3f}});
        if (!fromInside) way.insert(way.begin(), RuloEntry);
        return way;
    }
    const SettlementPlot* lot = LotOf(plots, destination);
    if (!lot) return {};
    if (FlatDistance(destination.position, lot->roadEntry) <= 3) return {lot->roadEntry};
    return {lot->roadEntry, lot->entrance};
}

const RoadGraph& Roads() {
    static const RoadGraph graph(WorldMapLayout::AllRoadPaths());
    return graph;
}

/// The buildings whose walls the village keeps, as they were built.
std::array<const FloorPlan*, 2> Plans(const WorldSite& world) {
    return {&world.kitchenPlan, &world.cooperativePlan};
}

/// The outlines of the lots within `reach` of `point`, each seen from above; with `planned` false, not those of the
/// buildings whose plan is kept.
std::vector<DressingFootprint> LotsNear(const WorldSite& world, Vec3 point, float reach, bool planned) {
    std::vector<DressingFootprint> lots;
    for (const SettlementPlot& lot : world.plots.All()) {
        const DressingFootprint outline = lot.Outline();
        const bool isPlanned = std::ranges::any_of(Plans(world), [&](const FloorPlan* plan) {
            return !plan->Empty() && DressingOverlap(outline, plan->Outline(), 0);
        });
        if ((planned || !isPlanned) && DressingDistance(outline, point) <= reach) lots.push_back(outline);
    }
    return lots;
}

/// Whether the straight line from one point to the other runs through the lot, neither of them standing in it.
bool Through(const DressingFootprint& lot, Vec3 a, Vec3 b) {
    return DressingDistance(lot, a) > 0 && DressingDistance(lot, b) > 0 &&
           FootprintSegmentDistanceSquared(lot, a, b) <= 0;
}

/// The way with every leg that runs through a wall of `plans` replaced by the way through their doors, and every leg
/// that runs through one of `around` by the way round it. A lot that either end of a leg stands in is not gone round.
Polyline Detour(Polyline way, std::span<const FloorPlan* const> plans, std::span<const DressingFootprint> around) {
    const auto clear = [&](const FloorPlan& plan, Vec3 a, Vec3 b) {
        return plan.InSight(a, b) &&
               std::ranges::none_of(around, [&](const DressingFootprint& outline) { return Through(outline, a, b); });
    };
    // Each building in turn replaces the legs that pass through its walls by its own way round and through its doors,
    // until no leg passes through any: the way round one building may lead through another.
    static const FloorPlan open;
    std::vector<const FloorPlan*> each(plans.begin(), plans.end());
    each.push_back(&open);
    for (int pass = 0, changed = 1; changed && pass < 4; ++pass) {
        changed = 0;
        for (const FloorPlan* plan : each) {
            Polyline through{way.front()};
            for (std::size_t leg = 1; leg < way.size(); ++leg) {
                const std::optional<Polyline> round =
                    clear(*plan, way[leg - 1], way[leg]) ? std::nullopt : plan->Way(way[leg - 1], way[leg], around);
                if (round) {
                    for (const Vec3 point : *round) AppendWaypoint(through, point);
                    ++changed;
                } else {
                    AppendWaypoint(through, way[leg]);
                }
            }
            way = std::move(through);
        }
    }
    return way;
}

/// From where the owner stands to the first point of a road, round what stands between: on foot as `WalkingWay`
/// goes, in the van round every lot whole, since no van passes through a door.
Polyline ToTheRoad(const WorldSite& world, Vec3 origin, Vec3 road, Travel travel) {
    if (travel == Travel::OnFoot) return WalkingWay(world, origin, road);
    return Detour({origin, road}, {}, LotsNear(world, origin, FlatDistance(origin, road) + DirectWalkDistance, true));
}

bool InKitchen(Vec3 point) {
    return DressingOverlap({.center = point}, KitchenFootprint(), 0);
}

/// The places in the kitchen, to which its own ways lead.
bool KitchenBound(const MapLocation& place) {
    return place.id == "rulo" || place.id == "office" || place.id == "warehouse";
}

}  // namespace

Polyline WalkingWay(const WorldSite& world, Vec3 origin, Vec3 target) {
    // A room of the kitchen is left as for any other destination, round what stands in it, until a door that the
    // target is seen through is in sight. Who stands in a doorway of its outer walls is in none of its rooms.
    Polyline way{origin};
    const DressingFootprint rooms = KitchenFootprint().Grown(-WallReach);
    if (DressingOverlap({.center = origin}, rooms, 0) && !NoWallBetween(world, origin, target)) {
        Polyline exit = RoomExit(origin.x, origin.z);
        exit.push_back(RuloEntry);
        for (const Vec3 point : exit) {
            if (way.size() > 1 && world.kitchenPlan.ThroughOneDoor(way.back(), target)) break;
            AppendWaypoint(way, point);
        }
    }
    AppendWaypoint(way, target);
    // The buildings of which no plan is kept are gone round whole.
    const float reach = FlatDistance(origin, target) + DirectWalkDistance;
    return Detour(std::move(way), Plans(world), LotsNear(world, origin, reach, false));
}

bool NoWallBetween(const WorldSite& world, Vec3 from, Vec3 to) {
    return std::ranges::all_of(Plans(world), [&](const FloorPlan* plan) { return plan->InSight(from, to); });
}

bool ClearOfLots(const WorldSite& world, Vec3 from, Vec3 to) {
    return std::ranges::none_of(world.plots.All(),
                                [&](const SettlementPlot& lot) { return Through(lot.Outline(), from, to); });
}

bool InSight(const WorldSite& world, Vec3 eye, Vec3 target) {
    return Sees(world, eye, target + Axis::Up * reach::KneeHeight);
}

bool WalksStraightTo(const WorldSite& world, Vec3 feet, Vec3 target) {
    // The owner's girth, a little less so that a wall he leans on does not count, over what he steps up on.
    constexpr float Girth = 0.3f;
    constexpr float Over = reach::KneeHeight + Girth;
    const engine::Physics& physics = world.kit.Root().GetScene().System<engine::Physics>();
    const Vec3 to = target + Axis::Up * Over;
    // What stands on the target's spot up to that height holds it: a table on whose middle it lies, the van. Clear of
    // the floor under it, which may belong to the building whose walls are to count.
    std::array<engine::Collider*, 16> found;
    const std::size_t holding = physics.OverlapCapsule(target + Axis::Up * 0.05f, to, 0.05f, found);
    if (holding == found.size()) return false;
    const auto holders = std::span(found).first(holding);
    std::array<engine::Hit, 64> hits;
    return physics.WayClear(feet + Axis::Up * Over, to, Girth, hits, [&](const engine::Hit& hit) {
        const engine::Node& node = hit.collider->Owner();
        return node.IsUnder(*world.actors.player) || node.GetAbove<PersonAnimation>() ||
               std::ranges::any_of(holders,
                                   [&](const engine::Collider* holder) { return node.IsUnder(holder->Owner()); });
    });
}

bool Arrived(const WorldSite& world, Vec3 eye, Vec3 target, float radius) {
    return FlatDistance(eye, target) <= radius && InSight(world, eye, target);
}

std::vector<MapLocation> Locations(const WorldSite& world) {
    std::vector<MapLocation> places{{"rulo", "RULO Sukarasa", "RULO",
                                     "Dapur utama, penerimaan bahan, pengemasan, dan kantor pengelola.", RuloEntry}};
    const auto add = [&](const std::string& id, const char* title, const char* label, int school = -1) {
        const InteractionPoint* point = world.points.Find(id);
        if (!point) return;
        places.push_back({id, title, label, point->subtitle, point->position, point->requiredLevel, school,
                          TownLevel(point->position)});
    };
    add("shop", "Kopdes Merah Putih", "Kopdes");
    add("warehouse", "Gudang RULO", "Gudang");
    add("office", "Kantor RULO", "Kantor");
    add("security", "Pos Keamanan", "Keamanan");
    for (int school = 0; school < DeliveryRegions::SchoolCount; ++school) {
        add(fmt::format("school{}", school), WorldCopy::SchoolNames[school], WorldCopy::SchoolNames[school], school);
    }
    return places;
}

std::optional<MapLocation> Find(const WorldSite& world, std::string_view id) {
    for (MapLocation& place : Locations(world)) {
        if (place.id == id) return std::move(place);
    }
    return std::nullopt;
}

PlannedRoute Route(const WorldSite& world, Vec3 origin, const MapLocation& destination, Travel travel) {
    if (!InKitchen(origin) && !KitchenBound(destination) &&
        FlatDistance(origin, destination.position) <= DirectWalkDistance) {
        return {ToTheRoad(world, origin, destination.position, travel)};
    }
    return RouteByRoads(world, origin, destination, travel);
}

PlannedRoute RouteByRoads(const WorldSite& world, Vec3 origin, const MapLocation& destination, Travel travel) {
    const bool inside = InKitchen(origin);
    const bool kitchenBound = KitchenBound(destination);
    const auto straight = [&] { return PlannedRoute{ToTheRoad(world, origin, destination.position, travel)}; };
    if (destination.id == "warehouse" && travel == Travel::OnFoot) {
        if (std::optional<Polyline> carried = CarriedWay(world, origin, destination.position, inside)) {
            return {std::move(*carried)};
        }
    }

    PlannedRoute route{{origin}};
    const auto follow = [&route](const Polyline& leg) {
        for (const Vec3 point : leg) AppendWaypoint(route.points, point);
    };
    // Within the kitchen the corridor leads to its other rooms, and only the way out passes the front door.
    if (inside) {
        follow(RoomExit(origin.x, origin.z));
        if (!kitchenBound || destination.id == "rulo") follow({RuloEntry});
    }
    Polyline approach = Approach(world.plots, destination, inside);
    approach.push_back(destination.position);
    if (!inside || !kitchenBound) {
        const Polyline roads = Roads().Path(route.points.back(), approach.front());
        if (roads.empty()) return straight();
        // Where the owner stands off the road, the way there goes round the buildings between.
        if (!inside) route.points = ToTheRoad(world, origin, roads.front(), travel);
        follow(roads);
        route.usesRoads = true;
    }
    follow(approach);
    if (destination.id == "warehouse" && travel == Travel::OnFoot) TakeCarriedWay(world, route, destination.position);
    return route;
}

Vec3 TownCenter(int level) {
    return level < 2 ? Vec3(0) : WorldMapLayout::RegionalSchool(std::min(level, DeliveryRegions::MaxLevel));
}

int TownLevel(Vec3 position) {
    return std::ranges::min({1, 2, 3, 4}, {}, [&](int level) { return FlatDistance(position, TownCenter(level)); });
}

}  // namespace lumora::WorldMapNavigation
