#pragma once

#include <span>
#include <vector>

#include "region/WorldMapLayout.h"

/// Moving along a line by distance, as walkers and traffic do.
namespace lumora {

/// From the first point to each point (metres).
std::vector<float> ArcLengths(const Polyline& line);

/// The point `distance` metres along a line of at least one point, given its `ArcLengths`. `lo` and `hi` receive
/// the ends of the segment that holds it.
Vec3 PointAlong(const Polyline& line, std::span<const float> lengths, float distance, int& lo, int& hi);
Vec3 PointAlong(const Polyline& line, std::span<const float> lengths, float distance);

/// The arc length of the line's point nearest to `point`, in 3-D.
float NearestArcLength(const Polyline& line, std::span<const float> lengths, Vec3 point);

}  // namespace lumora
