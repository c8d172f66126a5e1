/*
 * Hands player commands to an online router when one is set, and takes the resulting state back
 * through ApplyAuthoritativeOnlineState; without a router, commands run locally.
 */
#include "rules/Simulation.h"

namespace lumora {

void Simulation::SetOnlineCommandRouter(CommandRouter router) {
    onlineCommandRouter_ = std::move(router);
}

bool Simulation::RouteOnline(const OnlineSimulationCommand& command) {
    if (!onlineCommandRouter_) return false;
    // The router may replace itself while it runs.
    const CommandRouter router = onlineCommandRouter_;
    router(command);
    return true;
}

// True means that the caller must stop, because the command was either routed or rejected for
// closure. Routing comes first, so online play does not reach the local closure check.
bool Simulation::Intercepted(const OnlineSimulationCommand& command) {
    if (RouteOnline(command)) return true;
    if (!OperationalClosure()) return false;
    RejectOperationalClosure();
    return true;
}

void Simulation::ApplyAuthoritativeOnlineState(GameState state) {
    if (!onlineCommandRouter_) return;
    ReplaceState(std::move(state));
    for (EmployeeState& employee : state_.employees) InitializeEmployeeProgression(employee, true);
}

void Simulation::PresentAuthoritativeDelivery(std::int64_t amount, int portions, int school) {
    if (onlineCommandRouter_ && amount > 0 && portions > 0) DeliveryPaid.Emit(amount, portions, school);
}

}  // namespace lumora
