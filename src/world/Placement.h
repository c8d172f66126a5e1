#pragma once

#include "engine/scene/Handle.h"
#include "world/Footprint.h"

/// The questions that builders ask before they put something down.
namespace lumora {

struct WorldSite;

namespace engine {
class Collider;
}

/// Whether a building fits with `padding` around it: dry, level, off the roads and apart from every other lot.
bool LotClear(const WorldSite& site, const DressingFootprint& footprint, float padding);

/// Whether the footprint leaves free the interaction points, and the kitchen with its yard and doors.
bool WorkplacesClear(const WorldSite& site, const DressingFootprint& footprint);

/// As `WorkplacesClear`, and the ways from lots to their roads too.
bool DressingAccessClear(const WorldSite& site, const DressingFootprint& footprint);

/// Whether the collider belongs to something that moves: the player, a van or a figure.
bool UrbanTransientCollider(const WorldSite& site, const engine::Collider& collider);

/// Whether something fixed and solid, 0.35 m high or more, stands in the box around the footprint's centre. What hangs
/// below `ignore` does not count.
bool UrbanSolidOccupation(const WorldSite& site, const DressingFootprint& box, float halfHeight,
                          const engine::NodeRef& ignore = {});

/// Whether the walk from an entrance to its road is dry, even and unobstructed.
bool UrbanEntranceClear(const WorldSite& site, Vec3 entrance, Vec3 road, float width,
                        const engine::NodeRef& ignore = {});

}  // namespace lumora
