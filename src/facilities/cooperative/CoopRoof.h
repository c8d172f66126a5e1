#pragma once

#include "facilities/FacilityParts.h"

namespace lumora {

/// Tiles, gables, ceiling, lamps and the two canopies.
void CoopRoof(const FacilityParts& roof);

}  // namespace lumora
