/*
 * Converts between distance and position on a polyline through a table of running lengths. The
 * lookups need the table that ArcLengths made from the same line, one entry per point.
 */
#include "ambient/ArcLength.h"

#include <algorithm>

#include "core/Math.h"

namespace lumora {

std::vector<float> ArcLengths(const Polyline& line) {
    std::vector<float> lengths(line.size(), 0);
    for (std::size_t i = 1; i < line.size(); ++i) lengths[i] = lengths[i - 1] + Distance(line[i - 1], line[i]);
    return lengths;
}

Vec3 PointAlong(const Polyline& line, std::span<const float> lengths, float distance, int& lo, int& hi) {
    lo = 0;
    hi = static_cast<int>(lengths.size()) - 1;
    // Halves the range until lo and hi are neighbours: lengths 0, 10, 25 and distance 12 end at 1
    // and 2, so t is 2/15.
    while (hi - lo >= 2) {
        const int mid = (lo + hi) / 2;
        (distance >= lengths[mid] ? lo : hi) = mid;
    }
    // The floor prevents division by zero for coinciding points or a one-point line; clamping
    // holds distances outside the line at its ends.
    const float t = Clamp01((distance - lengths[lo]) / std::max(lengths[hi] - lengths[lo], 0.001f));
    return line[lo] + (line[hi] - line[lo]) * t;
}

Vec3 PointAlong(const Polyline& line, std::span<const float> lengths, float distance) {
    int lo = 0, hi = 0;
    return PointAlong(line, lengths, distance, lo, hi);
}

float NearestArcLength(const Polyline& line, std::span<const float> lengths, Vec3 point) {
    float best = Infinity, along = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Vec3 s = line[i + 1] - line[i];
        const float t = Clamp01(Dot(point - line[i], s) / std::max(LengthSquared(s), 0.001f));
        const float squared = LengthSquared(point - line[i] - s * t);
        if (squared >= best) continue;
        best = squared;
        along = lengths[i] + (lengths[i + 1] - lengths[i]) * t;
    }
    return along;
}

}  // namespace lumora
