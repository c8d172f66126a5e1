#pragma once

#include "facilities/FacilityParts.h"

namespace lumora {

/// Foundation, floor, walls with their windows and doorways, and the signs over the doors.
void KitchenShell(const FacilityParts& building);

/// Slabs over the whole inside, for the floor and the ceiling.
void KitchenSurfaceTiles(const FacilityParts& parts, std::string_view name, float height, std::string_view color,
                         const PartTraits& traits = {});

}  // namespace lumora
