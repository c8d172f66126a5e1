#pragma once

#include "engine/scene/Handle.h"

namespace lumora {

class WorldKit;

/// Puts a cardboard placard on a stick before `owner`, printed toward its +z and about `signY` metres up. Odd and even
/// indices slant opposite ways.
engine::Node& CreateFoodProtestPlacard(WorldKit& kit, engine::Node& owner, float signY, int index);

}  // namespace lumora
