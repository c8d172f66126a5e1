#include "control/RouteGuidance.h"

#include "ambient/AmbientTraffic.h"
#include "control/GameController.h"
#include "control/OnboardingGuide.h"
#include "engine/physics/Collider.h"
#include "text/PlayerTextMap.h"
#include "ui/GameUI.h"
#include "village/VillageWorld.h"
#include "world/PersonAnimation.h"
#include "world/PositionResolver.h"
#include "world/RoadGraph.h"

namespace lumora {
namespace {

constexpr std::string_view GuideTargetPrefix = "onboarding:";
constexpr float ReplanDistance = 20;  // metres from where the last plan began
constexpr float ReplanSeconds = 1;
constexpr float CornerCutting = 12;  // metres by which a route point may be missed on the way past it
constexpr float VanPassing = 6;      // metres from a route point within which the van has passed it
// A new plan replaces the way being followed only when it is shorter by more than this share and these metres.
constexpr float KeptLonger = 0.1f;
constexpr float KeptSlack = 4;
constexpr float VanWayStep = 0.25f;  // metres between the spots where the van is tried along its way
constexpr float WaterStep = 1;       // metres between the spots of a straight line tried for the water
constexpr float JoinStep = 2;        // metres between the spots of the road tried for where the van joins it
constexpr float JoinReach = 120;     // metres of road along the way within which the van may join it
// The farthest from a place, in a building, that the van's way to it may end for the van to be there at its end: the
// kitchen's stations lie up to 18 m in from where the van stops before the kitchen.
constexpr float VanStopReach = 20;

}  // namespace

bool RouteGuidance::StartNavigation(std::string_view id) {
    if (!game_.Started() || !game_.Sim().ServiceOpen()) return false;
    std::optional<MapLocation> place = WorldMapNavigation::Find(game_.World().Site(), id);
    if (!place) return false;
    Follow(std::move(*place));
    return true;
}

void RouteGuidance::DirectOnboardingTarget(std::string_view id, std::string title, std::string place, Vec3 position) {
    Follow({.id = fmt::format("{}{}", GuideTargetPrefix, id),
            .title = std::move(title),
            .label = std::move(place),
            .position = position});
}

void RouteGuidance::Follow(MapLocation target) {
    target_ = std::move(target);
    route_ = {};
    PlanNavigation();
    UpdateNavigation();
    game_.Play(GameSound::Navigation);
    game_.UI().Refresh();
}

void RouteGuidance::CancelNavigation() {
    target_.reset();
    route_ = {};
    step_ = 0;
    distance_ = 0;
    direction_ = Vec3(0);
    ++revision_;
}

void RouteGuidance::PlanNavigation() {
    const bool sameTravel = !route_.points.empty() && plannedInVan_ == game_.InVehicle();
    plannedFrom_ = game_.World().Player().Position();
    plannedInVan_ = game_.InVehicle();
    const WorldSite& site = game_.World().Site();
    const bool onFoot = !plannedInVan_;
    PlannedRoute fresh;
    if (!target_->id.starts_with(GuideTargetPrefix)) {
        fresh =
            WorldMapNavigation::Route(site, plannedFrom_, *target_,
                                      onFoot ? WorldMapNavigation::Travel::OnFoot : WorldMapNavigation::Travel::ByVan);
    } else if (onFoot) {
        fresh = {WorldMapNavigation::WalkingWay(site, plannedFrom_, target_->position)};
    } else {
        fresh = {{plannedFrom_, target_->position}};
    }
    if (!onFoot) {
        fresh.points = AsFarAsTheVanGoes(OntoTheRoad(std::move(fresh.points)));
        // A van whose way straight at a place near by stops short of it, against a house or a fence between, or at
        // once where it stands, is not there at its end: it goes round by the roads to the place's entrance, where it
        // gets near enough, as from farther off.
        if (!fresh.usesRoads && !VanThereAt(fresh.points.back())) {
            PlannedRoute roads =
                WorldMapNavigation::RouteByRoads(site, plannedFrom_, *target_, WorldMapNavigation::Travel::ByVan);
            roads.points = AsFarAsTheVanGoes(OntoTheRoad(std::move(roads.points)));
            if (VanThereAt(roads.points.back())) fresh = std::move(roads);
        }
    }
    // The way being followed is kept while the owner is on it and it is not clearly longer than the new one, so that
    // the distance shown grows only where he leaves it. Between two ways of about one length, as round either side of
    // a building or through either of two doors, a walker would otherwise be sent to and fro at every plan; and a new
    // plan for the van starts its road leg at the nearest road, which after a corner taken wide can be the road behind.
    // A way kept is kept from where the owner stands, so that the way drawn leads from him to the point the arrow
    // shows, as a new one does.
    std::optional<Polyline> kept;
    if (sameTravel && step_ < route_.points.size()) kept = KeptWay(plannedFrom_);
    const bool keep =
        kept && WorldMapLayout::Length(*kept) <= WorldMapLayout::Length(fresh.points) * (1 + KeptLonger) + KeptSlack;
    route_.points = keep ? std::move(*kept) : std::move(fresh.points);
    if (!keep) route_.usesRoads = fresh.usesRoads;
    step_ = route_.points.size() > 1 ? 1 : 0;
    replanAt_ = game_.Time().elapsed + ReplanSeconds;
    ++revision_;
}

std::optional<Polyline> RouteGuidance::KeptWay(Vec3 owner) const {
    const std::span<const Vec3> points = route_.points;
    const Vec3 next = points[step_];
    Polyline ahead{owner};
    const auto onward = [&](std::size_t from) {
        for (std::size_t i = from; i < points.size(); ++i) AppendWaypoint(ahead, points[i]);
        return ahead;
    };
    if (!plannedInVan_) {
        if (!WorldMapNavigation::NoWallBetween(game_.World().Site(), owner, next)) return std::nullopt;
        return onward(step_);
    }
    // A new plan starts its road leg at the nearest road, which can be the road behind, while the van heads for the
    // point shown, on the road or across the open ground: it keeps that while it still goes straight there and has
    // not gone by it. Else, as after a corner taken wide or along the verge past the point, it goes on straight to the
    // spot of the way farther on that it joins by the shortest way, from the spot of the leg it drives nearest to; a
    // point gone by is still kept where the van joins the way nowhere farther on.
    const bool straight = VanGoesStraight(owner, next);
    if (straight && !GoneBy(owner)) return onward(step_);
    const Vec3 last = points[step_ > 0 ? step_ - 1 : 0];
    Polyline along{FromXZ(ClosestPointOnSegment(XZ(owner), XZ(last), XZ(next)), next.y)};
    for (std::size_t i = step_; i < points.size(); ++i) AppendWaypoint(along, points[i]);
    if (std::optional<Polyline> joined = Rejoin(owner, along, false)) return joined;
    if (straight) return onward(step_);
    return std::nullopt;
}

float RouteGuidance::NavigationArrivalRadius() const {
    return game_.InVehicle() ? 8 : 4;
}

void RouteGuidance::UpdateNavigation() {
    KeepToldArrival();
    if (!target_ || !game_.Started()) return;
    const Vec3 owner = game_.World().Player().Position();
    const WorldSite& site = game_.World().Site();
    const bool there = !game_.InVehicle() || game_.Guide().VanThereFor(target_->id);
    if (there && Reached(target_->position, VanStop())) {
        // A guide's place is named apart from its title, which tells what to do there.
        const bool guides = target_->id.starts_with(GuideTargetPrefix);
        Told told{PlayerText::MapCopy::Arrived(guides ? target_->label : target_->title), target_->position, VanStop()};
        CancelNavigation();
        game_.UI().Toast(told.text);
        told_ = std::move(told);
        return game_.Play(GameSound::Success);
    }
    // The way is planned anew when the owner has gone far from where it began, or on foot has a wall between him and
    // its next point. What stands in the open, the van too, he walks round.
    const bool lost = !game_.InVehicle() && step_ < route_.points.size() &&
                      !WorldMapNavigation::NoWallBetween(site, owner, route_.points[step_]);
    const bool strayed = FlatDistance(owner, plannedFrom_) >= ReplanDistance || lost;
    // A way planned on foot is none for the van, nor the van's for a walker: getting in or out plans it at once.
    const bool boarded = plannedInVan_ != game_.InVehicle();
    if (boarded || (game_.Time().elapsed >= replanAt_ && strayed)) PlanNavigation();
    while (step_ + 1 < route_.points.size() && Passed(step_, owner)) ++step_;
    Measure(owner);
}

bool RouteGuidance::GoneBy(Vec3 owner) const {
    // Off the road the van passes a point of the road without coming near enough for it to count: the spot of the road
    // abreast of where a plan began, as the van drives on along the verge, or a corner it cuts on the lawn inside. It
    // would be sent back to it and then on again the way it was going, beside which it already drives: past where the
    // point would have counted and no farther from the way than a corner may be missed by. On the road it comes near
    // every point.
    if (step_ + 1 >= route_.points.size() || game_.World().OnDriveableRoad(owner, 0)) return false;
    const Vec3 next = route_.points[step_], after = route_.points[step_ + 1];
    const Vec2 beside = ClosestPointOnSegment(XZ(owner), XZ(next), XZ(after));
    return Length(beside - XZ(next)) > VanPassing && Length(XZ(owner) - beside) <= CornerCutting;
}

bool RouteGuidance::VanGoesStraight(Vec3 from, Vec3 to) const {
    const VillageWorld& world = game_.World();
    if (!WorldMapNavigation::ClearOfLots(world.Site(), from, to)) return false;
    const float length = FlatDistance(from, to);
    for (float along = 0; along < length; along += WaterStep) {
        if (!world.Positions().OnFirmGround(Lerp(from, to, along / length))) return false;
    }
    // Off the road the van's body is tried all along, turned along the line: what stands outside a lot, its fence, a
    // garden bed, a tree of its yard, stops the van as much as the lot's house does. Within a van's length of where
    // it sets off the van may still be turning into the line.
    const float vanLength = 2 * world.Positions().VehicleBodyBox(from, 0).half.z, heading = YawOf(to - from);
    for (float along = vanLength; along < length; along += VanWayStep) {
        const Vec3 spot = Lerp(from, to, along / length);
        if (!world.OnDriveableRoad(spot, 0) && !VanFits(spot, heading)) return false;
    }
    return true;
}

std::optional<Polyline> RouteGuidance::Rejoin(Vec3 from, std::span<const Vec3> way, bool onRoad) const {
    const VillageWorld& world = game_.World();
    struct Join {
        Vec3 spot;
        std::size_t leg;
        float length;  // from `from` by the spot to the end of the way
    };
    std::vector<Join> joins;
    float rest = WorldMapLayout::Length(way), before = 0;
    for (std::size_t leg = 0; leg + 1 < way.size() && before < JoinReach; ++leg) {
        const float length = FlatDistance(way[leg], way[leg + 1]);
        for (float along = 0; along < length && before + along < JoinReach; along += JoinStep) {
            const Vec3 spot = Lerp(way[leg], way[leg + 1], along / length);
            if (!onRoad || world.OnDriveableRoad(spot, 0)) {
                joins.push_back({spot, leg, FlatDistance(from, spot) + rest - before - along});
            }
        }
        before += length;
    }
    std::ranges::stable_sort(joins, {}, &Join::length);
    for (const Join& join : joins) {
        if (!VanGoesStraight(from, join.spot)) continue;
        Polyline joined{from};
        AppendWaypoint(joined, join.spot);
        for (std::size_t i = join.leg + 1; i < way.size(); ++i) AppendWaypoint(joined, way[i]);
        return joined;
    }
    return std::nullopt;
}

Polyline RouteGuidance::OntoTheRoad(Polyline way) const {
    const VillageWorld& world = game_.World();
    std::size_t road = 0;
    while (road < way.size() && !world.OnDriveableRoad(way[road], 0)) ++road;
    if (road == 0 || road == way.size()) return way;
    bool goes = true;
    for (std::size_t leg = 1; leg <= road && goes; ++leg) goes = VanGoesStraight(way[leg - 1], way[leg]);
    if (goes) return way;
    const Vec3 origin = way.front();
    const std::span<const Vec3> roads = std::span(way).subspan(road);
    if (std::optional<Polyline> straight = Rejoin(origin, roads, true)) return std::move(*straight);
    // Else by a spot of the open ground round the van that it goes straight to: of the nearest ring of them from
    // which it goes on straight to the road, the one of the shortest way.
    for (const float radius : {8.f, 16.f, 24.f}) {
        std::optional<Polyline> best;
        for (int turn = 0; turn < 16; ++turn) {
            const Vec3 aside = world.Site().ground.OnGround(origin + Yaw(22.5f * turn) * Axis::Forward * radius, 0);
            if (!world.OnDriveableRoad(aside, 0) && !VanFits(aside, YawOf(aside - origin))) continue;
            if (!VanGoesStraight(origin, aside)) continue;
            std::optional<Polyline> onward = Rejoin(aside, roads, true);
            if (!onward) continue;
            onward->insert(onward->begin(), origin);
            if (!best || WorldMapLayout::Length(*onward) < WorldMapLayout::Length(*best)) best = std::move(onward);
        }
        if (best) return std::move(*best);
    }
    return way;
}

Polyline RouteGuidance::AsFarAsTheVanGoes(Polyline way) const {
    const VillageWorld& world = game_.World();
    // From where the way leaves the road, or from where the van stands when it follows no road.
    std::size_t from = way.size();
    while (from > 0 && !world.OnDriveableRoad(way[from - 1], 0)) --from;
    from = from > 0 ? from - 1 : 0;
    const float vanLength = 2 * world.Positions().VehicleBodyBox(way[from], 0).half.z;
    std::optional<Vec3> clear;
    for (std::size_t leg = from; leg + 1 < way.size(); ++leg) {
        const Vec3 a = way[leg], b = way[leg + 1];
        const float length = FlatDistance(a, b), heading = YawOf(b - a);
        for (float along = 0; along < length; along += VanWayStep) {
            const Vec3 spot = Lerp(a, b, along / length);
            if (!VanFits(spot, heading)) {
                // Within a van's length of where it leaves the road, or of where it stands, the van may still be
                // turning into the way; farther on, where it never stood clear, nothing tells how far it gets.
                if (!clear && FlatDistance(spot, way[from]) <= vanLength) continue;
                if (!clear) return way;
                way.resize(leg + 1);
                AppendWaypoint(way, *clear);
                return way;
            }
            clear = spot;
        }
    }
    return way;
}

bool RouteGuidance::VanFits(Vec3 spot, float heading) const {
    const VillageWorld& world = game_.World();
    const AmbientTraffic* traffic = world.Traffic();
    return world.Positions().VehicleHeadingClear(spot, heading, [&](const engine::Collider& collider) {
        return collider.Owner().GetAbove<PersonAnimation>() ||
               (traffic && std::ranges::any_of(traffic->Vehicles(), [&](const AmbientTrafficVehicle& car) {
                    return car.Collider.Get() == &collider;
                }));
    });
}

bool RouteGuidance::Reached(Vec3 place, Vec3 stop) const {
    // On foot a place is reached only in sight and straight ahead: where the owner is told that he is there, a few
    // steps at it bring him to it, not round a table or a door. The van is there within its radius of the place, or
    // of the end of its way where the place stands farther in than any van goes: in a building, behind a lamp post or
    // crates.
    const Vec3 owner = game_.World().Player().Position();
    const WorldSite& site = game_.World().Site();
    const float radius = NavigationArrivalRadius();
    if (game_.InVehicle()) return std::min(FlatDistance(owner, place), FlatDistance(owner, stop)) <= radius;
    return WorldMapNavigation::Arrived(site, Eye(), place, radius) &&
           WorldMapNavigation::WalksStraightTo(site, owner, place);
}

void RouteGuidance::KeepToldArrival() {
    // The word that the owner is there holds where he is told it, and stays up only while it would be told again: it
    // goes once he walks on, out of the place's radius or where a walk straight at it no longer gets there, as into a
    // building whose glass front stands between.
    if (!told_) return;
    if (game_.UI().Notices().Current() != told_->text) return told_.reset();
    if (!game_.Started() || Reached(told_->place, told_->stop)) return;
    game_.UI().Withdraw(told_->text);
    told_.reset();
}

bool RouteGuidance::VanThereAt(Vec3 end) const {
    return FlatDistance(end, target_->position) <= VanStopReach;
}

Vec3 RouteGuidance::VanStop() const {
    if (route_.points.empty()) return target_->position;
    // Where the way ends farther off, as where a way straight at a station ends at once against the far side of the
    // kitchen, or one at the cooperative's counter from behind it against a house between, the van is there only at the
    // place.
    const Vec3 end = route_.points.back();
    return VanThereAt(end) ? end : target_->position;
}

bool RouteGuidance::Passed(std::size_t step, Vec3 owner) const {
    // On foot, a point is never left for one behind a wall.
    if (!game_.InVehicle() &&
        !WorldMapNavigation::NoWallBetween(game_.World().Site(), owner, route_.points[step + 1])) {
        return false;
    }
    const Vec3 point = route_.points[step];
    const float distance = FlatDistance(owner, point);
    if (distance <= (game_.InVehicle() ? VanPassing : 2.5f)) return true;
    const Vec3 approach = point - route_.points[step > 0 ? step - 1 : 0];
    return distance <= CornerCutting && Dot(XZ(owner - point), XZ(approach)) >= 0;
}

Vec3 RouteGuidance::Eye() const {
    const VillageWorld& world = game_.World();
    return world.Player().Position() + Axis::Up * world.PlayerEyeHeight();
}

float RouteGuidance::Remaining(Vec3 owner) const {
    const auto& points = route_.points;
    float distance = FlatDistance(owner, points.empty() ? target_->position : points[step_]);
    for (std::size_t i = step_ + 1; i < points.size(); ++i) distance += FlatDistance(points[i - 1], points[i]);
    return distance;
}

void RouteGuidance::Measure(Vec3 owner) {
    const Vec3 next = route_.points.empty() ? target_->position : route_.points[step_];
    direction_ = Normalized(Flat(next - owner));
    distance_ = Remaining(owner);
}

}  // namespace lumora
