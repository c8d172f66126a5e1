#pragma once

#include "core/Sequence.h"

namespace lumora {

class WorldKit;
struct WorldSite;

inline constexpr float WaterLevel = -0.32f;

/// How wooded the land is, about 0 to 1. The forest's trees and the darker ground under them both follow it.
float Woodedness(float x, float z);

/// Builds the 4 km of land with its collider, and makes it the ground.
Sequence BuildLandMeshIncrementally(WorldSite& site);

/// The river, the lake and the sea.
void BuildWater(WorldKit& kit);

}  // namespace lumora
