/*
 * Turns the state of the world into access flags on the simulation, which the staff rules then
 * read. A hand-off point is open when nobody drives the van, the van is nearly still and it lies
 * within clear reach of the point. Every call overwrites the previous answers.
 */
#include "control/EmployeeWorkContext.h"

#include "control/GameController.h"
#include "control/SupplyCarrying.h"
#include "control/VanDriving.h"
#include "facilities/EmployeeViews.h"
#include "facilities/SupplyViews.h"
#include "region/FacilityLayout.h"
#include "village/VillageWorld.h"

namespace lumora {
namespace {

constexpr float EmployeeHandoffReach = 4.8f;  // metres, on the level

}  // namespace

EmployeeWorkContext::EmployeeWorkContext(GameController& game) : game_(game), probe_(game.World(), 64) {}

void EmployeeWorkContext::UpdateEmployeeWorkContext() {
    Simulation& sim = game_.Sim();
    const bool vanStands = !game_.InVehicle() && std::abs(game_.Driving().Model().Speed()) < 0.2f;
    sim.SetEmployeeWarehouseAccess(vanStands && EmployeeHandoffClear(FacilityLayout::ReceivingPoint));
    sim.SetEmployeeLoadingAccess(vanStands && EmployeeHandoffClear(FacilityLayout::PackPoint));
    sim.SetEmployeeExcludedSupplyId(game_.Parcels().HeldSupplyId());

    // This is the simulation's own list, edited in place. It is emptied before the `Playing`
    // check, so a paused or closed game leaves no guard on it.
    std::vector<int>& guardsAtPost = sim.EmployeeSecurityAccessIds();
    guardsAtPost.clear();
    if (!game_.Playing()) return;
    for (const EmployeeState& employee : sim.Employees()) {
        if (employee.task != EmployeeTask::Security) continue;
        if (game_.World().Employees().EmployeeSecurityHasAccess(sim, employee.id)) guardsAtPost.push_back(employee.id);
    }
}

bool EmployeeWorkContext::EmployeeHandoffClear(Vec3 station) {
    const VillageWorld& world = game_.World();
    const Vec3 hands = station + Axis::Up * 0.9f;
    // Raising the drop position to hand height makes the distance a level one, whatever the ground
    // does.
    const Vec3 van = WithY(world.Supplies().VehicleSupplyDropPosition(), hands.y);
    const float distance = Distance(hands, van);
    if (distance > EmployeeHandoffReach) return false;
    // Below 0.1 m the probe is skipped, as there is hardly any way left to test.
    return distance < 0.1f ||
           probe_.WayClear(hands, van, 0.18f, [&](const engine::Node& node) { return node.IsUnder(world.Van()); });
}

}  // namespace lumora
