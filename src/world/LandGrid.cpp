/*
 * Finds the cell under a point and the fraction of the way across it, then interpolates linearly
 * over one of the cell's two triangles.
 */
#include "world/LandGrid.h"

namespace lumora {

std::optional<float> LandGrid::HeightAt(float x, float z) const {
    const float rim = Coordinate(Cells);
    if (heights_.empty() || !(std::abs(x) <= rim && std::abs(z) <= rim)) return std::nullopt;

    const Vec2 place = (Vec2(x, z) + rim) / Spacing;
    // On the far rim `place` is 256; it must count as cell 255 with a fraction of 1, or the reads
    // below would leave the grid.
    const Vec2i cell = glm::min(Vec2i(place), Vec2i(Cells - 1));
    const Vec2 within = place - Vec2(cell);
    const int corner = cell.x + Side * cell.y;
    const float east = heights_[corner + 1];
    const float north = heights_[corner + Side];

    // A cell is split along the line from its east to its north vertex.
    if (within.x + within.y <= 1) {
        const float near = heights_[corner];
        return near + (east - near) * within.x + (north - near) * within.y;
    }
    const float far = heights_[corner + Side + 1];
    return far + (north - far) * (1 - within.x) + (east - far) * (1 - within.y);
}

}  // namespace lumora
