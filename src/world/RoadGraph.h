#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "region/WorldMapLayout.h"

namespace lumora {

/// Roads as a network to plan over. They are joined where they cross or come within 2 cm of each other; roads that
/// only run close by stay apart. Nodes stand at bends and junctions alone, which keeps it at a few hundred.
class RoadGraph {
public:
    explicit RoadGraph(std::span<const Polyline> roads);

    /// The shortest way from the road point nearest `start` to the one nearest `end`. Empty when either lies more than
    /// 90 m from any road, or when no road connects them.
    Polyline Path(Vec3 start, Vec3 end) const;

private:
    struct Link {
        int node;
        float length;
    };
    struct Edge {
        int a;
        int b;
    };
    struct Projection {
        const Edge* edge;
        Vec3 point;
    };
    struct Segment;

    int NodeAt(Vec3 point);
    void AddJunction(Segment& first, Segment& second);
    void Join(int a, int b);
    std::optional<Projection> Closest(Vec3 point) const;

    std::vector<Vec3> nodes_;
    std::vector<std::vector<Link>> links_;  // by node
    std::vector<Edge> edges_;
    std::map<std::pair<int, int>, int> nodeIds_;  // by x and z in whole centimetres
};

/// Appends a point unless it lies within 2 cm of the last one in the ground plane.
void AppendWaypoint(Polyline& route, Vec3 point);

}  // namespace lumora
