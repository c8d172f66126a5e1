#pragma once

#include "facilities/FacilityParts.h"

namespace lumora {

/// Shelves, vegetable table, cashier and equipment in the shop; racks and crates in the store room; two planters on
/// the terrace.
void CoopFittings(const FacilityParts& shop);

}  // namespace lumora
