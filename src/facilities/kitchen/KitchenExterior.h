#pragma once

#include "facilities/FacilityParts.h"

namespace lumora {

/// Forecourts, canopies, name board, corner pillars and gutters.
void KitchenExterior(const FacilityParts& building, const FacilityParts& roof);

/// Plinths, canopy framing, vents, notice boards and planters.
void RuloFacadeDetails(const FacilityParts& building, const FacilityParts& roof);

/// The basin outside the main entrance.
void RuloHandwash(const FacilityParts& building);

}  // namespace lumora
