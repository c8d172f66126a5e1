/*
 * Keeps the lots next to two spatial indexes, one of their outlines and one of their ways to the
 * road. Searches narrow the lots down by index, and the kitchen's fixed block is tested separately
 * where it must count.
 */
#include "world/BuildingPlots.h"

namespace lumora {
namespace {

std::optional<QueryBounds> AccessArea(const SettlementPlot& plot) {
    // Private ways get a margin of 2 m, public ones 3 m plus the apron with 0.8 m around it.
    QueryBounds area = QueryBounds::Segment(plot.entrance, plot.roadEntry).Expanded(plot.publicBuilding ? 3 : 2);
    if (!plot.publicBuilding) return area;

    const auto apron = QueryBounds::TryFootprint(ApronFootprint(plot.Outline()));
    if (!apron) return std::nullopt;
    area.Encapsulate(apron->Expanded(0.8f));
    return area;
}

}  // namespace

const SettlementPlot& BuildingPlots::Add(SettlementPlot plot) {
    // All three containers grow together, even when the access area is empty, so that an index
    // from either search fits `plots_`. The deque keeps earlier references valid as lots are
    // added.
    outlines_.Add(plot.Outline());
    accesses_.Add(AccessArea(plot));
    return plots_.emplace_back(std::move(plot));
}

const SettlementPlot* BuildingPlots::FindFacility(std::string_view title) const {
    const auto plot = std::ranges::find(plots_, title, &SettlementPlot::name);
    return plot == plots_.end() ? nullptr : &*plot;
}

Vec3 BuildingPlots::FacilityFront(std::string_view title, float side, Vec3 fallback) const {
    const SettlementPlot* plot = FindFacility(title);
    if (!plot) return fallback;
    const Vec3 spot = ApronFootprint(plot->Outline()).center + plot->rotation * Vec3(side, 0, 0);
    return WithY(spot, plot->center.y + 0.17f);
}

bool BuildingPlots::OverlapsBuilding(const DressingFootprint& footprint, float gap) const {
    return DressingOverlap(footprint, KitchenFootprint(), gap) || Overlaps(footprint, gap);
}

bool BuildingPlots::BuildingWithin(Vec3 point, float distance) const {
    const auto near = [&](const DressingFootprint& outline) { return DressingDistance(outline, point) < distance; };
    return near(KitchenFootprint()) || std::ranges::any_of(outlines_.Candidates({.center = point}, distance),
                                                           [&](int index) { return near(outlines_.All()[index]); });
}

bool BuildingPlots::PedestrianInsideBuilding(Vec3 point, float radius) const {
    // A walker of radius 0.3 is kept 0.8 from the kitchen but 0.7 from other lots.
    return DressingOverlap({.center = point}, KitchenFootprint(), radius + 0.5f) ||
           outlines_.Contains(point, radius + 0.4f);
}

}  // namespace lumora
