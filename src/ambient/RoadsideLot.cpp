/*
 * Turns a spot along a road into a lot and serves it until it is checked. ProposeLot only computes
 * a candidate; OpenLot then creates its node in the world and records the plot, whose `structure`
 * PlaceLotModel needs as the parent of its models. AccessPath gives the points of the way from
 * door to kerb, while LotUsable and DescribeLot judge and report a plot.
 */
#include "ambient/RoadsideLot.h"

#include <fmt/format.h>

#include "core/Numbers.h"
#include "engine/physics/Collider.h"
#include "world/Placement.h"
#include "world/WorldSite.h"

namespace lumora {

LotCandidate ProposeLot(const StreetNetwork& streets, const RoadsideSpot& spot, Vec2 size, float setback) {
    Vec3 tangent;
    const Vec3 road = WorldMapLayout::Along(spot.path, spot.distance, &tangent);
    // With a half width of 3, a lot 10 deep and a setback of 4, the middle lies 3 + 5 + 4 = 12
    // from the road.
    const float reach = streets.NearestStreet(road).halfWidth + size.y / 2 + setback;
    const Vec3 center = road + Normalized(RightOf(tangent)) * (spot.side * reach);
    // Asked again from the lot's middle, since near a bend or crossing another street may be
    // closer than the one started from; the lot is turned by this answer.
    const StreetPoint street = streets.NearestStreet(center);
    return {{center, LookRotation(Flat(center - street.point)), size}, street};
}

const SettlementPlot& OpenLot(WorldSite& site, const LotCandidate& lot, std::string_view prefix, std::string name) {
    const Vec3 center = site.ground.OnGround(lot.outline.center, 0.025f);
    engine::Node& root = site.kit.Chunk(center).CreateChild(std::string(prefix) + name);
    root.SetPose(center, lot.outline.rotation);
    return site.plots.Add({.name = std::move(name),
                           .center = center,
                           .entrance = WithY(lot.Entrance(), center.y),
                           .roadEntry = site.ground.OnGround(lot.street.point),
                           .rotation = lot.outline.rotation,
                           .footprint = lot.outline.size,
                           .structure = root});
}

engine::Node& PlaceLotModel(const SettlementPlot& plot, const engine::Model& model, std::string name, Vec3 offset,
                            float scale) {
    engine::Node& copy = model.Instantiate(*plot.structure, offset);
    copy.SetName(std::move(name));
    copy.SetLocalScale(Vec3(scale));
    copy.ForEachBelow<engine::Collider>([](engine::Collider& collider) { collider.SetEnabled(false); });
    return copy;
}

std::vector<Vec3> AccessPath(const Ground& ground, Vec3 door, Vec3 kerb) {
    // A way of 6.2 gives 5 steps and so 4 points between the ends; up to 1.5 only the ends remain.
    const int steps = std::max(1, CeilToInt(FlatDistance(door, kerb) / 1.5f));
    std::vector<Vec3> points{door};
    for (int i = 1; i < steps; ++i) {
        points.push_back(ground.OnGround(Lerp(door, kerb, static_cast<float>(i) / steps), 0.045f));
    }
    points.push_back(kerb);
    return points;
}

bool LotUsable(const WorldSite& site, const SettlementPlot& plot, const engine::Component* collider) {
    const Vec3 toRoad = Normalized(Flat(plot.roadEntry - plot.center));
    // The limit of 0.96 allows about 16 degrees between the plot's back axis and the direction to
    // the road.
    return plot.structure && collider && collider->Enabled() && Dot(plot.rotation * Axis::Back, toRoad) > 0.96f &&
           UrbanEntranceClear(site, plot.entrance, plot.roadEntry, plot.AccessWidth(), plot.structure);
}

std::string DescribeLot(bool passed, const SettlementPlot& plot, std::string_view source) {
    return fmt::format("{} {}: {}, ({:.2f}, {:.2f}, {:.2f}), ({:.1f}, {:.1f}) m", passed ? "PASS" : "FAIL", plot.name,
                       source, plot.center.x, plot.center.y, plot.center.z, plot.footprint.x, plot.footprint.y);
}

}  // namespace lumora
