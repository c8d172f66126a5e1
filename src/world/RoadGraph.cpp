/*
 * Turns road polylines into a flat network of nodes and links and finds shortest ways over it. The
 * constructor first cuts the roads into straight segments, then collects on each the nodes where
 * other roads touch or cross it, and only then links neighbours, because a link made earlier would
 * run past junctions found later. Path projects both ends onto their nearest edges, searches back
 * from the destination and follows the recorded nodes forward. The edge pointers it compares stay
 * valid because edges_ no longer grows after construction.
 */
#include "world/RoadGraph.h"

#include <queue>

#include "core/Numbers.h"

namespace lumora {
namespace {

constexpr float JoinTolerance = 0.02f;
constexpr float FarthestFromRoad = 90;

}  // namespace

/// A straight stretch of one road and the nodes that lie on it.
struct RoadGraph::Segment {
    Vec3 a;
    Vec3 b;
    std::size_t road;
    // Node ids in the order they were found, possibly repeated; the constructor sorts them by
    // distance from `a` before it links them.
    std::vector<int> splits;
};

RoadGraph::RoadGraph(std::span<const Polyline> roads) {
    std::vector<Segment> segments;
    for (std::size_t road = 0; road < roads.size(); ++road) {
        const Polyline corners = WorldMapLayout::Corners(roads[road]);
        for (std::size_t i = 1; i < corners.size(); ++i) {
            const Vec3 a = Flat(corners[i - 1]);
            const Vec3 b = Flat(corners[i]);
            if (Distance(a, b) >= 0.01f) segments.push_back({a, b, road, {NodeAt(a), NodeAt(b)}});
        }
    }
    for (auto first = segments.begin(); first != segments.end(); ++first) {
        for (auto second = first + 1; second != segments.end(); ++second) AddJunction(*first, *second);
    }
    for (Segment& segment : segments) {
        // Sorting makes list neighbours road neighbours: nodes at 0, 10 and 4 m become 0, 4, 10
        // and are linked 0 to 4 and 4 to 10, with no link that skips the junction.
        std::ranges::stable_sort(segment.splits, {}, [&](int node) { return Distance(segment.a, nodes_[node]); });
        for (std::size_t i = 1; i < segment.splits.size(); ++i) Join(segment.splits[i - 1], segment.splits[i]);
    }
}

// Points that round to the same centimetre share one node, which keeps the position of the first:
// x of 1.231 and 1.234 both give 123. nodes_ and links_ grow together, so an id indexes both.
int RoadGraph::NodeAt(Vec3 point) {
    const std::pair key(RoundToInt(point.x * 100), RoundToInt(point.z * 100));
    const auto [entry, isNew] = nodeIds_.try_emplace(key, static_cast<int>(nodes_.size()));
    if (isNew) {
        nodes_.push_back(point);
        links_.emplace_back();
    }
    return entry->second;
}

void RoadGraph::AddJunction(Segment& first, Segment& second) {
    // A road gets no junction where it crosses itself; its successive stretches connect through
    // the node of their shared corner.
    if (first.road == second.road) return;
    const auto splitAtEnds = [this](Segment& segment, const Segment& other) {
        for (const Vec3 end : {other.a, other.b}) {
            const bool touches = Distance(end, ClosestPointOnSegment(end, segment.a, segment.b)) <= JoinTolerance;
            if (touches) segment.splits.push_back(NodeAt(end));
        }
    };
    splitAtEnds(first, second);
    splitAtEnds(second, first);

    const auto cross = [](Vec3 u, Vec3 v) { return double{u.x} * v.z - double{u.z} * v.x; };
    const double turn = cross(first.b - first.a, second.b - second.a);
    // Nearly parallel segments have no usable crossing, and dividing by `turn` would blow up.
    // Where they touch, the end tests above have already split them.
    if (std::abs(turn) < 1e-7) return;
    // Both results are fractions of a segment's length. For a first from (0, 0) to (10, 0) and a
    // second from (4, -5) to (4, 5), `turn` is 100 and the fractions are 40 / 100 = 0.4 and 50 /
    // 100 = 0.5, so they cross at (4, 0).
    const double alongFirst = cross(second.a - first.a, second.b - second.a) / turn;
    const double alongSecond = cross(second.a - first.a, first.b - first.a) / turn;
    if (std::min(alongFirst, alongSecond) < 0 || std::max(alongFirst, alongSecond) > 1) return;
    const int crossing = NodeAt(Lerp(first.a, first.b, static_cast<float>(alongFirst)));
    first.splits.push_back(crossing);
    second.splits.push_back(crossing);
}

void RoadGraph::Join(int a, int b) {
    // One node can appear twice in a segment's splits, and overlapping roads can offer the same
    // pair again; neither may add another edge.
    if (a == b || std::ranges::count(links_[a], b, &Link::node) > 0) return;
    const float length = Distance(nodes_[a], nodes_[b]);
    links_[a].push_back({b, length});
    links_[b].push_back({a, length});
    edges_.push_back({a, b});
}

std::optional<RoadGraph::Projection> RoadGraph::Closest(Vec3 point) const {
    std::optional<Projection> closest;
    float nearest = Infinity;
    for (const Edge& edge : edges_) {
        const Vec3 projected = ClosestPointOnSegment(Flat(point), nodes_[edge.a], nodes_[edge.b]);
        const float distance = FlatDistance(point, projected);
        if (distance < nearest) {
            nearest = distance;
            closest = {&edge, projected};
        }
    }
    // Without edges `nearest` is still infinite, so this gives nothing then too.
    return nearest <= FarthestFromRoad ? closest : std::nullopt;
}

Polyline RoadGraph::Path(Vec3 start, Vec3 end) const {
    const auto from = Closest(start);
    const auto to = Closest(end);
    if (!from || !to) return {};
    // Both points lie on one straight edge, so the way is direct; the search below would lead
    // through one of the edge's ends.
    if (from->edge == to->edge) return {from->point, to->point};

    // Searching from the far end leaves every node pointing at the next one on the way.
    std::vector<float> remaining(nodes_.size(), Infinity);
    std::vector<int> next(nodes_.size(), -1);
    using Item = std::pair<float, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> heap;
    const auto reach = [&](int node, float distance, int via) {
        if (distance >= remaining[node]) return;
        remaining[node] = distance;
        next[node] = via;
        heap.emplace(distance, node);
    };
    // The destination lies within an edge, so both its ends start with their own distance to it.
    // The -1 marks the last node before the destination and ends the walk below.
    for (const int node : {to->edge->a, to->edge->b}) reach(node, Distance(nodes_[node], to->point), -1);
    while (!heap.empty()) {
        const auto [distance, node] = heap.top();
        heap.pop();
        // A node is pushed again whenever a shorter way to it turns up, so an outdated entry is
        // skipped here.
        if (distance > remaining[node]) continue;
        for (const Link& link : links_[node]) reach(link.node, distance + link.length, node);
    }

    const auto total = [&](int node) { return Distance(from->point, nodes_[node]) + remaining[node]; };
    // Leaves the starting edge by the end with the shorter whole way: 3 m to one end with 20 m
    // remaining loses to 7 m to the other with 12 m.
    const int first = std::ranges::min(from->edge->a, from->edge->b, {}, total);
    if (remaining[first] == Infinity) return {};

    Polyline path{from->point};
    for (int node = first; node >= 0; node = next[node]) AppendWaypoint(path, nodes_[node]);
    AppendWaypoint(path, to->point);
    return path;
}

void AppendWaypoint(Polyline& route, Vec3 point) {
    if (route.empty() || FlatDistance(route.back(), point) > JoinTolerance) route.push_back(point);
}

}  // namespace lumora
