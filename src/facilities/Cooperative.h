#pragma once

#include "engine/scene/Handle.h"

namespace lumora {

struct WorldSite;

/// Builds the village cooperative at the origin of the world's root, its shop front toward -z, for the caller to move
/// onto its lot. Its roof is listed with the site.
engine::Node& CooperativeBuilding(WorldSite& site);

}  // namespace lumora
