/*
 * Traces walkable lines beside the streets. A sampler steps along a street's centre line, each
 * sampled point is moved out to one side and tested, and accepted points gather in a run. A
 * rejected point, or the end of a side, closes the run, which then becomes a route or is dropped.
 * The asphalt test stands apart and measures a point against the same styled streets.
 */
#include "ambient/SidewalkRuns.h"

#include "ambient/SidewalkPedestrians.h"
#include "world/StreetNetwork.h"

namespace lumora {
namespace {

constexpr float SidewalkMiddle = 1.15f;  // from the edge of the asphalt
constexpr int SamplesPerSlice = 32;

}  // namespace

SidewalkRoadSampler::SidewalkRoadSampler(Polyline points) : path(std::move(points)) {
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        segmentLengths.push_back(Distance(path[i], path[i + 1]));
        Length += segmentLengths.back();
    }
}

Vec3 SidewalkRoadSampler::Along(float distance, Vec3& tangent) const {
    if (path.size() < 2) {
        tangent = Axis::Forward;
        return path.empty() ? Vec3(0) : path.front();
    }
    distance = Clamp(distance, 0, Length);
    std::size_t i = 0;
    while (distance > segmentLengths[i] && i + 1 < segmentLengths.size()) distance -= segmentLengths[i++];
    const Vec3 start = path[i], end = path[i + 1];
    tangent = Normalized(end - start);
    // With segments of 4 m and 3 m, a distance of 5 leaves 1 m into the second, a share of 1/3.
    // The floor of 0.001 keeps a segment of no length from dividing by zero.
    return start + (end - start) * Clamp01(distance / std::max(segmentLengths[i], 0.001f));
}

void FinishSidewalkRoute(Polyline& points, std::vector<Polyline>& routes) {
    if (points.size() >= 8 && WorldMapLayout::Length(points) >= 7) routes.push_back(points);
    points.clear();
}

bool PedestrianOnAsphalt(const StreetNetwork& streets, Vec3 point) {
    const Vec3 flat = WithY(point, 0);
    for (const StyledRoad& road : streets.StyledRoads()) {
        if (WorldMapLayout::DistanceTo(flat, road.path) < road.width / 2 + SidewalkPedestrianSystem::BodyRadius) {
            return true;
        }
    }
    return false;
}

Sequence SampleSidewalkRuns(const StreetNetwork& streets, std::vector<Polyline>& routes) {
    constexpr float Body = SidewalkPedestrianSystem::BodyRadius;
    TimeSlice slice;
    int samples = 0;
    Polyline run;
    for (const StyledRoad& road : streets.StyledRoads()) {
        const SidewalkRoadSampler sampler(road.path);
        for (const float side : {-1.f, 1.f}) {
            for (float distance = 2; distance < sampler.Length - 2; distance += 1) {
                if (++samples % SamplesPerSlice == 0 || slice.Spent()) co_yield Pause::Slice;
                Vec3 tangent{0};
                const Vec3 center = sampler.Along(distance, tangent);
                const Vec3 right = Normalized(Cross(Axis::Up, tangent));
                const Vec3 p = center + right * side * (road.width / 2 + SidewalkMiddle);
                // Walkers keep 0.36 m to the right of the route line, whichever way they go, so
                // the ground on both sides of the point must hold a body too.
                const bool accepted = streets.RoadPaintClear(road, p, tangent, RoadBand::Sidewalk, 0.9f) &&
                                      streets.IsPedestrianSidewalkPoint(p + right * 0.36f, Body) &&
                                      streets.IsPedestrianSidewalkPoint(p - right * 0.36f, Body);
                if (accepted) {
                    run.push_back(p);
                } else {
                    FinishSidewalkRoute(run, routes);
                }
            }
            // Closing here keeps one side's last points from joining the other side's or the next
            // street's first.
            FinishSidewalkRoute(run, routes);
        }
    }
}

}  // namespace lumora
