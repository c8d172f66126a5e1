#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "world/WorldMapNavigation.h"

namespace lumora {

class GameController;

/// Directions to one place at a time: plans the way, follows the owner along it and announces the arrival.
class RouteGuidance {
public:
    explicit RouteGuidance(GameController& game) : game_(game) {}

    /// Along the roads to a place of the map. False for an unknown id, and outside an open day.
    bool StartNavigation(std::string_view id);
    /// To a place of the guide's own: in the van in a straight line, on foot through the doors of the buildings on the
    /// way. `title` tells what to do there and `place` names it on arrival.
    void DirectOnboardingTarget(std::string_view id, std::string title, std::string place, Vec3 position);
    void CancelNavigation();
    void UpdateNavigation();

    /// Null while idle.
    const MapLocation* NavigationTarget() const { return target_ ? &*target_ : nullptr; }
    std::span<const Vec3> NavigationRoute() const { return route_.points; }
    bool NavigationUsesRoads() const { return route_.usesRoads; }
    /// Metres left along the route.
    float NavigationDistance() const { return distance_; }
    /// Level and of unit length, from the owner to the next point of the route.
    Vec3 NavigationDirection() const { return direction_; }
    /// Rises with every plan and every cancel.
    int NavigationRevision() const { return revision_; }
    float NavigationArrivalRadius() const;

private:
    void Follow(MapLocation target);
    void PlanNavigation();
    bool Passed(std::size_t step, Vec3 owner) const;
    /// The way onward from the owner while he still follows the way: on foot with no wall before its next point; in
    /// the van, on the road or off it, where it goes straight to the next point or to a spot farther on along the
    /// way. None where he left it.
    std::optional<Polyline> KeptWay(Vec3 owner) const;
    /// Whether the van, off the road, has gone by the next point of the way: the way from it to that point and the way
    /// on from there point back and forth.
    bool GoneBy(Vec3 owner) const;
    /// Whether the van goes straight from one spot to the other as a way off the road is planned for it: round every
    /// lot whole, never through the water, and off the road only where its body fits all along. Every way the van is
    /// sent or kept on off the road is one it goes straight along.
    bool VanGoesStraight(Vec3 from, Vec3 to) const;
    /// The van's way onto the road: as planned where the van goes straight along it; else straight to a spot of the
    /// road along the way that it goes straight to, or by a spot of the open ground round it. Unchanged where it goes
    /// to none.
    Polyline OntoTheRoad(Polyline way) const;
    /// Straight from `from` to the spot of the way, within a reach along it and on the road where `onRoad`, that the
    /// van goes straight to by the shortest way to its end, and on along the way. None where it goes straight to none.
    std::optional<Polyline> Rejoin(Vec3 from, std::span<const Vec3> way, bool onRoad) const;
    /// The van's way ends where the van, driven along it off the road, would first run into something that stays
    /// where it is: at the door of a building that its place stands in, or wherever else it comes no nearer.
    Polyline AsFarAsTheVanGoes(Polyline way) const;
    /// Whether the van, turned that way, stands there clear of all but those who walk and drive by.
    bool VanFits(Vec3 spot, float heading) const;
    /// Whether the van that comes to `end`, the end of its way, is there for the place: the place is a short walk off.
    /// The one test of where the van's arrival counts, for the places of the map and the guide's alike.
    bool VanThereAt(Vec3 end) const;
    /// Where the van is led: the end of its way, where the van is there at it; else the place itself.
    Vec3 VanStop() const;
    /// Whether the owner is there: on foot within the radius of the place, in sight of it and straight ahead; in the
    /// van within its radius of the place or of `stop`, the end of the van's way.
    bool Reached(Vec3 place, Vec3 stop) const;
    /// Withdraws the word of an arrival that is still up once the owner stands where it would not be told.
    void KeepToldArrival();
    /// Where the owner on foot looks from.
    Vec3 Eye() const;
    /// Metres from the owner to the next point and along the rest of the route.
    float Remaining(Vec3 owner) const;
    void Measure(Vec3 owner);

    GameController& game_;
    std::optional<MapLocation> target_;
    PlannedRoute route_;
    std::size_t step_ = 0;  // the next point of the route
    Vec3 plannedFrom_{0};
    bool plannedInVan_ = false;  // how the owner went when the way was planned
    double replanAt_ = 0;        // frame clock
    float distance_ = 0;
    Vec3 direction_{0};
    int revision_ = 0;

    /// An arrival told, while its word may still be up.
    struct Told {
        std::string text;
        Vec3 place;
        Vec3 stop;
    };
    std::optional<Told> told_;
};

}  // namespace lumora
