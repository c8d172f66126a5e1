/*
 * Turns a building plan into a standing building with a paved way to the road. For a public
 * building it measures the plan's footprint, steps through candidate spots until one passes the
 * clearance and access tests, and only then builds; BuildLot also takes a spot chosen by the
 * caller. Each lot is recorded in the site's plots, against which later searches test their
 * access, so the order of calls affects who gets which spot. The kitchen already stands and is
 * only recorded and given a ramp of its own.
 */
#include "world/Lots.h"

#include <stdexcept>

#include <fmt/format.h>

#include "core/Log.h"
#include "core/Text.h"
#include "engine/assets/Model.h"
#include "region/FacilityLayout.h"
#include "text/PlayerTextWorld.h"
#include "world/Placement.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

namespace WorldCopy = PlayerText::WorldCopy;

constexpr float EntranceDistance = 1.1f;  ///< Before the building's front.
constexpr float ApronHeight = 0.16f;      ///< Above the lot.
constexpr float RampFoot = 0.03f;         ///< Above the asphalt.
constexpr float PublicAccessWidth = 4.2f;

// A public lot is sought straight back from the street first, then ever farther to either side.
constexpr float SidewaysOffsets[] = {0, 8, -8, 16, -16, 24, -24, 32, -32, 40, -40, 48, -48};
constexpr int SetbackSteps = 40;
constexpr float SetbackStep = 1.5f;

/// The direction in which the route to the school at that point arrives.
Vec3 ArrivalDirection(Vec3 schoolPoint) {
    const auto routes = WorldMapLayout::Routes();
    const auto match =
        std::ranges::find_if(routes, [&](const Polyline& route) { return Distance(route.back(), schoolPoint) < 0.1f; });
    const Polyline& route = match == routes.end() ? routes.front() : *match;
    // The direction spans the last two segments, so the route needs at least three points. A
    // school point that ends no route takes the first route's direction.
    return Normalized(route.back() - route[route.size() - 3]);
}

void PaveAccess(WorldSite& site, const SettlementPlot& plot) {
    const float height = plot.center.y + ApronHeight;
    DressingFootprint apron = ApronFootprint(plot.Outline());
    apron.center.y = height;
    site.batches.StreetBatch(apron.center, StreetColors::Paving)
        .Quad(apron.Point(-1, 1), apron.Point(1, 1), apron.Point(1, -1), apron.Point(-1, -1));

    const float halfWidth = site.streets.NearestStreet(plot.roadEntry).halfWidth;
    // Local +z points back towards the building, so the ramp ends 0.1 m inside the street's edge
    // on the lot's side: with a half width of 3 m, 2.9 m from the road entry.
    const Vec3 insideEdge = plot.roadEntry + plot.rotation * Vec3(0, 0, halfWidth - 0.1f);
    site.batches.StreetRamp(WithY(plot.entrance, height), site.ground.OnGround(insideEdge, RampFoot),
                            plot.AccessWidth(), StreetColors::Ramp);
}

/// The kitchen's street lies off to one side of its front door, and a ramp squared to that street would lay a corner
/// through the doorway onto the corridor's floor. Its near edge runs along the front wall instead, and its far end
/// meets the street square.
void LayKitchenRamp(WorldSite& site, Vec3 entrance, Vec3 street) {
    const Vec3 along = Normalized(Flat(street - entrance));
    const Vec3 side = RightOf(along) * (PublicAccessWidth / 2);
    // Where the ramp's sides meet the line of the wall, which faces -z; a street almost beside the door keeps the
    // near edge within twice the ramp's width.
    const float outward = std::max(std::abs(along.z), 0.5f);
    // The sign pairs each end of the near edge with the street corner on the same side, or the
    // quad would cross itself. With along.z = 0.8 the edge reaches 2.1 / 0.8 = 2.625 m to either
    // side; at 0.5 or less it stops at 4.2 m.
    const Vec3 wall = Axis::Right * (side.x < 0 ? -1.f : 1.f) * (PublicAccessWidth / 2 / outward);
    site.batches.StreetBatch((entrance + street) / 2.f, StreetColors::Ramp)
        .Quad(entrance - wall, entrance + wall, street + side, street - side);
}

}  // namespace

Vec2 SchoolSize(std::string_view title) {
    return title == WorldCopy::SchoolNames[1] ? Vec2(15.3f, 5.9f) : Vec2(22, 13);
}

void RegisterRuloPlot(WorldSite& site) {
    engine::Node* building = site.kit.Root().FindChild(KitchenBuildingName);
    if (!building) throw std::runtime_error("Missing RULO structure");

    const Vec3 entrance = FacilityLayout::RuloEntry + Axis::Back * 0.65f;
    const Vec3 roadEntry = site.streets.NearestStreet(entrance).point;
    site.plots.Add({WorldCopy::KitchenSign, FacilityLayout::RuloCenter, entrance, roadEntry, NoRotation,
                    FacilityLayout::RuloSize, true, building});
    LayKitchenRamp(site, entrance, site.ground.OnGround(roadEntry, RampFoot));
}

// Asking does not use up a house's turn: with three houses and houseSerial_ at 4, the answer stays
// houses[1] until BuildLot moves the serial on.
engine::ModelPtr LotBuilder::CatalogueModel(const BuildingPlan& plan) const {
    const WorldArtCatalog* art = site_.kit.Art();
    if (!art || !plan.art) return nullptr;
    const std::string_view title = plan.style.title;
    if (Contains(title, "KOPDES")) return art->shop;
    if (Contains(title, "GUDANG")) return art->warehouse;
    if (Contains(title, "KEAMANAN")) return art->securityPost;
    return art->houses.empty() ? nullptr : art->houses[houseSerial_ % art->houses.size()];
}

Vec2 LotBuilder::BuildingFootprint(const BuildingPlan& plan) const {
    const std::string_view title = plan.style.title;
    if (plan.school) return SchoolSize(title);
    if (title == WorldCopy::KopdesSign) return FacilityLayout::CoopSize;

    const engine::ModelPtr model = CatalogueModel(plan);
    if (model && model->RootBox()) return XZ(model->RootBox()->size);
    return Contains(title, "KEAMANAN") ? Vec2(4, 8) : Vec2(12, 8);
}

// Tries the most specific builder first: the facility's own, then the catalogue's model, then a
// modular building, and last the primitive house. The std::function members are tested because
// calling an empty one throws.
void LotBuilder::Building(const BuildingPlan& plan, engine::Node& lot) {
    const std::string_view title = plan.style.title;
    if (plan.school && facilities_.school) return facilities_.school(lot, title);
    if (title == WorldCopy::KopdesSign && facilities_.cooperative) return facilities_.cooperative(lot);

    WorldKit& kit = site_.kit;
    if (CityBuilding(kit, lot, CatalogueModel(plan), title)) return;
    if (!ModularBuilding(kit, lot, plan.style)) PrimitiveHouse(kit, lot, plan.style);
}

const SettlementPlot& LotBuilder::BuildLot(const BuildingPlan& plan, bool publicBuilding, Vec3 center, Quat rotation,
                                           Vec3 roadEntry) {
    const std::string title(plan.style.title);
    const DressingFootprint outline{site_.ground.OnGround(center, 0.025f), rotation, BuildingFootprint(plan)};
    engine::Node& lot =
        site_.kit.Chunk(center).CreateChild(publicBuilding ? "Kavling " + title : "Rumah mengikuti jalan");
    lot.SetPose(outline.center, rotation);
    Building(plan, lot);
    // The serial may move only after both the footprint and the building have read it; moved
    // between them, a house would stand on a lot measured for another model. Public buildings
    // leave the turn alone.
    if (!publicBuilding) ++houseSerial_;

    const SettlementPlot& plot =
        site_.plots.Add({title, outline.center, outline.InFront(EntranceDistance), site_.ground.OnGround(roadEntry),
                         rotation, outline.size, publicBuilding, lot});
    PaveAccess(site_, plot);
    return plot;
}

std::optional<Vec3> LotBuilder::PublicLotEntry(const DressingFootprint& lot, std::optional<Vec3> fixedEntry) const {
    if (!LotClear(site_, lot, 0.65f) || !FootprintRoadClear(ApronFootprint(lot), 2.3f)) return std::nullopt;

    const Vec3 entrance = lot.InFront(EntranceDistance);
    const Vec3 entry = fixedEntry ? *fixedEntry : site_.streets.NearestStreet(entrance).point;
    const auto facesEntry = [&](Vec3 from) {
        return Dot(Normalized(Flat(entry - from)), lot.rotation * Axis::Back) > 0.96f;
    };
    // A cosine of 0.96 allows about 16 degrees off the lot's front. An entry 1 m to the side
    // passes from a centre 10 m back (0.995) but fails from an entrance 3 m back (0.949), so both
    // are tested. A fixed entry skips this.
    if (!fixedEntry && !(facesEntry(lot.center) && facesEntry(entrance))) return std::nullopt;

    const DressingFootprint corridor = StripFootprint(entrance, entry, PublicAccessWidth);
    if (corridor.size.y < 0.01f || site_.plots.OverlapsBuilding(corridor, 0.4f)) return std::nullopt;
    return entry;
}

const SettlementPlot& LotBuilder::BuildRoadsidePublicLot(const BuildingPlan& plan, Vec3 reference, Vec3 preferredBack) {
    if (const SettlementPlot* plot = TryRoadsidePublicLot(plan, reference, preferredBack)) return *plot;
    // A model too large for the village is no reason to stop the game: the building of parts is smaller.
    if (CatalogueModel(plan)) {
        Log::Warning("The model of {} leaves it no safe lot; a building of parts stands instead", plan.style.title);
        BuildingPlan plain = plan;
        // Makes CatalogueModel return null, so the footprint and the building both go without the
        // model. The copy leaves the caller's plan as it was.
        plain.art = false;
        if (const SettlementPlot* plot = TryRoadsidePublicLot(plain, reference, preferredBack)) return *plot;
    }
    throw std::runtime_error(
        fmt::format("Tidak ada kavling aman untuk {}; periksa akses dan ruang blok jalan.", plan.style.title));
}

const SettlementPlot* LotBuilder::TryRoadsidePublicLot(const BuildingPlan& plan, Vec3 reference, Vec3 preferredBack) {
    const StreetPoint street = site_.streets.NearestStreet(reference);
    const Vec3 across = RightOf(street.tangent) * Sign(Dot(RightOf(street.tangent), preferredBack));
    const auto sides = plan.school ? std::vector{ArrivalDirection(reference)} : std::vector{across, -across};
    const auto fixedEntry = plan.school ? std::optional(reference) : std::nullopt;
    const Vec2 size = BuildingFootprint(plan);
    // Keeps the building's front 5.8 m beyond the street's edge: a depth of 8 m and a half width
    // of 3 m put the centre 4 + 3 + 5.8 = 12.8 m from the street's point.
    const float leastSetback = size.y / 2 + street.halfWidth + 5.8f;

    for (const Vec3 outward : sides) {
        for (const float sideways : SidewaysOffsets) {
            // All setbacks at one sideways offset come before the next offset, so a free lot 39 *
            // 1.5 = 58.5 m farther back wins over one 8 m along the street.
            for (int step = 0; step < SetbackSteps; ++step) {
                const Vec3 center =
                    street.point + outward * (leastSetback + SetbackStep * step) + RightOf(outward) * sideways;
                const DressingFootprint lot{center, Yaw(YawOf(outward)), size};
                if (const auto entry = PublicLotEntry(lot, fixedEntry)) {
                    // Nothing is created until a spot passes, so a failed search leaves the site
                    // unchanged for the next try.
                    return &BuildLot(plan, true, center, lot.rotation, *entry);
                }
            }
        }
    }
    return nullptr;
}

}  // namespace lumora
