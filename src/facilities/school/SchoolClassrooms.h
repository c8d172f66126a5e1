#pragma once

#include "facilities/school/SchoolPlan.h"

namespace lumora {

/// The front wall with door and windows, the board and the desks of room 0, 1 or 2.
void SchoolClassroom(const FacilityParts& school, const SchoolPlan& plan, int room);

}  // namespace lumora
