#pragma once

#include "core/Math.h"
#include "world/WorldActors.h"

namespace lumora {

/// Where traffic and walkers gather round: under the map overview the ground below the middle of the picture, else
/// the owner (the origin before there is one).
Vec3 AmbientViewerPosition(const WorldActors& actors);

/// Whether a figure standing at `point` shows in the world camera's picture, or within `margin` (a share of the
/// picture) beyond its edges. False without a camera.
bool AmbientInView(const WorldActors& actors, Vec3 point, float margin);

}  // namespace lumora
