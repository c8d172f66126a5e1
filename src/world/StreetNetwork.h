#pragma once

#include <deque>

#include "region/WorldMapLayout.h"
#include "world/BuildingPlots.h"

namespace lumora {

/// The sidewalk strips laid along one street.
class PavementCoverage {
public:
    void Add(Vec3 a, Vec3 b, float width) { strips_.Add(StripFootprint(a, b, width)); }
    /// Height is not compared.
    bool Contains(Vec3 point) const { return strips_.Contains(point, 0.01f); }

private:
    FootprintSet strips_;
};

/// A built street.
struct StyledRoad {
    static constexpr float Height = 0.11f;  ///< Of the asphalt.

    int index = 0;       ///< Its place in the order of building.
    Polyline path;       ///< The centre line.
    Polyline corners;    ///< The same line by its bends alone; measure against this one.
    float width = 0;     ///< Of the asphalt.
    bool local = false;  ///< A town lane or district road rather than a service route.
    Bounds bounds;       ///< Reaches 6 m beyond the asphalt.
    bool sidewalksReady = false;
    PavementCoverage pavement;

    /// Whether the point lies over `bounds`.
    bool Near(Vec3 point) const { return bounds.Contains(WithY(point, bounds.min.y)); }
};

/// A place on a street's centre line.
struct StreetPoint {
    Vec3 point{0};
    Vec3 tangent = Axis::Forward;
    float halfWidth = 2.25f;
};

/// Where across a street something is put.
enum class RoadBand { EdgeLine, CenterLine, Sidewalk };

/// The records of the built streets, and what can be asked about them.
class StreetNetwork {
public:
    explicit StreetNetwork(const BuildingPlots& plots) : plots_(plots) {}

    /// The path needs two points or more. Streets are never moved or removed.
    StyledRoad& Add(const Polyline& path, float width, bool local);
    const std::deque<StyledRoad>& StyledRoads() const { return styledRoads_; }
    std::deque<StyledRoad>& StyledRoads() { return styledRoads_; }

    /// The wider street wins a tie. The point itself while there is no street.
    StreetPoint NearestStreet(Vec3 point) const;
    /// A negative margin asks for the point to lie that far inside the asphalt's edge.
    bool OnDriveableRoad(Vec3 position, float margin) const;

    /// Whether something `halfWidth` to either side of a point of `road` stays clear of the other streets. Paint also
    /// keeps off junctions and the depot; what stands on a sidewalk needs pavement under it and room from buildings.
    bool RoadPaintClear(const StyledRoad& road, Vec3 point, Vec3 tangent, RoadBand band, float halfWidth) const;
    /// Whether a strip of paint, kerb or sidewalk from `a` to `b` may be laid.
    bool StreetDecorationClear(const StyledRoad& road, Vec3 a, Vec3 b, float width, RoadBand band) const;
    /// Whether a walker of that radius stands wholly on a built sidewalk.
    bool IsPedestrianSidewalkPoint(Vec3 point, float radius) const;

private:
    const BuildingPlots& plots_;
    std::deque<StyledRoad> styledRoads_;
};

}  // namespace lumora
