#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/scene/Handle.h"
#include "world/FootprintQueryGrid.h"

namespace lumora {

/// A building lot. Its front, the local -z side, faces the street.
struct SettlementPlot {
    std::string name;
    Vec3 center{0};
    Vec3 entrance{0};
    Vec3 roadEntry{0};  ///< The point of the street's centre line that the entrance is joined to.
    Quat rotation = NoRotation;
    Vec2 footprint{0};  ///< Width and depth.
    bool publicBuilding = false;
    engine::NodeRef structure;

    DressingFootprint Outline() const { return {center, rotation, footprint}; }
    /// Width of the way from the entrance to the road.
    float AccessWidth() const { return publicBuilding ? 4.2f : 2.4f; }
};

/// Every lot in the order of its creation, the kitchen's first. Lots are never moved or removed.
class BuildingPlots {
public:
    const SettlementPlot& Add(SettlementPlot plot);
    const std::deque<SettlementPlot>& All() const { return plots_; }

    /// The first lot of that name, or null.
    const SettlementPlot* FindFacility(std::string_view title) const;
    /// The spot on the apron of that lot, `side` metres to the right of its middle; `fallback` without such a lot.
    Vec3 FacilityFront(std::string_view title, float side, Vec3 fallback) const;

    /// Indices of the lots that may lie within `gap` of the footprint; they last until the next search.
    std::span<const int> BuildingFootprintCandidates(const DressingFootprint& footprint, float gap) const {
        return outlines_.Candidates(footprint, gap);
    }
    /// Indices of the lots whose way to the road, or whose public apron, may meet the footprint.
    std::span<const int> BuildingAccessCandidates(const DressingFootprint& footprint) const {
        return accesses_.Query(footprint, 0);
    }

    /// Whether any lot comes closer to the footprint than `gap`.
    bool Overlaps(const DressingFootprint& footprint, float gap) const { return outlines_.Overlaps(footprint, gap); }
    /// As `Overlaps`, with the kitchen's block counted even before it is registered.
    bool OverlapsBuilding(const DressingFootprint& footprint, float gap) const;
    /// Whether the kitchen or a lot lies closer to the point than `distance`.
    bool BuildingWithin(Vec3 point, float distance) const;
    /// Whether a walker of that radius would stand in the kitchen or on a lot.
    bool PedestrianInsideBuilding(Vec3 point, float radius) const;

private:
    std::deque<SettlementPlot> plots_;
    FootprintSet outlines_;
    FootprintQueryGrid accesses_;
};

}  // namespace lumora
