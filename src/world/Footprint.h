#pragma once

#include "core/Math.h"

namespace lumora {

/// An oriented rectangle lying on the ground. Its front is its local -z side.
struct DressingFootprint {
    Vec3 center{0};
    Quat rotation = NoRotation;
    Vec2 size{0};  ///< Full width along the local x and length along the local z.

    /// `x` and `z` run from -1 to 1 across the rectangle.
    Vec3 Point(float x, float z) const { return center + rotation * Vec3(size.x / 2 * x, 0, size.y / 2 * z); }
    /// A point's x and z in the rectangle's own frame.
    Vec2 ToLocal(Vec3 point) const { return XZ(Inverse(rotation) * (point - center)); }
    /// The point `distance` before the middle of the front edge.
    Vec3 InFront(float distance) const { return center + rotation * Vec3(0, 0, -size.y / 2 - distance); }
    /// Larger by `margin` on every side.
    DressingFootprint Grown(float margin) const { return {center, rotation, size + 2 * margin}; }
};

/// The block that the kitchen stands on.
DressingFootprint KitchenFootprint();
/// The ground under an axis-aligned box.
DressingFootprint DressingRect(const Bounds& bounds);
/// A strip from one point to another.
DressingFootprint StripFootprint(Vec3 from, Vec3 to, float width);
/// The 2.4 m wide path from a house's entrance to its road.
DressingFootprint DensityAccessFootprint(Vec3 entrance, Vec3 road);
/// The paved strip before a building.
DressingFootprint ApronFootprint(const DressingFootprint& building);

/// Ground-plane distance from a point to the rectangle; 0 inside.
float DressingDistance(const DressingFootprint& footprint, Vec3 point);
/// How far in from the rectangle's nearest edge a point lies; 0 or less outside it.
float DressingDepth(const DressingFootprint& footprint, Vec3 point);
/// Whether two rectangles come closer than `gap`.
bool DressingOverlap(const DressingFootprint& a, const DressingFootprint& b, float gap);
/// 0 when the segment meets the rectangle.
float FootprintSegmentDistanceSquared(const DressingFootprint& footprint, Vec3 start, Vec3 end);

/// Whether the footprint keeps `roadsideMargin` from the edge of every road of the layout, built or not.
bool FootprintRoadClear(const DressingFootprint& footprint, float roadsideMargin);
/// Beyond the sidewalks, and dry at its corners, edge middles and centre.
bool DressingRoadClear(const DressingFootprint& footprint);

}  // namespace lumora
