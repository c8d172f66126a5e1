#pragma once

#include "engine/render/Environment.h"
#include "facilities/FacilityParts.h"

namespace lumora {

/// Foundation, floor, walls with their windows and doorways, and the signs over the doors.
void KitchenShell(const FacilityParts& building);

/// The whole building, with the three outer doorways that one can see and the sun can shine through (the windows'
/// glass is opaque), and the rooms off its corridor with theirs. Their faces run within the walls, the floor slab and
/// the ceiling's tiles.
std::vector<engine::Enclosure> KitchenEnclosures();

/// Slabs over the whole inside, for the floor and the ceiling.
void KitchenSurfaceTiles(const FacilityParts& parts, std::string_view name, float height, std::string_view color,
                         const PartTraits& traits = {});

}  // namespace lumora
