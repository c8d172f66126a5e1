#pragma once

#include "facilities/school/SchoolPlan.h"

namespace lumora {

/// Gardens, the gate with the name of the school, and the flag.
void SchoolYard(const FacilityParts& school, const SchoolPlan& plan, std::string_view title);

}  // namespace lumora
