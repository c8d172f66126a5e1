/*
 * Lines the roads with extra houses and farm buildings. Candidate sites are sampled along paths,
 * shuffled, and tried with several models and setbacks until the area's target is met or the sites
 * run out. A lot that passes the clearance test gets its building, collider, foundation and paving
 * in one go. The work is a coroutine that pauses between attempts, and its passes share the counts
 * and one random stream, so their order shapes the result. Validation later checks the finished
 * lots again, together with the totals.
 */
#include "ambient/BuildingDensity.h"

#include <fmt/format.h>

#include "ambient/DressingProps.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "region/DeliveryRegions.h"
#include "world/Placement.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

using Sites = std::vector<RoadsideSpot>;

constexpr int Seed = 692317;
// Houses and farms wanted, indexed by area: 400 and 22 in total. These are ceilings for placement;
// validation asks for less, so some sites may fail.
constexpr BuildingDensity::AreaCounts Targets[] = {{130, 0}, {85, 7}, {85, 7}, {100, 8}};
constexpr float LaneSpacing = 7.8f;
// Tried in this order, so a lot moves back from the road only when the nearer position fails.
constexpr float Setbacks[] = {5.25f, 6.25f};
constexpr int ModelsPerSite = 3;

struct BuildingDensityCatalog {
    struct Size {
        float x = 0;
        float y = 0;
        LUMORA_JSON_FIELDS(x, y)
    };

    struct Row {
        std::string id;
        std::string model;
        Size footprint;
        float height = 0;
        bool farm = false;
        LUMORA_JSON_FIELDS(id, model, footprint, height, farm)
    };

    std::vector<std::optional<Row>> buildings;
    LUMORA_JSON_FIELDS(buildings)
};

/// The catalogue's houses or its farms, without those that lack a model or a believable size.
std::vector<BuildingDensityArt> UsableArt(const BuildingDensityCatalog& catalog, engine::Resources& resources,
                                          bool farm) {
    std::vector<BuildingDensityArt> usable;
    for (const auto& row : catalog.buildings) {
        if (!row || row->farm != farm) continue;
        const Vec2 size(row->footprint.x, row->footprint.y);
        if (std::min(size.x, size.y) < 2 || std::max(size.x, size.y) > 35 || row->height < 1 || row->height > 20)
            continue;
        if (auto model = resources.LoadModel(row->model)) usable.push_back({row->id, model, size, row->height, farm});
    }
    return usable;
}

/// Sites on both sides of a path, staggered, from `start` until `endMargin` before its end.
void AddDensitySites(Sites& sites, const Polyline& path, float start, float endMargin, float step) {
    // Only the first side is tested against the end. The other side lies 0.42 of a step further
    // on, so endMargin must exceed that to stay on the path: a step of 42 adds 17.64, within the
    // margin of 18. A path too short for its margins yields no sites.
    const float end = WorldMapLayout::Length(path) - endMargin;
    for (float distance = start; distance < end; distance += step) {
        sites.push_back({path, distance, -1});
        sites.push_back({path, distance + 0.42f * step, 1});
    }
}

Sites VillageSites() {
    Sites sites;
    for (const Polyline& lane : WorldMapLayout::Lanes()) AddDensitySites(sites, lane, 7, 7, LaneSpacing);
    AddDensitySites(sites, WorldMapLayout::Routes()[0], 20, 12, 8.6f);
    AddDensitySites(sites, WorldMapLayout::Routes()[1], 24, 12, 8.6f);
    return sites;
}

Sites DistrictSites(int area) {
    Sites sites;
    // The road paths are numbered one higher than the areas here.
    for (const Polyline& road : WorldMapLayout::DistrictRoadPaths(area + 1))
        AddDensitySites(sites, road, 6, 6, LaneSpacing);
    return sites;
}

/// Along an outer area's service route. The last route shares its first stretch with that of area 1.
Sites DensityRegionalSites(int area, float step) {
    const auto routes = WorldMapLayout::Routes();
    Sites sites;
    // Area 1 runs along routes[2] and area 3 along routes[4]. If routes[2] is 500 long, area 3
    // starts at 432, while the other areas start at 128.
    AddDensitySites(sites, routes[area + 1], area == 3 ? WorldMapLayout::Length(routes[2]) - 68 : 128, 18, step);
    return sites;
}

}  // namespace

Sequence BuildingDensity::BuildBuildingDensityIncrementally(HouseLighting lighting) {
    // The flag is set before the catalogue is loaded, so a failed load is not retried, and a
    // second call made while the first is paused ends at once.
    if (std::exchange(densityBuilt_, true)) co_return;
    auto& resources = site_.kit.Assets();
    const auto catalog = resources.LoadRecord<BuildingDensityCatalog>("BuildingDensity/BuildingDensity");
    if (!catalog) co_return;
    const auto houses = UsableArt(*catalog, resources, false);
    const auto farms = UsableArt(*catalog, resources, true);
    // Houses are required, but farms may be missing: their passes then end without placing
    // anything.
    if (houses.empty()) co_return;

    densityCatalogAvailable_ = true;
    lighting_ = std::move(lighting);
    clearance_.CacheDensityLandscape();
    // The inner sequences hold this generator by reference and the models as spans. Both live in
    // this coroutine's frame, and each pass is awaited before the next begins. Adding or
    // reordering draws changes the lots that follow.
    Random random(Seed);
    // Farms choose their widely spaced sites before any house is placed. Area 0 is left out
    // because its farm target is 0.
    for (int area = 1; area < AreaCount; ++area) {
        co_await PopulateDensityIncrementally(DensityRegionalSites(area, 42), farms, area, random);
    }
    co_await PopulateDensityIncrementally(VillageSites(), houses, 0, random);
    for (int area = 1; area < AreaCount; ++area) {
        // Both passes count toward the same house target, so the service route only supplies what
        // the district roads could not hold.
        co_await PopulateDensityIncrementally(DistrictSites(area), houses, area, random);
        co_await PopulateDensityIncrementally(DensityRegionalSites(area, 9.4f), houses, area, random);
    }
}

// The sites are taken by value because the coroutine shuffles them and still needs them after a
// pause.
Sequence BuildingDensity::PopulateDensityIncrementally(Sites sites, Models models, int area, Random& random) {
    if (models.empty()) co_return;
    const bool farm = models.front().farm;
    const int modelCount = static_cast<int>(models.size());
    // Shuffles the sites so that stopping at the target leaves the lots spread along the roads
    // instead of crowded at the start of the first path.
    for (int i = static_cast<int>(sites.size()) - 1; i > 0; --i) std::swap(sites[i], sites[random.Next(i + 1)]);

    TimeSlice slice;
    for (const RoadsideSpot& spot : sites) {
        if (counts_[area].Of(farm) >= Targets[area].Of(farm)) break;
        // Model and scale are drawn once per site, so the number of attempts a site needs does not
        // shift the random stream.
        const int first = random.Next(modelCount);
        const float scale = farm ? random.Range(0.94f, 1.035f) : random.Range(0.91f, 1.055f);
        bool built = false;
        // With 5 models and first = 4, models 4, 0 and 1 are tried, each at both setbacks, for at
        // most six attempts. The smaller bound keeps a short list from repeating a model.
        for (int i = 0; !built && i < std::min(ModelsPerSite, modelCount); ++i) {
            for (const float setback : Setbacks) {
                // Pausing before an attempt means that a lot is never left half built between
                // slices.
                if (slice.Spent()) co_yield Pause::Slice;
                built = TryLot(spot, setback, models[(first + i) % modelCount], scale, area);
                if (built) break;
            }
        }
    }
}

bool BuildingDensity::TryLot(const RoadsideSpot& spot, float setback, const BuildingDensityArt& art, float scale,
                             int area) {
    tally_.CountAttempt();
    const LotCandidate lot = ProposeLot(site_.streets, spot, art.footprint * scale, setback);
    // This exit counts as an attempt but enters no reason in the tally, so attempts can exceed
    // lots plus rejections.
    if (lot.StreetDistance() < 1) return false;

    const PlacementVerdict verdict = clearance_.DensitySiteClear(lot);
    if (!verdict) {
        tally_.Reject(verdict.reason);
        return false;
    }
    AddDensityLot(art, area, scale, lot);
    return true;
}

void BuildingDensity::AddDensityLot(const BuildingDensityArt& art, int area, float scale, const LotCandidate& lot) {
    AreaCounts& counts = counts_[area];
    // Raised before the name is made, so the first lot of an area is number 1. Houses and farms
    // share the numbering.
    ++(art.farm ? counts.farms : counts.houses);
    const std::string name = fmt::format("{} • {} {}", art.farm ? "Bangunan pertanian" : "Rumah warga",
                                         DeliveryRegions::Names[area], counts.houses + counts.farms);
    const SettlementPlot& plot = OpenLot(site_, lot, "Kavling tambahan • ", name);

    engine::Node& building = PlaceLotModel(plot, *art.model, name + " • " + art.id, Vec3(0), scale);
    if (building.GetScene().System<engine::Screen>().mobile) {
        building.ForEachBelow<engine::MeshRenderer>([](engine::MeshRenderer& part) { part.SetCastsShadows(false); });
    }
    const float height = art.height * scale;
    // The collider is centred at half the scaled height, so it stands on the structure's origin: a
    // height of 6 puts the centre at 3.
    auto& collider = plot.structure->Add<engine::BoxCollider>(Vec3(0, height / 2, 0), FromXZ(plot.footprint, height));
    site_.kit.Box("Pondasi kavling", {0, -0.085f, 0}, FromXZ(plot.footprint + 0.12f, 0.24f), "AFB5AE", plot.structure);

    // The record refers to the plot instead of copying it, so the plot must stay at its address
    // for as long as this list is used.
    densityLots_.push_back({plot, art.id, art.farm, area, height, scale, collider});
    BuildDensityFrontage(plot, lot.street.halfWidth);
    if (lighting_) lighting_(plot, art.farm);
}

void BuildingDensity::BuildDensityFrontage(const SettlementPlot& plot, float roadHalfWidth) {
    const Vec3 lift(0, 0.08f, 0);
    DressingFootprint terrace = CourtyardFootprint(plot.Outline());
    terrace.center += lift;
    StreetMesh paving;
    paving.Quad(terrace.Point(-1, -1), terrace.Point(1, -1), terrace.Point(1, 1), terrace.Point(-1, 1));

    // The access ends 0.1 short of the road's half width, measured from the road entry along the
    // plot's own z axis.
    const Vec3 kerb = site_.ground.OnGround(plot.roadEntry + plot.rotation * Vec3(0, 0, roadHalfWidth - 0.1f), 0.04f);
    const std::vector<Vec3> path = AccessPath(site_.ground, plot.entrance + lift, kerb);
    // The same sideways offset serves every segment, so neighbouring strips share their edge
    // points and leave no gap where the path bends.
    const Vec3 side = plot.rotation * Vec3(plot.AccessWidth() / 2, 0, 0);
    for (std::size_t i = 1; i < path.size(); ++i) {
        paving.Quad(path[i - 1] - side, path[i - 1] + side, path[i] + side, path[i] - side);
    }

    // The paving was laid out in world space, but its mesh hangs under the structure and needs
    // local coordinates.
    for (Vec3& vertex : paving.vertices) vertex = plot.structure->ToLocalPoint(vertex);
    const auto mesh = engine::MakeMesh("Teras dan akses kavling tambahan", paving.vertices, paving.triangles);
    const auto& material = site_.kit.Materials().Mat(StreetColors::Paving, GroundLayer::Paving);
    engine::Node& part = site_.kit.MeshPart("Pelataran dan akses terbuka", mesh, Vec3(0), material, plot.structure);
    part.Get<engine::MeshRenderer>()->SetCastsShadows(false);
}

bool BuildingDensity::Sound(const BuildingDensityLot& lot, std::span<const DressingPlacement> props) const {
    const SettlementPlot& plot = lot.plot;
    const DressingFootprint outline = plot.Outline();
    const DressingFootprint rooms{plot.center + Vec3(0, 1.7f, 0), plot.rotation, plot.footprint};
    // A plot is told from its neighbours by address, which works because the lot holds a reference
    // and not a copy. Without this test it would crowd itself.
    const auto crowds = [&](const SettlementPlot& other) {
        return &other != &plot && DressingOverlap(outline, other.Outline(), 0.6f);
    };
    const auto touches = [&](const DressingPlacement& prop) { return DressingOverlap(outline, prop.footprint, 0.2f); };

    // Placement scales run from 0.91 to 1.055, inside the limits here. The height test accepts a
    // plot centre between 0.005 and 0.045 above the ground.
    return LotUsable(site_, plot, lot.collider.Get()) && lot.height > 1 && lot.uniformScale >= 0.9f &&
           lot.uniformScale <= 1.06f &&
           FootprintRoadClear(CourtyardFootprint(outline), LotSiteClearance::RoadsideMargin) &&
           clearance_.DensityExistingAccessClear(outline, &plot) &&
           !UrbanSolidOccupation(site_, rooms, 1.45f, plot.structure) &&
           std::abs(plot.center.y - site_.ground.GroundHeight(plot.center) - 0.025f) < 0.02f &&
           std::ranges::none_of(site_.plots.All(), crowds) && !clearance_.DensityLandscape().Overlaps(outline, 0.35f) &&
           std::ranges::none_of(props, touches);
}

DistrictReport BuildingDensity::ValidateBuildingDensity(std::span<const DressingPlacement> props) const {
    if (!densityCatalogAvailable_) {
        // Having no catalogue counts as a pass only while no lots exist.
        return {densityLots_.empty(), "PASS: building density catalog unavailable; no additional lots generated."};
    }
    bool allPassed = true;
    std::string lines;
    for (const BuildingDensityLot& lot : densityLots_) {
        const GroundSurvey ground = clearance_.DensityGroundClear(lot.plot.Outline());
        // Sound runs only on clear ground; the spread is reported either way.
        const bool passed = ground.clear && Sound(lot, props);
        allPassed &= passed;
        lines +=
            fmt::format("{}, ground spread {:.3f} m.\n", DescribeLot(passed, lot.plot, lot.sourceId), ground.spread);
    }

    AreaCounts total;
    for (int area = 0; area < AreaCount; ++area) {
        const auto [houses, farms] = counts_[area];
        total = {total.houses + houses, total.farms + farms};
        // The minimums leave slack below the targets: 40 houses where at least 85 are wanted, then
        // 250 of 400 houses and 15 of 22 farms overall.
        allPassed &= houses >= 40;
        lines +=
            fmt::format("{}: {} houses, {} agricultural buildings.\n", DeliveryRegions::Names[area], houses, farms);
    }
    allPassed &= total.houses >= 250 && total.farms >= 15;

    const std::string summary = fmt::format(
        "{}: {} imported houses + {} agricultural lots in all four areas; {} placement attempts. "
        "Roads, public facilities, loading apron and delivery access retained.\n",
        allPassed ? "PASS" : "FAIL", total.houses, total.farms, tally_.Attempts());
    return {allPassed, summary + lines + tally_.RejectionLines()};
}

}  // namespace lumora
