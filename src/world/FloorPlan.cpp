/*
 * Turns a building's walls into joined wall faces and doorway gaps, and finds ways on foot among
 * them. Each wall that is kept sets off a new survey of all the walls, and the queries read what
 * that survey derived. The sight test underlies both searches: one tries the doorways singly, the
 * other looks for the shortest path over doorway spots and outline corners. The last wall kept
 * gives the height of doorways and corners.
 */
#include "world/FloorPlan.h"

#include <algorithm>
#include <queue>

namespace lumora {
namespace {

constexpr float WidestDoorway = 6;
constexpr float NarrowestDoorway = 0.5f;
constexpr float Joint = 0.05f;        ///< Walls on one line that come this close are one wall.
constexpr float CornerMargin = 1.2f;  ///< How far out of a building's corner the way turns.
constexpr float OutlineMargin = 1;    ///< And round another building's.

/// Whether the two segments cross, touching aside.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    // The sign of the cross product tells on which side of a line a point lies. A product below
    // zero needs the ends strictly on opposite sides, so touching, parallel and collinear segments
    // give false.
    const auto side = [](Vec2 from, Vec2 to, Vec2 point) { return Cross(to - from, point - from); };
    return side(c, d, a) * side(c, d, b) < 0 && side(a, b, c) * side(a, b, d) < 0;
}

}  // namespace

void FloorPlan::AddWall(Vec3 from, Vec3 to, float thickness) {
    // A wall shorter than 5 cm has no dependable direction for the survey. It leaves the floor
    // height as it was.
    if (FlatDistance(from, to) < Joint) return;
    floorY_ = from.y;
    walls_.push_back({XZ(from), XZ(to), thickness});
    Survey();
}

void FloorPlan::Survey() {
    solid_.clear();
    doorways_.clear();
    extent_ = {};
    struct Line {
        Vec2 along;
        float offset;
        float thickness;
        std::vector<std::pair<float, float>> spans;
    };
    std::vector<Line> lines;
    for (const Wall& wall : walls_) {
        extent_.Include(FromXZ(wall.from));
        extent_.Include(FromXZ(wall.to));
        Vec2 along = Normalized(wall.to - wall.from);
        // Opposite directions are folded into one, since the sign of the offset depends on them:
        // along (1, 0) a wall at z = 3 has offset 3, along (-1, 0) it would have -3 and miss its
        // neighbour's line.
        if (along.x < -1e-4f || (std::abs(along.x) <= 1e-4f && along.y < 0)) along = -along;
        const Vec2 normal{-along.y, along.x};
        const float offset = Dot(normal, wall.from);
        auto line = std::ranges::find_if(lines, [&](const Line& other) {
            return std::abs(Cross(other.along, along)) < 1e-3f && std::abs(other.offset - offset) < 0.02f;
        });
        if (line == lines.end()) line = lines.insert(lines.end(), {along, offset, 0, {}});
        line->thickness = std::max(line->thickness, wall.thickness);
        const float start = Dot(along, wall.from), end = Dot(along, wall.to);
        line->spans.emplace_back(std::min(start, end), std::max(start, end));
    }

    for (Line& line : lines) {
        const Vec2 normal{-line.along.y, line.along.x};
        const auto point = [&](float at, float side = 0) {
            return normal * (line.offset + side * line.thickness / 2) + line.along * at;
        };
        std::ranges::sort(line.spans);
        std::vector<std::pair<float, float>> joined;
        for (const auto& span : line.spans) {
            // Sorted by start, a span can only join the last one. The larger end is kept, so that
            // a span from 1 to 2 does not cut one from 0 to 4 back to 2.
            if (!joined.empty() && span.first <= joined.back().second + Joint) {
                joined.back().second = std::max(joined.back().second, span.second);
            } else {
                joined.push_back(span);
            }
        }
        // A walker keeps clear of a wall's ends by as much as of the jambs of a doorway.
        for (std::size_t i = 0; i < joined.size(); ++i) {
            // Walls ending at 4 and starting at 5 give faces that end at 4.35 and start at 4.65,
            // which leaves 0.3 m for a line of sight.
            for (const float face : {-1.f, 1.f}) {
                solid_.push_back(
                    {point(joined[i].first - JambClearance, face), point(joined[i].second + JambClearance, face)});
            }
            if (i == 0) continue;
            const float start = joined[i - 1].second, end = joined[i].first, width = end - start;
            if (width >= NarrowestDoorway && width <= WidestDoorway) {
                doorways_.push_back({FromXZ(point((start + end) / 2), floorY_), FromXZ(normal), width});
            }
        }
    }
}

bool FloorPlan::InSight(Vec3 from, Vec3 to) const {
    const Vec2 a = XZ(from), b = XZ(to);
    return std::ranges::none_of(solid_, [&](const Wall& wall) { return SegmentsCross(a, b, wall.from, wall.to); });
}

std::optional<Polyline> FloorPlan::ThroughOneDoor(Vec3 from, Vec3 to) const {
    if (InSight(from, to)) return Polyline{to};
    std::optional<Polyline> best;
    float shortest = Infinity;
    for (const Doorway& door : doorways_) {
        const float out = Dot(from - door.center, door.across);
        // Both points on one side, or one exactly on the door's line, rule the door out.
        if (out * Dot(to - door.center, door.across) >= 0 || !InSight(door.center, to)) continue;
        // Already in its mouth, one steps through it as one stands.
        const Vec3 along = Cross(Axis::Up, door.across);
        // A door 1.2 m wide has a mouth 0.25 m to either side of its middle. From there the way
        // skips the landing, which would lie behind the walker.
        const bool inMouth =
            std::abs(out) < Landing && std::abs(Dot(from - door.center, along)) < door.width / 2 - JambClearance;
        Polyline way = inMouth ? Polyline{door.center, to} : Polyline{door.Before(Sign(out)), door.center, to};
        if (!InSight(from, way.front())) continue;
        const float length = FlatDistance(from, way.front()) + WorldMapLayout::Length(way);
        if (length < shortest) {
            shortest = length;
            best = std::move(way);
        }
    }
    return best;
}

std::optional<Polyline> FloorPlan::Way(Vec3 from, Vec3 to, std::span<const DressingFootprint> around) const {
    std::vector<const DressingFootprint*> obstacles;
    for (const DressingFootprint& outline : around) {
        // An outline around either end is left out, or no leg could touch that end.
        if (DressingDistance(outline, from) > 0 && DressingDistance(outline, to) > 0) obstacles.push_back(&outline);
    }
    // The search counts on the start being node 0 and the goal node 1.
    std::vector<Vec3> nodes{from, to};
    for (const Doorway& door : doorways_) {
        nodes.push_back(door.Before(-1));
        nodes.push_back(door.Before(1));
    }
    const auto corners = [&](const DressingFootprint& outline) {
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
            nodes.push_back(WithY(outline.Point(corner.x, corner.y), floorY_));
        }
    };
    if (!Empty()) corners(Outline().Grown(CornerMargin));
    // Corners are set 1 m outside, while legs are tested against the outline itself, so a leg from
    // corner to corner can pass.
    for (const DressingFootprint* outline : obstacles) corners(outline->Grown(OutlineMargin));

    const auto clear = [&](Vec3 a, Vec3 b) {
        return InSight(a, b) && std::ranges::all_of(obstacles, [&](const DressingFootprint* outline) {
                   return FootprintSegmentDistanceSquared(*outline, a, b) > 0;
               });
    };
    // Every pair is asked at most once, when the nearer of the two is settled.
    std::vector<float> distance(nodes.size(), Infinity);
    std::vector<int> previous(nodes.size(), -1);
    std::vector<bool> settled(nodes.size(), false);
    using Item = std::pair<float, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    distance[0] = 0;
    open.push({0, 0});
    while (!open.empty()) {
        const auto [reached, node] = open.top();
        open.pop();
        // A node is queued again whenever a shorter way to it turns up; the first entry out has
        // the shortest.
        if (settled[node]) continue;
        settled[node] = true;
        if (node == 1) break;
        for (std::size_t next = 0; next < nodes.size(); ++next) {
            if (settled[next]) continue;
            const float total = reached + FlatDistance(nodes[node], nodes[next]);
            // The comparison comes first because the test for a clear leg goes through the faces
            // and outlines.
            if (total >= distance[next] || !clear(nodes[node], nodes[next])) continue;
            distance[next] = total;
            previous[next] = node;
            open.push({total, static_cast<int>(next)});
        }
    }
    if (!settled[1]) return std::nullopt;
    Polyline way;
    // Traced back from the goal and stopped before the start, so a direct way holds just the goal.
    for (int node = 1; node != 0; node = previous[node]) way.push_back(nodes[node]);
    std::ranges::reverse(way);
    return way;
}

}  // namespace lumora
