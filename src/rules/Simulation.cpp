/*
 * Sets up a kitchen's record and holds the helpers that commands share for messages, refusals and
 * money. A new game and a resumed one take the same path: the record is installed and given its
 * full shape, and then each concern initializes its own part.
 */
#include "rules/Simulation.h"

#include <atomic>

#include "rules/RecordTools.h"

namespace lumora {

Simulation::Simulation(std::optional<GameState> state) : onboardingFreshGame_(!state) {
    const bool resumed = state.has_value();
    ReplaceState(resumed ? std::move(*state) : GameState());
    InitializeKitchenProgression(resumed);
    InitializeDeliveryIncome();
    InitializePackaging(resumed);
    RepairNextId(state_.supplies, state_.nextSupplyId);
    InitializeEnvironment();
    InitializeFoodSafety();
    InitializeEmployees();
    MigratePayroll(resumed);
}

// Also gives the record the shape that every reader relies on and that the save check does not demand of older saves.
void Simulation::ReplaceState(GameState state) {
    // The increment is atomic and yields the new value, so the first generation is 1 and two
    // threads never get the same one.
    static std::atomic<std::uint64_t> lastGeneration = 0;  // A service runs kitchens on its own threads.
    generation_ = ++lastGeneration;
    // The remainder belongs to the clock of the record being replaced and must not leak into the
    // new one.
    protestClockRemainder_ = 0;

    state_ = std::move(state);
    state_.ruloLevel = state_.Level();
    // Gives each list one entry per school, so that code may index it by school number.
    for (auto* bySchool : {&state_.delivered, &state_.returned, &state_.schoolIncidents}) bySchool->resize(SchoolCount);
    state_.packed.missing = false;
    state_.packingBatches.missing = false;
    state_.roadIncidents.missing = false;
    state_.schoolProtests.missing = false;
    state_.litter.missing = false;
    state_.employees.missing = false;
    state_.supplies.missing = false;
}

void Simulation::ResetEmployeeAccess() {
    employeeWarehouseAccess_ = false;
    employeeLoadingAccess_ = false;
    employeeExcludedSupplyId_ = -1;
    employeeSecurityAccessIds_.clear();
}

// The guide is updated even while employee actions are quiet; quiet suppresses just the two
// signals.
bool Simulation::Say(const std::string& message, bool success) {
    if (success) UpdateOnboarding();
    if (employeeActionQuiet_) return success;
    Notice.Emit(message);
    if (!success) ActionFailed.Emit();
    return success;
}

bool Simulation::RejectOperationalClosure() {
    return Refuse(PlayerText::SimulationCopy::KitchenClosed);
}

const char* Simulation::ClosedReason() const {
    // Closure for good is tested first, as it outweighs a closed day.
    if (OperationalClosure()) return PlayerText::SimulationCopy::KitchenClosed;
    return state_.dayClosed ? PlayerText::SimulationCopy::DayClosed : nullptr;
}

std::int64_t Simulation::MoneyAmount(std::int64_t amount) {
    return std::max<std::int64_t>(0, amount);
}

std::int64_t Simulation::AddMoney(std::int64_t balance, std::int64_t amount) {
    return std::min(SaturatingAdd(balance, amount), MaxMoney);
}

void Simulation::Spend(std::int64_t amount) {
    // Cash is not held at 0: spending 1500 from 1000 leaves -500. Callers that must not overdraw
    // have to check beforehand.
    state_.cash = SaturatingSubtract(state_.cash, amount);
    state_.expenses = AddMoney(state_.expenses, amount);
}

}  // namespace lumora
