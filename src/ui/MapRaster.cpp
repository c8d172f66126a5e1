/*
 * Draws maps into a picture in memory, row by row. Begin has to come first: it stores the view by
 * which the other shapes are turned into pixels, and covers the picture with land and sea. Shapes
 * are reduced to spans that Columns and Rows cut to the picture, so whatever lies outside drops
 * out there. Lines and outlines fade at their edges, while polygons are filled with hard ones.
 */
#include "ui/MapRaster.h"

#include <algorithm>

namespace lumora {
namespace {

constexpr std::size_t UsualCrossings = 128;
/// An edge fades over this distance on either side of it (pixels).
constexpr float Feather = 0.5f;

/// `weight` runs from 0 to 1.
Pixel Mix(Pixel from, Pixel to, float weight) {
    // A weight of 1 gives 256, so the shift by 8 lands exactly on `to`. Halfway from 200 to 100 is
    // 200 + (-100 * 128 >> 8) = 150.
    const int share = static_cast<int>(weight * 256);
    const auto channel = [share](int a, int b) { return static_cast<std::uint8_t>(a + ((b - a) * share >> 8)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), to.a};
}

/// The first and the last whole number from `from` to `to`, kept from 0 to `count` - 1.
std::pair<int, int> WholeBetween(float from, float to, int count) {
    // Counted from the far side of the range, a cut toward zero rounds the right way.
    const auto end = static_cast<float>(count);
    // From 2.3 to 5.7 with a count of 10 this gives 10 - 7 = 3 and 6 - 1 = 5. A range that holds
    // no whole number ends one before it starts, which callers take as empty.
    return {count - static_cast<int>(end - Clamp(from, 0, end)), static_cast<int>(Clamp(to + 1, 0, end)) - 1};
}

}  // namespace

MapRaster::MapRaster(int width, int height) : picture_(width, height), middle_(Vec2(width - 1, height - 1) / 2.f) {
    crossings_.reserve(UsualCrossings);
}

MapRaster::Span MapRaster::Columns(float from, float to) const {
    const auto [first, last] = WholeBetween(from, to, picture_.width);
    return {first, last};
}

MapRaster::Span MapRaster::Rows(float from, float to) const {
    const auto [first, last] = WholeBetween(from, to, picture_.height);
    return {first, last};
}

void MapRaster::Fill(int row, Span columns, Pixel color) {
    // An empty span may start at the picture's width, where there is no pixel to address.
    if (columns.first > columns.last) return;
    std::fill_n(&picture_.At(columns.first, row), columns.last - columns.first + 1, color);
}

void MapRaster::Begin(const MapView& view, float (*coastX)(float), Pixel land, Pixel sea) {
    view_ = view;
    for (int row = 0; row < picture_.height; ++row) {
        const float z = view.center.z + (row - middle_.y) / view.scale;
        const float coast = Project({coastX(z), 0, z}).x;
        Fill(row, Columns(0, coast), land);
        Fill(row, Columns(coast, Infinity), sea);
        const Span shore = Columns(coast - Feather, coast + Feather);
        // With the coast at 10.3, pixel 10 becomes one fifth sea: 10 - 10.3 + 0.5 = 0.2.
        Fill(row, shore, Mix(land, sea, Clamp01(shore.first - coast + Feather)));
    }
}

void MapRaster::FillPolygon(std::span<const Vec3> corners, Pixel color) {
    Bounds bounds;
    for (const Vec3 corner : corners) bounds.Include(corner);
    // Must stay ahead of `corners.back()`, which needs at least one corner.
    if (bounds.Empty()) return;

    const Span rows = Rows(Project(bounds.min).y, Project(bounds.max).y);
    for (int row = rows.first; row <= rows.last; ++row) {
        crossings_.clear();
        Vec2 from = Project(corners.back());
        for (const Vec3 corner : corners) {
            const Vec2 to = Project(corner);
            // A row equal to an end's y counts as below it, so an outline passing through a corner
            // on the row is counted once. A level edge fails the test and never reaches the
            // division by its height.
            if ((row < from.y) != (row < to.y)) {
                crossings_.push_back(to.x + (row - to.y) * (from.x - to.x) / (from.y - to.y));
            }
            from = to;
        }
        std::ranges::sort(crossings_);
        // A closed outline crosses a row an even number of times, and the inside lies between the
        // first and second crossing, the third and fourth, and so on.
        for (std::size_t i = 1; i < crossings_.size(); i += 2) {
            Fill(row, Columns(crossings_[i - 1], crossings_[i]), color);
        }
    }
}

void MapRaster::Line(Vec3 from, Vec3 to, float radius, Pixel color) {
    const Vec2 start = Project(from);
    const Vec2 run = Project(to) - start;
    // Makes Dot(offset, perLength) the share of the line passed at a pixel. The floor keeps a line
    // of no length from dividing by zero; it comes out as a dot.
    const Vec2 perLength = run / std::max(LengthSquared(run), 1e-8f);
    const float reach = std::max(radius, MinRadius) + Feather;
    // For a radius of 3, the colour is full up to 2.5 from the line and gone at 3.5.
    const float solid = reach - 2 * Feather;
    const bool level = std::abs(run.y) < 1e-4f;

    // The columns within `margin` of that stretch of the line which passes a row at no more than `gap`.
    const auto beside = [&](float rise, float gap, float margin) {
        const float enters = level ? 0 : Clamp01((rise - gap) / run.y) * run.x;
        const float leaves = level ? run.x : Clamp01((rise + gap) / run.y) * run.x;
        return Columns(start.x + std::min(enters, leaves) - margin, start.x + std::max(enters, leaves) + margin);
    };
    const auto blend = [&](int row, Span columns) {
        for (int column = columns.first; column <= columns.last; ++column) {
            const Vec2 offset = Vec2(column, row) - start;
            const float cover = reach - Length(offset - run * Clamp01(Dot(offset, perLength)));
            if (cover > 0) picture_.At(column, row) = Mix(picture_.At(column, row), color, std::min(cover, 1.f));
        }
    };

    const float low = std::min(run.y, 0.f);
    const float high = std::max(run.y, 0.f);
    const Span rows = Rows(start.y + low - reach, start.y + high + reach);
    for (int row = rows.first; row <= rows.last; ++row) {
        const float rise = row - start.y;
        const Span touched = beside(rise, reach, reach);
        const float miss = std::abs(rise - Clamp(rise, low, high));
        // Such a row passes beyond an end of the line and misses the solid part. Leaving here also
        // keeps the root below from a negative number.
        if (miss >= solid) {
            blend(row, touched);
            continue;
        }
        // Most of a road is solid, and needs no measuring.
        const Span core = beside(rise, 0, std::sqrt(Square(solid) - Square(miss)));
        // An empty core ends one before it starts, so the two blends still meet, with no gap and
        // no pixel blended twice.
        blend(row, {touched.first, core.first - 1});
        Fill(row, core, color);
        blend(row, {core.last + 1, touched.last});
    }
}

void MapRaster::Path(std::span<const Vec3> points, float radius, Pixel color) {
    for (std::size_t i = 1; i < points.size(); ++i) Line(points[i - 1], points[i], radius, color);
}

void MapRaster::OutlinedBlock(const Block& block, Pixel fill, Pixel outline) {
    constexpr float Reach = MinRadius + Feather;
    const Vec2 center = Project(block.center);
    const Vec2 half = block.size * (view_.scale / 2);
    const Vec2 turn = glm::abs(block.across);
    // Half the upright box around the turned block: for `across` (1, 0) it is `half` plus the
    // reach, and for (0, 1) the same with its sides swapped.
    const Vec2 extent(Dot(turn, half + Reach), Dot(Vec2(turn.y, turn.x), half + Reach));

    const Span rows = Rows(center.y - extent.y, center.y + extent.y);
    const Span columns = Columns(center.x - extent.x, center.x + extent.x);
    for (int row = rows.first; row <= rows.last; ++row) {
        Pixel* const pixels = &picture_.At(0, row);
        for (int column = columns.first; column <= columns.last; ++column) {
            const Vec2 offset = Vec2(column, row) - center;
            // Negative inside the block, zero on its edge. `across` must have unit length for this
            // to be in pixels.
            const float outside =
                std::max(std::abs(Dot(block.across, offset)) - half.x, std::abs(Cross(block.across, offset)) - half.y);
            if (outside <= -Reach) {
                pixels[column] = fill;
            } else if (outside < Reach) {
                // The inner half of the outline fades into the fill, the outer half into the map
                // already drawn there.
                pixels[column] = Mix(outside < 0 ? fill : pixels[column], outline, Clamp01(Reach - std::abs(outside)));
            }
        }
    }
}

}  // namespace lumora
