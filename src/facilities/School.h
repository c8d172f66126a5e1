#pragma once

#include <string_view>

#include "engine/scene/Handle.h"

namespace lumora {

struct WorldSite;

/// Builds a school of three classrooms at the origin of the world's root, its porch and gate toward -z, for the caller
/// to move onto its lot. The title tells its kind and size.
engine::Node& SchoolBuilding(WorldSite& site, std::string_view title);

}  // namespace lumora
