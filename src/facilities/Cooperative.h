#pragma once

#include "engine/scene/Handle.h"

namespace lumora {

struct WorldSite;

/// Builds the village cooperative around the origin of `lot`, its shop front toward -z. Its roof is listed with the
/// site.
engine::Node& CooperativeBuilding(WorldSite& site, engine::Node& lot);

}  // namespace lumora
