#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "world/Footprint.h"

namespace lumora {

/// An axis-aligned box in the ground plane.
struct QueryBounds {
    Vec2 min{0};  ///< x and z.
    Vec2 max{0};

    static QueryBounds Segment(Vec3 start, Vec3 end);
    /// None for a footprint that is tilted or not finite.
    static std::optional<QueryBounds> TryFootprint(const DressingFootprint& footprint);

    QueryBounds Expanded(float amount) const { return {min - amount, max + amount}; }
    void Encapsulate(const QueryBounds& other);
    /// Edges included.
    bool Intersects(const QueryBounds& other) const;
};

/// A spatial hash that tells which of many boxes may meet another. Entries are numbered in the order they were added.
/// Whatever cannot be indexed (too large, tilted, not finite) meets everything, so answers are always complete.
class FootprintQueryGrid {
public:
    static constexpr float CellSize = 24;

    int Count() const { return static_cast<int>(bounds_.size()); }
    void Clear() { *this = {}; }
    void Add(const std::optional<QueryBounds>& area);
    void Add(const DressingFootprint& footprint) { Add(QueryBounds::TryFootprint(footprint)); }

    /// The entries that meet the area, ascending. The result lasts until the next query.
    std::span<const int> Query(const QueryBounds& area) const;
    std::span<const int> Query(const DressingFootprint& footprint, float padding) const;
    std::span<const int> Query(Vec3 point) const { return Query(QueryBounds::Segment(point, point)); }

private:
    std::span<const int> EveryIndex() const;

    std::unordered_map<std::uint64_t, std::vector<int>> cells_;
    std::vector<QueryBounds> bounds_;
    std::vector<int> unbounded_;
    mutable std::vector<int> candidates_;
};

/// A growing list of footprints that can be searched by place.
class FootprintSet {
public:
    void Add(const DressingFootprint& footprint);
    std::span<const DressingFootprint> All() const { return footprints_; }

    /// Indices of those that may lie within `gap` of the footprint; they last until the next search.
    std::span<const int> Candidates(const DressingFootprint& footprint, float gap) const;
    /// Whether any comes closer to the footprint than `gap`.
    bool Overlaps(const DressingFootprint& footprint, float gap) const;
    /// Whether the point lies inside any of them grown by `margin` on every side.
    bool Contains(Vec3 point, float margin) const;

private:
    std::vector<DressingFootprint> footprints_;
    FootprintQueryGrid grid_;
};

}  // namespace lumora
