#include "ambient/AmbientTraffic.h"

#include "ambient/ArcLength.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lumora {
namespace {

constexpr float ShortestSection = 18;  // metres; anything shorter carries no lane
constexpr float CoveredDistanceSquared = 0.49f;
constexpr float CoveredAlignment = 0.985f;
constexpr float ParallelCrossing = 0.96f;
constexpr float EndpointReachSquared = 9;
constexpr float JunctionSpacingSquared = 196;
constexpr float ApproachReach = 15;    // metres to a junction that a car approaches
constexpr float NearReach = 9;         // metres to a junction that a car is near whichever way it drives
constexpr float GroupSampling = 0.5f;  // metres between the lane points at which junctions are grouped

/// Within `reach` of a junction and either heading for it or within `near` of it.
bool Within(Vec3 position, Vec3 heading, Vec3 junction, float reach, float near) {
    const Vec2 toJunction = AmbientTraffic::XZ(junction) - AmbientTraffic::XZ(position);
    const float squared = LengthSquared(toJunction);
    return squared <= reach * reach && (squared < near * near || Dot(toJunction, AmbientTraffic::XZ(heading)) > 0);
}

float CruiseSpeed(float width) {
    if (width >= 9) return 7;
    if (width >= 8) return 5.4f;
    return 4.5f;
}

/// Around a line in the ground plane, grown by `margin`; for skipping lines that are too far apart to matter.
struct FlatBounds {
    FlatBounds(std::span<const Vec3> line, float margin = 0) {
        for (const Vec3 point : line) {
            min = glm::min(min, Vec2(point.x, point.z));
            max = glm::max(max, Vec2(point.x, point.z));
        }
        min -= margin;
        max += margin;
    }

    bool Contains(Vec3 point) const {
        return point.x >= min.x && point.x <= max.x && point.z >= min.y && point.z <= max.y;
    }
    bool Meets(const FlatBounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y;
    }

    Vec2 min{Infinity};
    Vec2 max{-Infinity};
};

/// The unit direction, or zero for a step too short to have one.
Vec3 Direction(Vec3 a, Vec3 b) {
    const Vec3 step = b - a;
    const float length = Length(step);
    return length <= 0.00001f ? Vec3(0) : step / length;
}

}  // namespace

// A lane

AmbientTraffic::Lane::Lane(const Polyline& source, float lateral, float cruise, bool backwards)
    : points(source), lengths(ArcLengths(points)), offset(lateral), speed(cruise), reverse(backwards) {
    length = lengths.empty() ? 0 : lengths.back();
}

Vec3 AmbientTraffic::Lane::Center(float distance) const {
    return PointAlong(points, lengths, Clamp(distance, 0, length));
}

void AmbientTraffic::Lane::Sample(float distance, Vec3& point, Vec3& heading, Vec3& center) const {
    const float d = reverse ? length - distance : distance;
    center = Center(d);
    heading = Direction(Center(d - 1), Center(d + 1));
    if (reverse) heading = -heading;
    if (LengthSquared(heading) < 0.01f) heading = Axis::Forward;
    // The left of a heading h is (-h.z, 0, h.x): the village keeps left.
    point = center + offset * lumora::Cross(heading, Axis::Up);
}

float AmbientTraffic::Lane::NearestDistance(Vec3 position) const {
    const float along = NearestArcLength(points, lengths, position);
    return reverse ? length - along : along;
}

// Lanes

/// Where a street runs along a wider one (or an equal one met before it), the shared stretch has no lanes of its own.
void AmbientTraffic::BuildLanes(std::span<const TrafficRoadPath> roads) {
    std::vector<const TrafficRoadPath*> paths;
    for (const TrafficRoadPath& road : roads) paths.push_back(&road);
    std::ranges::stable_sort(paths, std::greater{}, &TrafficRoadPath::Width);

    std::vector<std::pair<const Polyline*, FlatBounds>> done;
    Polyline section;
    for (const TrafficRoadPath* path : paths) {
        const Polyline& points = path->Points;
        for (std::size_t i = 1; i < points.size(); ++i) {
            const Vec3 a = points[i - 1], b = points[i];
            const Vec3 direction = Direction(a, b);
            const Vec3 mid = (a + b) / 2.f;
            const bool covered = std::ranges::any_of(done, [&](const auto& other) {
                if (!other.second.Contains(mid)) return false;
                Vec3 tangent{0};
                const Vec3 closest = WorldMapLayout::ClosestPoint(mid, *other.first, &tangent);
                return LengthSquared(closest - mid) < CoveredDistanceSquared &&
                       std::abs(Dot(direction, tangent)) > CoveredAlignment;
            });
            if (covered) {
                AddRoadSection(section, path->Width);
                continue;
            }
            if (section.empty()) section.push_back(a);
            section.push_back(b);
        }
        AddRoadSection(section, path->Width);
        done.emplace_back(&points, FlatBounds(points, std::sqrt(CoveredDistanceSquared)));
    }
}

void AmbientTraffic::AddRoadSection(Polyline& section, float width) {
    if (section.size() >= 2 && WorldMapLayout::Length(section) >= ShortestSection) {
        AddRoad(section, width, CruiseSpeed(width));
    }
    section.clear();
}

void AmbientTraffic::AddRoad(const Polyline& source, float width, float speed) {
    if (source.size() < 2) return;
    lanes_.emplace_back(source, width * 0.25f, speed, false);
    lanes_.emplace_back(source, width * 0.25f, speed, true);
}

// Junctions

void AmbientTraffic::BuildJunctions() {
    // Lines further apart than an end's reach can neither cross nor end on each other, nor can a stretch of one that
    // lies outside the other's reach cross it.
    std::vector<FlatBounds> reach;
    for (const Lane& lane : lanes_) reach.emplace_back(lane.points, std::sqrt(EndpointReachSquared) / 2);
    std::vector<std::size_t> nearA, nearB;
    const auto stretchesMeeting = [](const Polyline& line, const FlatBounds& other, std::vector<std::size_t>& found) {
        found.clear();
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            const std::array stretch{line[i], line[i + 1]};
            if (other.Meets(FlatBounds(stretch))) found.push_back(i);
        }
    };
    for (std::size_t first = 0; first < lanes_.size(); first += 2) {
        const Polyline& a = lanes_[first].points;
        for (std::size_t second = first + 2; second < lanes_.size(); second += 2) {
            if (!reach[first].Meets(reach[second])) continue;
            const Polyline& b = lanes_[second].points;
            stretchesMeeting(a, reach[second], nearA);
            stretchesMeeting(b, reach[first], nearB);
            for (const std::size_t i : nearA) {
                const Vec2 da = XZ(a[i + 1]) - XZ(a[i]);
                for (const std::size_t j : nearB) {
                    const Vec2 db = XZ(b[j + 1]) - XZ(b[j]);
                    const float denominator = Cross(da, db);
                    if (std::abs(Dot(Normalized(da), Normalized(db))) > ParallelCrossing ||
                        std::abs(denominator) < 0.001f)
                        continue;
                    const Vec2 delta = XZ(b[j]) - XZ(a[i]);
                    const float t = Cross(delta, db) / denominator;
                    const float u = Cross(delta, da) / denominator;
                    if (t >= 0 && t <= 1 && u >= 0 && u <= 1) AddJunction(a[i] + (a[i + 1] - a[i]) * t);
                }
            }
            AddEndpointJunction(a.front(), b);
            AddEndpointJunction(a.back(), b);
            AddEndpointJunction(b.front(), a);
            AddEndpointJunction(b.back(), a);
        }
    }
    junctionOwners_.assign(junctions_.size(), Free);
    GroupJunctions();
}

/// Junctions that one car can be near at once are claimed together, all of them or none. A car holding one of two
/// junctions while it waits for the other, which a car coming the other way holds while it waits for the first, would
/// wait for good; claimed together, the second car waits before either. Found by walking every lane: wherever a car
/// could be near two junctions, their groups join. The reaches are grown by the sampling's spacing, so that no place
/// between two samples is missed.
void AmbientTraffic::GroupJunctions() {
    junctionGroups_.resize(junctions_.size());
    for (std::size_t k = 0; k < junctions_.size(); ++k) junctionGroups_[k] = static_cast<int>(k);
    const auto join = [&](int a, int b) {
        const int from = std::max(junctionGroups_[a], junctionGroups_[b]);
        const int to = std::min(junctionGroups_[a], junctionGroups_[b]);
        std::ranges::replace(junctionGroups_, from, to);
    };
    constexpr float Reach = ApproachReach + GroupSampling;
    std::vector<int> nearLane, near;
    for (const Lane& lane : lanes_) {
        // Only the junctions within reach of the lane's bounds can be within reach of a point on it.
        const FlatBounds around(lane.points, Reach);
        nearLane.clear();
        for (std::size_t k = 0; k < junctions_.size(); ++k) {
            if (around.Contains(junctions_[k])) nearLane.push_back(static_cast<int>(k));
        }
        for (float along = 0; along <= lane.length + GroupSampling; along += GroupSampling) {
            Vec3 point, heading, center;
            lane.Sample(std::min(along, lane.length), point, heading, center);
            near.clear();
            for (const int k : nearLane) {
                if (Within(point, heading, junctions_[k], Reach, NearReach + GroupSampling)) near.push_back(k);
            }
            for (std::size_t i = 1; i < near.size(); ++i) join(near[0], near[i]);
        }
    }
    junctionWanted_.assign(junctions_.size(), 0);
}

void AmbientTraffic::AddEndpointJunction(Vec3 point, const Polyline& other) {
    const Vec3 closest = WorldMapLayout::ClosestPoint(point, other);
    if (LengthSquared(closest - point) < EndpointReachSquared) AddJunction((point + closest) / 2.f);
}

/// The first junction found in an area stands for every later one within 14 m of it.
void AmbientTraffic::AddJunction(Vec3 point) {
    const bool near = std::ranges::any_of(
        junctions_, [&](Vec3 junction) { return LengthSquared(junction - point) < JunctionSpacingSquared; });
    if (!near) junctions_.push_back(point);
}

/// A car keeps its junction while within 18 m of it.
void AmbientTraffic::ReleaseJunctions() {
    constexpr float KeptSquared = 324;
    for (std::size_t k = 0; k < junctions_.size(); ++k) {
        const int owner = junctionOwners_[k];
        if (owner == Free) continue;
        const AmbientTrafficVehicle& vehicle = vehicles_[owner];
        if (!vehicle.Active || LengthSquared(XZ(vehicle.Position()) - XZ(junctions_[k])) > KeptSquared) {
            junctionOwners_[k] = Free;
        }
    }
}

/// Within 15 m, and either ahead or closer than 9 m.
bool AmbientTraffic::Approaches(Vec3 position, Vec3 heading, Vec3 junction) {
    return Within(position, heading, junction, ApproachReach, NearReach);
}

bool AmbientTraffic::WantJunctions(Vec3 position, Vec3 heading, bool enteredOnly, float halfLength) const {
    constexpr float Entered = 4.5f;  // from the car's front to the junction's middle, the crossing street's half width
    std::ranges::fill(junctionWanted_, 0);
    bool near = false;
    for (std::size_t k = 0; k < junctions_.size(); ++k) {
        if (!Approaches(position, heading, junctions_[k])) continue;
        near = true;
        if (!enteredOnly || Dot(XZ(junctions_[k] - position), XZ(heading)) < halfLength + Entered)
            junctionWanted_[junctionGroups_[k]] = 1;
    }
    return near;
}

bool AmbientTraffic::JunctionTaken(const AmbientTrafficVehicle& actor, Vec3 position, Vec3 heading) const {
    if (!WantJunctions(position, heading, false, actor.HalfLength)) return false;
    for (std::size_t k = 0; k < junctions_.size(); ++k) {
        const int owner = junctionOwners_[k];
        if (owner != Free && owner != actor.Id && junctionWanted_[junctionGroups_[k]]) return true;
    }
    return false;
}

int AmbientTraffic::ApproachingJunction(const AmbientTrafficVehicle& actor) const {
    const auto found = std::ranges::find_if(
        junctions_, [&](Vec3 junction) { return Approaches(actor.Position(), actor.Heading, junction); });
    return found == junctions_.end() ? Free : static_cast<int>(found - junctions_.begin());
}

}  // namespace lumora
