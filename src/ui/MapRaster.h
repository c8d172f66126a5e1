#pragma once

#include <span>
#include <vector>

#include "core/Bitmap.h"

namespace lumora {

/// A north-up look straight down on the ground.
struct MapView {
    Vec3 center{0};
    float scale = 1;  ///< Units of the map a metre.

    /// From the middle of the map, x east and y north.
    Vec2 Offset(Vec3 world) const { return XZ(world - center) * scale; }
};

/// A picture that is drawn on in metres of the ground plane. Edges are one pixel soft. Its memory is reused by every
/// drawing.
class MapRaster {
public:
    /// A rectangle that may be turned.
    struct Block {
        Vec3 center{0};
        Vec2 across{1, 0};  ///< The unit direction of its width, as x and z.
        Vec2 size{0};
    };

    /// No line is drawn thinner (pixels).
    static constexpr float MinRadius = 0.6f;

    MapRaster(int width, int height);

    const Bitmap& Picture() const { return picture_; }
    /// Pixels a metre.
    float Scale() const { return view_.scale; }

    /// Starts a drawing: land, and the sea east of `coastX(z)`.
    void Begin(const MapView& view, float (*coastX)(float z), Pixel land, Pixel sea);
    /// By the even-odd rule.
    void FillPolygon(std::span<const Vec3> corners, Pixel color);
    /// With round ends; `radius` is in pixels.
    void Line(Vec3 from, Vec3 to, float radius, Pixel color);
    void Path(std::span<const Vec3> points, float radius, Pixel color);
    /// Filled, with the thinnest line around it.
    void OutlinedBlock(const Block& block, Pixel fill, Pixel outline);

private:
    /// Whole pixels, both ends included.
    struct Span {
        int first;
        int last;
    };

    /// Pixel centres lie on whole numbers.
    Vec2 Project(Vec3 world) const { return middle_ + view_.Offset(world); }
    Span Columns(float from, float to) const;
    Span Rows(float from, float to) const;
    void Fill(int row, Span columns, Pixel color);

    Bitmap picture_;
    Vec2 middle_;
    MapView view_;
    std::vector<float> crossings_;
};

}  // namespace lumora
