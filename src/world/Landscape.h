#pragma once

#include "core/Math.h"
#include "core/Sequence.h"

namespace lumora {

class StreetBuilder;
struct WorldSite;

/// Land and water, the service routes with their bridge, the town lanes, the forest and the rice fields.
Sequence BuildLandscapeIncrementally(WorldSite& site, StreetBuilder& streets);

/// Plants a tree about 5.5 m x `scale` tall on the terrain, unless it would stand in water or in anyone's way.
/// `variety` picks its kind and its turn.
void LandscapeTree(WorldSite& site, Vec3 position, float scale, int variety);

}  // namespace lumora
