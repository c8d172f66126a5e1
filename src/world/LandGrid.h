#pragma once

#include <optional>
#include <vector>

#include "core/Math.h"
#include "region/DeliveryRegions.h"

namespace lumora {

/// The heights of the land mesh's vertices, row by row from the south-west corner.
class LandGrid {
public:
    static constexpr int Cells = 256;  ///< Along each side.
    static constexpr int Side = Cells + 1;
    static constexpr float Spacing = float{DeliveryRegions::WorldSize} / Cells;

    /// The x of a column, or the z of a row.
    static constexpr float Coordinate(int line) { return (line - Cells / 2.f) * Spacing; }

    LandGrid() = default;
    /// `Side` x `Side` heights.
    explicit LandGrid(std::vector<float> heights) : heights_(std::move(heights)) {}

    /// The height of the mesh's triangle there; none beyond its rim or without heights.
    std::optional<float> HeightAt(float x, float z) const;

private:
    std::vector<float> heights_;
};

}  // namespace lumora
