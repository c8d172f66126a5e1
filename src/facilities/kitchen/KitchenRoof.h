#pragma once

#include "facilities/FacilityParts.h"

namespace lumora {

/// The ceiling and the gabled metal roof.
void KitchenRoof(const FacilityParts& roof);

/// The lamps go with the roof; their light stays with the building.
void KitchenLighting(const FacilityParts& building, const FacilityParts& roof);

/// Gables, chimney and water tank.
void RuloRoofServices(const FacilityParts& roof);

}  // namespace lumora
