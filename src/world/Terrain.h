#pragma once

#include "core/Math.h"
#include "core/Sequence.h"

namespace lumora {

class WorldKit;
struct WorldSite;

inline constexpr float WaterLevel = -0.32f;

/// Whether the river, the lake or the sea is drawn over the point, whatever the ground there: each is drawn on beyond
/// the layout's water until the banks rise through it.
bool UnderDrawnWater(Vec3 point);

/// How wooded the land is, about 0 to 1. The forest's trees and the darker ground under them both follow it.
float Woodedness(float x, float z);

/// Builds the 4 km of land with its collider, and makes it the ground.
Sequence BuildLandMeshIncrementally(WorldSite& site);

/// The river, the lake and the sea.
void BuildWater(WorldKit& kit);

}  // namespace lumora
