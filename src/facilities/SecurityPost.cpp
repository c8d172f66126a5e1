/*
 * Keeps one hired guard's figure in step with the chosen plan, replacing it only when the plan's
 * number changes.
 */
#include "facilities/SecurityPost.h"

#include <utility>

#include "facilities/ViewTools.h"
#include "region/WorldMapLayout.h"
#include "text/PlayerTextWorld.h"
#include "world/WorldSite.h"

namespace lumora {

void SecurityPost::ShowPlan(int plan) {
    if (std::exchange(visibleSecurityPlan_, plan) == plan) return;
    // The old figure goes first and its pointer is cleared, so a plan of 0 or less leaves nobody
    // here.
    Dismiss(std::exchange(hiredGuard_, nullptr));
    if (plan <= 0) return;

    const Vec3 fallback = WorldMapLayout::Security + Vec3(-2.6f, 0, 1);
    const Vec3 place = site_.plots.FacilityFront(PlayerText::WorldCopy::SecuritySign, 2, fallback);
    const char* role = plan == 1 ? "security" : plan == 2 ? "police_m" : "military";
    hiredGuard_ = site_.people.CityPerson("Petugas perlindungan", place, Chef::No, role);
}

}  // namespace lumora
