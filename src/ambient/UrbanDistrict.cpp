/*
 * Fills the town's outskirts with tall blocks from the art catalogue. The build runs once: it
 * loads the models, then walks an ordered list of candidate sites until enough lots stand, pausing
 * whenever its time slice is spent. For each site it scales the models in turn and proposes lots
 * at small shifts along the street; the first one that passes the clearance check gets its plot,
 * model, collider and paving. Attempts and refusals are tallied on the way, and validation later
 * measures the finished lots again and adds that tally to its report.
 */
#include "ambient/UrbanDistrict.h"

#include <fmt/format.h>

#include "ambient/UrbanArtCatalog.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

// Heights after scaling. Fitting and validation share both limits, so a change here moves both
// together.
constexpr float LowestBlock = 12;
constexpr float TallestBlock = 42;
constexpr Vec2 LargestFootprint{22, 18};
constexpr float LeastSetback = 5.25f;
constexpr float FloorLevel = 0.12f;   ///< Of the model, above its lot.
constexpr float PavingLevel = 0.16f;  ///< Of the forecourt, above its lot.

/// The first four lanes belong to the village core.
std::vector<std::span<const Vec3>> UrbanStreets() {
    // The layout must have at least four lanes, as a subspan that starts past the end is
    // undefined.
    const auto lanes = WorldMapLayout::Lanes().subspan(4);
    const auto roads = WorldMapLayout::DistrictRoads();
    std::vector<std::span<const Vec3>> streets;
    // Lanes and roads take turns, so both kinds get sites even if the lot target ends the search
    // early. With three lanes and two roads the order is lane, road, lane, road, lane.
    for (std::size_t i = 0; i < std::max(lanes.size(), roads.size()); ++i) {
        if (i < lanes.size()) streets.emplace_back(lanes[i]);
        if (i < roads.size()) streets.emplace_back(roads[i]);
    }
    return streets;
}

}  // namespace

std::vector<UrbanSite> CreateUrbanSites() {
    const Polyline& first = WorldMapLayout::Routes()[2];
    const Polyline& second = WorldMapLayout::Routes()[3];
    std::vector<UrbanSite> sites{
        {{first, 159, -1}, 24, 5.4f}, {{first, 205, 1}, 32, 6.1f},   {{first, 252, 1}, 21, 5.2f},
        {{first, 294, -1}, 38, 5.8f}, {{first, 343, 1}, 27, 5.5f},   {{first, 386, -1}, 19, 5.1f},
        {{first, 435, -1}, 34, 5.7f}, {{first, 481, 1}, 25, 5.3f},   {{first, 534, 1}, 31, 5.9f},
        {{second, 198, 1}, 20, 5.2f}, {{second, 257, -1}, 29, 5.6f}, {{second, 321, 1}, 23, 5.4f},
    };
    const auto streets = UrbanStreets();
    // Each round visits all streets before moving on by 46, so blocks spread over the town instead
    // of filling one street first. The first round stands at 24, the second at 70, the last at
    // 530.
    for (int round = 0; round < 12; ++round) {
        const float distance = 24 + 46 * round;
        for (const auto street : streets) {
            // Keeps 22 free at the far end. A street of length 100 gets sites at 24 and 70, but
            // none at 116.
            if (WorldMapLayout::Length(street) - 22 < distance) continue;
            // The side alternates from round to round, the height cycles through 18, 23, 28, 33
            // and 38, and the setback through 4.8, 5.4 and 6. `TryLot` raises the 4.8 to
            // `LeastSetback`.
            sites.push_back(
                {{street, distance, round % 2 ? 1 : -1}, 18.f + 5 * (round % 5), 4.8f + 0.6f * (round % 3)});
        }
    }
    return sites;
}

std::optional<UrbanModel> TryUrbanModel(const engine::ModelPtr& model, float targetHeight) {
    if (!model) return {};
    const Bounds bounds = model->LocalBounds();
    const Vec3 size = bounds.Size();
    // Flat or empty bounds must go before the divisions below.
    if (std::min(size.x, size.z) < 0.01f) return {};
    // The last test drops squat shapes: a model 12 tall and 20 wide has a ratio of 0.6 and is
    // refused.
    if (size.y < 10 || size.y > 65 || size.y / std::max(size.x, size.z) < 0.65f) return {};

    // The smallest of three factors wins, so the footprint limit beats the wished height. A model
    // 20 wide, 30 tall and 15 deep with a target of 38 could grow by 1.15 for its height, 1.1 for
    // its width and 1.2 for its depth; it gets 1.1 and ends 33 tall.
    const float scale =
        std::min({Clamp(targetHeight / size.y, 0.8f, 1.15f), LargestFootprint.x / size.x, LargestFootprint.y / size.z});
    const Vec3 scaled = size * scale;
    // The footprint factors are not held to the 0.8 above, so a wide model can still shrink too
    // far: one 40 wide gets at most 0.55 and is refused.
    if (scale < 0.7f || std::min(scaled.x, scaled.z) < 5 || scaled.y < LowestBlock || scaled.y > TallestBlock)
        return {};
    return UrbanModel{model, bounds, XZ(scaled), scale, scaled.y};
}

Sequence UrbanDistrict::BuildUrbanDistrictIncrementally(HouseLighting lighting) {
    // The flag is set before anything else, so a second call ends at once even while the first is
    // still paused, or after it found no catalogue.
    if (std::exchange(urbanDistrictBuilt_, true)) co_return;
    auto& resources = site_.kit.Assets();
    const auto catalog = resources.LoadRecord<UrbanArtCatalog>(UrbanArtCatalog::Path);
    if (!catalog || catalog->buildings.empty()) co_return;

    urbanCatalogAvailable_ = true;
    lighting_ = std::move(lighting);
    // Paired with the release at the end; a new early exit between the two would skip that
    // release.
    clearance_.CacheUrbanLandscapeFootprints();
    std::vector<engine::ModelPtr> models;
    // A model that comes back null stays in the list; `TryUrbanModel` turns it down and it is
    // tallied as a rejection.
    for (const std::string& path : catalog->buildings) models.push_back(resources.LoadModel(path));

    TimeSlice slice;
    for (const UrbanSite& site : CreateUrbanSites()) {
        // A site yields at most one lot, so checking between sites is enough to keep the count
        // from passing the target.
        if (std::ssize(urbanLots_) >= UrbanLotTarget) break;
        co_await FillSite(site, models, slice);
    }
    // `Pave` only adds to the street batches, so they are flushed once, after the last lot.
    co_await site_.batches.FlushStreetMeshesIncrementally();
    clearance_.ReleaseUrbanLandscape();
}

Sequence UrbanDistrict::FillSite(const UrbanSite& site, std::span<const engine::ModelPtr> models, TimeSlice& slice) {
    // Tried in this order, the chosen spot first. A site at 159 is tried at 159, 168, 150, 178 and
    // 140 with one model before the next model gets its turn.
    static constexpr float Shifts[] = {0, 9, -9, 19, -19};
    for (std::size_t i = 0; i < models.size(); ++i) {
        if (slice.Spent()) co_yield Pause::Slice;
        // Every block that stands moves the search on by one model, so that they take turns along a street.
        const auto fitted = TryUrbanModel(models[(i + urbanLots_.size()) % models.size()], site.height);
        if (!fitted) {
            tally_.Reject("invalid/low-rise art");
            continue;
        }
        for (const float shift : Shifts) {
            if (slice.Spent()) co_yield Pause::Slice;
            if (TryLot(site, shift, *fitted)) co_return;
        }
    }
}

bool UrbanDistrict::TryLot(const UrbanSite& site, float shift, const UrbanModel& model) {
    tally_.CountAttempt();
    const RoadsideSpot spot{site.spot.path, site.spot.distance + shift, site.spot.side};
    const LotCandidate lot = ProposeLot(site_.streets, spot, model.footprint, std::max(site.setback, LeastSetback));
    // A lot without frontage is refused before the clearance check is asked.
    const auto verdict = lot.StreetDistance() < 0.1f ? PlacementVerdict{"no frontage"} : clearance_.UrbanSiteClear(lot);
    if (!verdict) {
        tally_.Reject(verdict.reason);
        return false;
    }
    AddUrbanLot(model, lot);
    return true;
}

void UrbanDistrict::AddUrbanLot(const UrbanModel& model, const LotCandidate& lot) {
    constexpr std::array Kinds{"Apartemen", "Gedung perkantoran", "Hunian kota"};
    // Read before the lot is added, so it counts from 0 while the names count from 1: the fourth
    // lot has serial 3 and becomes "Apartemen regional 4".
    const std::size_t serial = urbanLots_.size();
    const std::string name = fmt::format("{} regional {}", Kinds[serial % Kinds.size()], serial + 1);
    // The lot record below keeps a reference to this plot, so the plot must stay at its address as
    // long as `urbanLots_` is read.
    const SettlementPlot& plot = OpenLot(site_, lot, "Kavling kota • ", name);

    // The middle of the model's underside. Subtracting it, scaled, centres the model on the lot
    // wherever its own origin lies: with a base of (2, -1, 0) and a scale of 1.1 the offset is
    // (-2.2, 1.22, 0).
    const Vec3 base = WithY(model.bounds.Center(), model.bounds.min.y);
    PlaceLotModel(plot, *model.model, name + " • Blokmas", Vec3(0, FloorLevel, 0) - base * model.scale, model.scale);
    // Raised by the same floor level as the model, so that the box matches it: a block 33 tall has
    // its box centred at 16.62.
    auto& collider =
        plot.structure->CreateChild("Dinding gedung kota")
            .Add<engine::BoxCollider>(Vec3(0, model.height / 2 + FloorLevel, 0), FromXZ(model.footprint, model.height));
    site_.kit.Box("Pondasi gedung kota", {0, 0.07f, 0}, FromXZ(model.footprint + 0.28f, 0.18f), "AFB5AE",
                  plot.structure);

    urbanLots_.push_back({plot, model.model->Name(), model.height, model.scale, collider});
    if (lighting_) lighting_(plot, false);
    Pave(plot, lot.street.halfWidth);
}

void UrbanDistrict::Pave(const SettlementPlot& plot, float roadHalfWidth) {
    const Vec3 lift(0, PavingLevel, 0);
    const DressingFootprint court{plot.Outline().InFront(1.55f) + lift, plot.rotation, {plot.footprint.x + 1.2f, 2.5f}};
    site_.batches.StreetBatch(court.center, StreetColors::Paving)
        .Quad(court.Point(-1, -1), court.Point(1, -1), court.Point(1, 1), court.Point(-1, 1));

    const Vec3 kerb = site_.ground.OnGround(plot.roadEntry + plot.rotation * Vec3(0, 0, roadHalfWidth - 0.15f), 0.035f);
    const std::vector<Vec3> path = AccessPath(site_.ground, plot.entrance + lift, kerb);
    // Joins neighbouring points of the path with ramps; a path of fewer than two points adds none.
    for (std::size_t i = 1; i < path.size(); ++i)
        site_.batches.StreetRamp(path[i - 1], path[i], 2.8f, StreetColors::Ramp);
}

DistrictReport UrbanDistrict::ValidateUrbanDistrict() const {
    if (!urbanCatalogAvailable_) {
        // A missing catalogue counts as a pass, provided that no lot was built.
        return {urbanLots_.empty(),
                "PASS: Blokmas catalog unavailable; original village retained, no fallback towers."};
    }
    // With a catalogue, a district without a single lot fails.
    bool allPassed = !urbanLots_.empty();
    float tallest = 0;
    std::string lines;
    for (const UrbanBuildingLot& lot : urbanLots_) {
        const SettlementPlot& plot = lot.plot;
        const GroundSurvey ground = clearance_.UrbanGroundAndRoadClear(plot.Outline());
        const bool passed = LotUsable(site_, plot, lot.collider.Get()) && lot.height >= LowestBlock &&
                            lot.height <= TallestBlock && ground.clear &&
                            FootprintRoadClear(ForecourtFootprint(plot.Outline()), LotSiteClearance::RoadsideMargin) &&
                            std::abs(plot.center.y - site_.ground.GroundHeight(plot.center)) < 0.08f;
        // One bad lot fails the whole report, but the loop goes on so that each lot gets its line.
        allPassed &= passed;
        tallest = std::max(tallest, lot.height);
        lines += fmt::format("{}, height {:.1f} m, ground spread {:.3f} m.\n",
                             DescribeLot(passed, plot, lot.sourceModel), lot.height, ground.spread);
    }
    const std::string summary = fmt::format(
        "{}: {} imported urban lots, {} placement attempts, tallest {:.1f} m. "
        "Connected city blocks retain original service routes and endpoints.\n",
        allPassed ? "PASS" : "FAIL", urbanLots_.size(), tally_.Attempts(), tallest);
    return {allPassed, summary + lines + tally_.RejectionLines()};
}

}  // namespace lumora
