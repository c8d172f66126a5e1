#pragma once

#include <span>
#include <vector>

#include "core/Math.h"

namespace lumora {

/// The points of a road, the river or a shore, in order.
using Polyline = std::vector<Vec3>;

/// The fixed geography around Sukarasa, in metres from the village centre. Every table lies at height 0, is computed
/// on first use and never changes.
namespace WorldMapLayout {

inline constexpr float LocalRoadWidth = 7;
inline constexpr float DistrictRoadWidth = 7;
inline constexpr float SidewalkWidth = 1.8f;
inline constexpr float SidewalkGap = 0.25f;     ///< Between the carriageway's edge and the sidewalk.
inline constexpr float SidewalkOffset = 1.15f;  ///< From the carriageway's edge to the sidewalk's centre line.
inline constexpr float SidewalkHeight = 0.14f;

inline constexpr Vec3 Depot{-5, 0, 0};       ///< Start of every service route, in front of the kitchen.
inline constexpr Vec3 Shop{29, 0, 19};       ///< Reference point of the cooperative's lot.
inline constexpr Vec3 Security{-39, 0, 65};  ///< Reference point of the security post's lot.
inline constexpr Vec3 LakeCenter{-1360, 0, -1040};

inline constexpr int FirstDistrict = 2;  ///< Schools from this index on have a district of their own.
inline constexpr int LastDistrict = 4;

/// The five service routes; route i ends at school i.
std::span<const Polyline> Routes();
/// The sixteen town lanes.
std::span<const Polyline> Lanes();
/// Three roads for each district, its main road first.
std::span<const Polyline> DistrictRoads();
/// Routes, lanes and district roads; the position in this list is a road's index.
std::span<const Polyline> AllRoadPaths();
/// The river's centre line.
const Polyline& River();
/// The lake's shore; the last point repeats the first.
const Polyline& Lake();

/// The main road and the three roads of the district of school 2, 3 or 4.
const Polyline& DistrictLane(int school);
std::span<const Polyline> DistrictRoadPaths(int school);
/// Where school 0 to 4 meets its route.
Vec3 RegionalSchool(int school);

float PrimaryRoadWidth(int route);
/// Width of a road of `AllRoadPaths`.
float NetworkRoadWidth(int index);

/// Straight lines through the control points, in steps of at most 4 m.
Polyline Grid(std::span<const Vec3> controls);
/// A Catmull-Rom curve through the control points, sampled about every `spacing` metres.
Polyline Smooth(std::span<const Vec3> controls, float spacing);
/// The same line without the points it runs straight through: far cheaper to measure against.
Polyline Corners(std::span<const Vec3> path);

float Length(std::span<const Vec3> route);
/// The point at `distance` (clamped) along a route that is not empty; `tangent` receives the unit direction there.
Vec3 Along(std::span<const Vec3> route, float distance, Vec3* tangent = nullptr);
/// Huge for a path of fewer than two points.
float DistanceTo(Vec3 p, std::span<const Vec3> path);
/// The nearest point of a path that is not empty; the earlier segment wins a tie.
Vec3 ClosestPoint(Vec3 p, std::span<const Vec3> path, Vec3* tangent = nullptr);

/// Ground-plane distance to the nearest road centre line, at most `ceiling`.
float RoadClearance(Vec3 p, float ceiling);
/// Distance to the river's centre line, at most `ceiling`.
float RiverClearance(Vec3 p, float ceiling);
float RiverWidth(float z);
/// The sea lies east of this x.
float CoastX(float z);
bool InsideLake(Vec3 p);
/// In the sea, the river or the lake. The height of `p` counts toward its distance from the river.
bool IsWater(Vec3 p);
/// Terrain height: -3 under water, 0 in the settlements and along the roads.
float Height(float x, float z);

}  // namespace WorldMapLayout
}  // namespace lumora
