#include "rules/Simulation.h"

namespace lumora {

float Simulation::ChargeDrivenDistance(float metres) {
    const int stretches = static_cast<int>(std::floor(metres / ChargedDistance));
    if (stretches <= 0) return metres;
    if (RouteOnline({.action = "vanRunningCost", .quantity = stretches})) return metres - stretches * ChargedDistance;

    int paid = 0;
    for (; paid < stretches && state_.cash >= VanRunningCost; ++paid) Spend(VanRunningCost);
    return metres - paid * ChargedDistance;
}

}  // namespace lumora
