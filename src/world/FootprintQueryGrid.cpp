/*
 * Hashes boxes in the ground plane into square cells, so that a search looks just at the cells
 * under its area. Adding files a box's number under the cells it covers, or in a separate list
 * when it cannot be indexed; a query joins both, drops indexed boxes that do not meet the area and
 * gives sorted numbers. The footprint set on top keeps its list in the grid's order and decides by
 * exact tests.
 */
#include "world/FootprintQueryGrid.h"

#include <numeric>

namespace lumora {
namespace {

constexpr float Padding = 0.01f;  ///< Around every stored and queried box, against rounding.
constexpr float MaximumQueryCells = 4096;
// Keeps cell numbers well inside a 32-bit integer, as the conversion below has no defined result
// beyond it.
constexpr float FarthestCell = 1e8f;

/// Calls `visit` with the key of every cell under `area`. False, without a call, when it cannot be indexed.
bool VisitCells(const QueryBounds& area, const auto& visit) {
    // Rounds down rather than towards zero, so that -10 falls in cell -1 and not in cell 0 with
    // 10.
    const Vec2 first = glm::floor(area.min / FootprintQueryGrid::CellSize);
    const Vec2 last = glm::floor(area.max / FootprintQueryGrid::CellSize);
    // Written so that a value which is not a number fails.
    if (!glm::all(glm::lessThanEqual(glm::abs(Vec4(first, last)), Vec4(FarthestCell)))) return false;
    if ((last.x - first.x + 1) * (last.y - first.y + 1) > MaximumQueryCells) return false;

    const Vec2i low(first);
    const Vec2i high(last);
    for (int x = low.x; x <= high.x; ++x) {
        for (int z = low.y; z <= high.y; ++z) {
            // x fills the upper half and z the lower. Without the unsigned step, a negative z
            // would set the bits of x as well.
            visit(static_cast<std::uint64_t>(x) << 32 | static_cast<std::uint32_t>(z));
        }
    }
    return true;
}

}  // namespace

QueryBounds QueryBounds::Segment(Vec3 start, Vec3 end) {
    return {glm::min(XZ(start), XZ(end)), glm::max(XZ(start), XZ(end))};
}

std::optional<QueryBounds> QueryBounds::TryFootprint(const DressingFootprint& footprint) {
    const Vec3 right = footprint.rotation * Axis::Right;
    const Vec3 forward = footprint.rotation * Axis::Forward;
    // Half the size of the axis-aligned box around a turned rectangle: 4 by 2 m at 45 degrees
    // gives (4 + 2) * 0.707 / 2 = 2.12 m both ways.
    const Vec3 extents = (glm::abs(right * footprint.size.x) + glm::abs(forward * footprint.size.y)) / 2.f;
    const auto level = [](Vec3 axis) { return axis.y == 0 && std::abs(LengthSquared(axis) - 1) <= 0.0001f; };
    if (!level(right) || !level(forward) || !IsFinite(Flat(footprint.center + extents))) return std::nullopt;
    return Segment(footprint.center - extents, footprint.center + extents);
}

void QueryBounds::Encapsulate(const QueryBounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

bool QueryBounds::Intersects(const QueryBounds& other) const {
    return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y;
}

void FootprintQueryGrid::Add(const std::optional<QueryBounds>& area) {
    const int index = Count();
    // An entry without an area still takes a place, which keeps the numbers in step; its box is
    // not compared, as it goes to the unbounded list.
    bounds_.push_back(area.value_or(QueryBounds{}).Expanded(Padding));
    const bool indexed = area && VisitCells(bounds_.back(), [&](std::uint64_t cell) { cells_[cell].push_back(index); });
    if (!indexed) unbounded_.push_back(index);
}

std::span<const int> FootprintQueryGrid::Query(const QueryBounds& area) const {
    const QueryBounds padded = area.Expanded(Padding);
    candidates_ = unbounded_;
    const bool indexed = VisitCells(padded, [&](std::uint64_t key) {
        const auto cell = cells_.find(key);
        if (cell == cells_.end()) return;
        for (const int index : cell->second) {
            if (bounds_[index].Intersects(padded)) candidates_.push_back(index);
        }
    });
    if (!indexed) return EveryIndex();

    // A box over several cells turns up once for each that is searched; sorting puts the repeats
    // side by side for removal.
    std::ranges::sort(candidates_);
    candidates_.erase(std::unique(candidates_.begin(), candidates_.end()), candidates_.end());
    return candidates_;
}

std::span<const int> FootprintQueryGrid::Query(const DressingFootprint& footprint, float padding) const {
    const auto area = QueryBounds::TryFootprint(footprint);
    return area ? Query(area->Expanded(padding)) : EveryIndex();
}

std::span<const int> FootprintQueryGrid::EveryIndex() const {
    candidates_.resize(bounds_.size());
    std::iota(candidates_.begin(), candidates_.end(), 0);
    return candidates_;
}

void FootprintSet::Add(const DressingFootprint& footprint) {
    footprints_.push_back(footprint);
    grid_.Add(footprint);
}

std::span<const int> FootprintSet::Candidates(const DressingFootprint& footprint, float gap) const {
    // A gap is measured along the rectangles' own axes, so it reaches farther at their corners.
    return grid_.Query(footprint, 2 * std::max(gap, 0.f));
}

bool FootprintSet::Overlaps(const DressingFootprint& footprint, float gap) const {
    return std::ranges::any_of(Candidates(footprint, gap),
                               [&](int index) { return DressingOverlap(footprint, footprints_[index], gap); });
}

bool FootprintSet::Contains(Vec3 point, float margin) const {
    // A point is searched as a footprint of no size. The doubled margin covers the corners of a
    // turned rectangle, which move 1.41 m out for a margin of 1 m.
    return std::ranges::any_of(Candidates({.center = point}, margin), [&](int index) {
        const DressingFootprint& footprint = footprints_[index];
        return glm::all(glm::lessThan(glm::abs(footprint.ToLocal(point)), footprint.size / 2.f + margin));
    });
}

}  // namespace lumora
