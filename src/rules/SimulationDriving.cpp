#include "rules/Simulation.h"

namespace lumora {

float Simulation::ChargeDrivenDistance(float metres) {
    // An online kitchen's money is the service's, which has no running cost: a charge made here would be taken back
    // by its next answer, so the distance is forgotten.
    if (onlineCommandRouter_) return 0;
    while (metres >= ChargedDistance && state_.cash >= VanRunningCost) {
        Spend(VanRunningCost);
        metres -= ChargedDistance;
    }
    return metres;
}

}  // namespace lumora
