#pragma once

#include <vector>

#include "core/Sequence.h"
#include "region/WorldMapLayout.h"

namespace lumora {

class StreetNetwork;

/// Walks a street's centre line by distance.
struct SidewalkRoadSampler {
    explicit SidewalkRoadSampler(Polyline points);

    /// Clamped to the line. A line of fewer than two points gives its first point, along +z.
    Vec3 Along(float distance, Vec3& tangent) const;

    Polyline path;
    std::vector<float> segmentLengths;
    float Length = 0;
};

/// Keeps a run of at least 8 points and 7 m as one more route, and empties it either way.
void FinishSidewalkRoute(Polyline& points, std::vector<Polyline>& routes);

/// Whether a point lies on some street's asphalt, with room for a body.
bool PedestrianOnAsphalt(const StreetNetwork& streets, Vec3 point);

/// Samples the sidewalks of every street, both sides, one point a metre, into unbroken runs. Pauses every 32 samples
/// or 6 ms.
Sequence SampleSidewalkRuns(const StreetNetwork& streets, std::vector<Polyline>& routes);

}  // namespace lumora
