#pragma once

#include "Pack.h"
#include "people/Residents.h"

namespace lumora::assetgen {

/// Writes every building, plant and prop, and the three catalogues through which the game finds them.
void WriteVillage(Pack& pack, const Residents& residents);

}  // namespace lumora::assetgen
