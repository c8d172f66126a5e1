#pragma once

#include "core/Math.h"
#include "engine/scene/Node.h"

namespace lumora::engine {

class Collider;

/// Nodes on this layer are solid to a character controller, but queries pass them by unless told otherwise.
inline constexpr int IgnoreRaycastLayer = 2;

/// Which colliders a query sees.
struct QueryFilter {
    LayerMask layers = AllLayers & ~LayerBit(IgnoreRaycastLayer);
    bool triggers = false;
};

/// Where a cast first meets one collider. Not to be kept across frames.
struct Hit {
    Collider* collider = nullptr;
    float distance = 0;  ///< Travelled along the cast's direction.
    Vec3 point{0};
    Vec3 normal{0};  ///< Of the surface that was met.
};

/// The shortest move that takes one collider out of another.
struct Penetration {
    Vec3 direction = Axis::Up;
    float depth = 0;
};

}  // namespace lumora::engine
