#pragma once

#include "core/Sequence.h"
#include "engine/physics/Query.h"

namespace lumora {

struct WorldSite;

namespace engine {
class Collider;
}

/// What the camera's eye keeps out of: all that is solid, and the drawn shape of what stops nothing yet would fill
/// the view from inside it (a tree's crown, the leaves of a clump, a lamp's head, the sheets on a washing line).
/// Those shapes are triggers on a layer that other queries pass by, so the owner and the van go through as before.
inline constexpr int SightLayer = engine::IgnoreRaycastLayer;
/// The queries of the eye: they find what is solid and the shapes it is kept out of.
inline constexpr engine::QueryFilter SightFilter{.layers = engine::AllLayers, .triggers = true};

/// Whether the eye keeps out of what a query of `SightFilter` found.
bool KeepsOutTheEye(const engine::Collider& collider);

/// Whether the owner's eye at `eye` sees `point`: the line between meets nothing that the eye keeps out of, but the
/// owner and what holds the point itself, so that the van is not hidden by its own side nor a table by its top.
bool Sees(const WorldSite& site, Vec3 eye, Vec3 point);

/// Gives every still part drawn below the village's root above knee height whose own box does not cover it a shape of
/// its triangles on the sight layer. Low plants, which the eye looks over, and steam, which it looks through, get
/// none. Parts that have one keep it.
Sequence SeeWhatIsDrawnIncrementally(WorldSite& site);

}  // namespace lumora
