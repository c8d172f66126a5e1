#pragma once

#include <string_view>

#include "engine/scene/Handle.h"

namespace lumora {

struct WorldSite;

/// Builds a school of three classrooms around the origin of `lot`, its porch and gate toward -z. The title tells its
/// kind and size.
engine::Node& SchoolBuilding(WorldSite& site, engine::Node& lot, std::string_view title);

}  // namespace lumora
