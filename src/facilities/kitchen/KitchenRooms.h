#pragma once

#include "facilities/FacilityParts.h"
#include "facilities/Kitchen.h"

namespace lumora {

/// Lists its puffs of steam with the site.
void KitchenCooking(const FacilityParts& building);
void KitchenPreparation(const FacilityParts& building);
/// What comes and goes with the food is built in `meals`.
ReadyMealDisplay KitchenPacking(const FacilityParts& building, const FacilityParts& meals);
void KitchenWashing(const FacilityParts& building);
/// Dry stock, cold room and receiving.
void KitchenStorage(const FacilityParts& building);
void KitchenOffice(const FacilityParts& building);
/// The bump rail of the cold room and the labels of the raw and the cooked zone.
void RuloSanitaryFinishes(const FacilityParts& building);

}  // namespace lumora
