/*
 * Decides whether a proposed house or urban block may stand where it is, by a chain of tests that
 * ends at the first failure and names the reason. The chain for houses reads one cached landscape
 * and the chain for urban blocks another, both gathered from the names and bounds of nodes in the
 * world's sectors. The tests are const and do not fill these sets, so the matching Cache call has
 * to come before them, or the landscape tests have nothing to compare with.
 */
#include "ambient/LotSiteClearance.h"

#include "core/Numbers.h"
#include "core/Text.h"
#include "engine/render/MeshRenderer.h"
#include "region/DeliveryRegions.h"
#include "world/Placement.h"
#include "world/Settlements.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

using WorldMapLayout::IsWater;

constexpr float LevelTolerance = 0.24f;
constexpr float StreetReach = 28;  ///< No part of an added house lies further from a street.
constexpr float VillageCoreRadius = 120;
constexpr float SchoolBuffer = 58;

/// Adds the ground under every tree, rice field and dyke. Answers whether there was a tree among them.
bool CollectLandscape(const WorldSite& site, FootprintSet& landscape) {
    bool foundTree = false;
    for (const engine::NodeRef& sector : site.kit.Sectors().All()) {
        for (const auto& child : sector->Children()) {
            const std::string& name = child->Name();
            // A tree must match its name exactly, fields and dykes only by prefix; a node renamed
            // where it is built drops out of the landscape without an error.
            const bool tree = name == "Pohon lokal";
            if (!tree && !name.starts_with("Sawah") && !name.starts_with("Pematang")) continue;

            Bounds bounds;
            child->ForEachBelow<engine::MeshRenderer>([&](const auto& part) { bounds.Include(part.WorldBounds()); });
            if (bounds.Empty()) continue;
            landscape.Add(DressingRect(bounds));
            foundTree |= tree;
        }
    }
    return foundTree;
}

/// Where the settlement planted its trees, for when they can no longer be found.
void ReserveTreeSpots(const BuildingPlots& plots, FootprintSet& landscape) {
    const auto reserve = [&](Vec3 spot) { landscape.Add({spot, NoRotation, {8, 8}}); };
    for (const SettlementPlot& plot : plots.All()) {
        if (plot.publicBuilding || Contains(plot.name, "regional")) continue;
        // Measured from the plot's middle along its own z axis: a footprint 12 deep puts the tree
        // 6 + 5.5 = 11.5 away.
        reserve(plot.center + plot.rotation * Vec3(0, 0, plot.footprint.y / 2 + 5.5f));
    }
    for (const Vec2 spot : VillageTrees) reserve(FromXZ(spot));
}

/// A grid over the area, edges included, with at least three points a side and none further apart than `spacing`.
std::vector<Vec3> SamplePoints(const DressingFootprint& area, float spacing) {
    // These count gaps, not points: a side of 11.2 at spacing 2.5 gives 5 gaps of 2.24, hence 6
    // points.
    const int columns = std::max(2, CeilToInt(area.size.x / spacing));
    const int rows = std::max(2, CeilToInt(area.size.y / spacing));
    std::vector<Vec3> points;
    for (int i = 0; i <= columns; ++i) {
        for (int j = 0; j <= rows; ++j) points.push_back(area.Point(2.f * i / columns - 1, 2.f * j / rows - 1));
    }
    return points;
}

// With a street half width of 3, the door must lie at least 4.2 from the street point in the plan.
bool HasFrontage(const LotCandidate& lot) {
    return FlatDistance(lot.Entrance(), lot.street.point) >= lot.street.halfWidth + 1.2f;
}

bool NearSchool(Vec3 point) {
    for (int school = 0; school < DeliveryRegions::SchoolCount; ++school) {
        if (FlatDistance(point, WorldMapLayout::RegionalSchool(school)) < SchoolBuffer) return true;
    }
    return false;
}

}  // namespace

DressingFootprint CourtyardFootprint(const DressingFootprint& house) {
    return {house.InFront(1.5f), house.rotation, {house.size.x + 1, 2.4f}};
}

DressingFootprint ForecourtFootprint(const DressingFootprint& block) {
    return {block.InFront(1.55f), block.rotation, {block.size.x + 1.2f, 2.6f}};
}

void LotSiteClearance::CacheDensityLandscape() {
    if (std::exchange(densityLandscapeCached_, true)) return;
    // Fields found on the way stay in the set even when no tree was; the planted spots are then
    // added to them.
    if (!CollectLandscape(site_, densityLandscape_)) ReserveTreeSpots(site_.plots, densityLandscape_);
}

void LotSiteClearance::CacheUrbanLandscapeFootprints() {
    // Has no fallback to planted spots. ReleaseUrbanLandscape empties the set but leaves this flag
    // up, so a call after it collects nothing.
    if (!std::exchange(urbanLandscapeCached_, true)) CollectLandscape(site_, urbanExistingLandscape_);
}

// Only the first failure is reported, so moving a test changes which reason is given for a lot,
// though not whether the lot passes.
PlacementVerdict LotSiteClearance::DensitySiteClear(const LotCandidate& lot) const {
    const DressingFootprint& house = lot.outline;
    if (site_.plots.Overlaps(house, 1.1f)) return {"existing building"};
    if (!AccessClear(house)) return {"delivery access"};
    if (densityLandscape_.Overlaps(house, 0.6f)) return {"trees or existing fields"};
    if (!CourtyardClear(CourtyardFootprint(house))) return {"front courtyard"};
    if (!DensityGroundClear(house).clear) return {"ground, water or road"};
    if (!HasFrontage(lot)) return {"frontage clearance"};
    if (Occupied(house, 0.25f, 3.15f)) return {"solid occupation"};
    if (!UrbanEntranceClear(site_, lot.Entrance(), lot.street.point, 2.4f) ||
        densityLandscape_.Overlaps(DensityAccessFootprint(lot.Entrance(), lot.street.point), 0.3f)) {
        return {"entrance corridor"};
    }
    return {};
}

bool LotSiteClearance::DensityExistingAccessClear(const DressingFootprint& footprint,
                                                  const SettlementPlot* ignore) const {
    for (const int index : site_.plots.BuildingAccessCandidates(footprint)) {
        const SettlementPlot& plot = site_.plots.All()[index];
        // Compares addresses, so `ignore` must point at the element in the site's own plots; a
        // copy of it would not be skipped.
        if (&plot == ignore) continue;
        if (DressingOverlap(footprint, StripFootprint(plot.entrance, plot.roadEntry, plot.AccessWidth()), 0.25f)) {
            return false;
        }
        if (plot.publicBuilding && DressingOverlap(footprint, ApronFootprint(plot.Outline()), 0.4f)) return false;
    }
    return WorkplacesClear(site_, footprint);
}

GroundSurvey LotSiteClearance::DensityGroundClear(const DressingFootprint& footprint) const {
    const DressingFootprint area = footprint.Grown(0.6f);
    if (!FootprintRoadClear(area, RoadsideMargin)) return {};

    Bounds ground;
    for (const Vec3 point : SamplePoints(area, 2.5f)) {
        // A survey that ends here or at the road test has a spread of 0, which means not measured
        // rather than flat.
        if (IsWater(point) || !NearStreet(point)) return {};
        ground.Include(site_.ground.OnGround(point));
    }
    // Heights from 1.00 to 1.20 pass with a spread of 0.20; from 1.00 to 1.30 they fail, and the
    // 0.30 is still handed back.
    return {ground.Size().y <= LevelTolerance, ground.Size().y};
}

PlacementVerdict LotSiteClearance::UrbanSiteClear(const LotCandidate& lot) const {
    const DressingFootprint& block = lot.outline;
    const DressingFootprint surroundings = block.Grown(0.8f);
    // Measured in the plan from the world's origin to the block's middle, so the block's edge may
    // reach into the circle.
    if (Length(XZ(block.center)) < VillageCoreRadius) return {"village core"};
    if (NearSchool(block.center)) return {"school buffer"};
    if (!LotClear(site_, block, 1.25f) || !UrbanGroundAndRoadClear(block).clear) return {"road or sloping ground"};
    if (!DressingAccessClear(site_, surroundings)) return {"existing delivery access"};
    if (urbanExistingLandscape_.Overlaps(surroundings, 0.8f)) return {"landscape occupation"};
    if (Occupied(surroundings, 0.1f, 4.1f)) return {"solid occupation"};
    if (!UrbanEntranceClear(site_, lot.Entrance(), lot.street.point, 2.8f) ||
        !ForecourtClear(ForecourtFootprint(block)) || !HasFrontage(lot)) {
        return {"entrance corridor"};
    }
    return {};
}

GroundSurvey LotSiteClearance::UrbanGroundAndRoadClear(const DressingFootprint& footprint) const {
    const DressingFootprint area = footprint.Grown(1.25f);
    if (!FootprintRoadClear(area, RoadsideMargin)) return {};

    Bounds ground;
    for (const Vec3 point : SamplePoints(area, 2)) {
        ground.Include(site_.ground.OnGround(point));
        // The wet point is already in the bounds, so the spread covers the points up to it, unlike
        // DensityGroundClear, which gives 0 for water.
        if (IsWater(point)) return {false, ground.Size().y};
    }
    return {ground.Size().y <= LevelTolerance, ground.Size().y};
}

bool LotSiteClearance::AccessClear(const DressingFootprint& footprint) const {
    return DressingAccessClear(site_, footprint) && DensityExistingAccessClear(footprint);
}

bool LotSiteClearance::CourtyardClear(const DressingFootprint& courtyard) const {
    return FootprintRoadClear(courtyard, RoadsideMargin) && AccessClear(courtyard) &&
           !site_.plots.Overlaps(courtyard, 0.6f) && !densityLandscape_.Overlaps(courtyard, 0.35f);
}

bool LotSiteClearance::ForecourtClear(const DressingFootprint& forecourt) const {
    return FootprintRoadClear(forecourt, RoadsideMargin) && DressingAccessClear(site_, forecourt) &&
           !site_.plots.Overlaps(forecourt, 1) && !urbanExistingLandscape_.Overlaps(forecourt, 0.5f);
}

bool LotSiteClearance::NearStreet(Vec3 point) const {
    // The grown box sorts out far roads cheaply; it reaches beyond the limit at its corners, so
    // the distance to the road's line still decides.
    return std::ranges::any_of(site_.streets.StyledRoads(), [&](const StyledRoad& road) {
        return road.bounds.Grown(StreetReach).Contains(Flat(point)) &&
               WorldMapLayout::DistanceTo(point, road.corners) <= StreetReach;
    });
}

bool LotSiteClearance::Occupied(const DressingFootprint& footprint, float from, float to) const {
    // The box is given by its middle and half height: from 0.25 to 3.15 the middle lies 1.7 above
    // the ground and the half height is 1.45. The ground is taken only at the footprint's centre.
    const Vec3 middle = site_.ground.OnGround(footprint.center, (from + to) / 2);
    return UrbanSolidOccupation(site_, {middle, footprint.rotation, footprint.size}, (to - from) / 2);
}

}  // namespace lumora
