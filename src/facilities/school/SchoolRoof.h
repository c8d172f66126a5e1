#pragma once

#include "facilities/school/SchoolPlan.h"

namespace lumora {

/// A tiled hip roof with its ridge along x, and its gutters.
void SchoolHipRoof(const FacilityParts& school, const SchoolPlan& plan);

}  // namespace lumora
