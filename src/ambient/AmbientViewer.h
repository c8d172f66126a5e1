#pragma once

#include "core/Math.h"
#include "world/WorldActors.h"

namespace lumora {

/// Where traffic and walkers gather round: under the map overview the ground below the middle of the picture, else
/// the owner (the origin before there is one).
Vec3 AmbientViewerPosition(const WorldActors& actors);

}  // namespace lumora
