/*
 * Moves the game from a closed day to the next one by building a new GameState out of the parts of
 * the old one that should last. Approved growth takes effect here, as the pending region level and
 * student target become the current ones. NextDay first settles what depends on the old state,
 * then replaces it, and finally clears the daily values inside the records that were carried over.
 */
#include "rules/Simulation.h"

namespace lumora {
namespace {

constexpr float LowestMorningHygiene = 35;
// A hygiene of 60 with 100 dirty trays becomes 50. The morning minimum also lifts a kitchen that
// ended the day below 35.
constexpr float HygienePerDirtyTray = 0.1f;

/// What outlasts the night; every other field starts afresh.
GameState Tomorrow(GameState today, int target) {
    // A field added to GameState is lost overnight unless it is listed here. Cooked batches, the
    // security plan and the intrusion are left out, so they end with the day. The protest clock is
    // kept because open protests hold times measured on it, and the next ids are kept so that new
    // records do not reuse the ids of old ones.
    return {
        .day = today.day + 1,
        .serviceClockSaved = today.serviceClockSaved,
        .serviceStartHour = today.serviceStartHour,
        .serviceDayLengthMinutes = today.serviceDayLengthMinutes,
        .fullDayClockInitialized = true,
        .onboardingEnabled = today.onboardingEnabled,
        .onboardingSkipped = today.onboardingSkipped,
        .onboardingCelebrationSeen = today.onboardingCelebrationSeen,
        .onboardingStage = today.onboardingStage,
        .onboardingMovementMetres = today.onboardingMovementMetres,
        .onboardingLookDegrees = today.onboardingLookDegrees,
        .cash = today.cash,
        .development = today.development,
        .publicTrust = today.publicTrust,
        .students = today.students,
        .hygiene = std::max(LowestMorningHygiene, today.hygiene - HygienePerDirtyTray * today.dirtyTrays),
        .security = today.security,
        .securityStatsInitialized = true,
        .fundingBonus = today.fundingBonus,
        .ruloLevel = today.levelPending > 0 ? today.levelPending : today.Level(),
        .successfulDays = today.successfulDays,
        .selectedMenu = today.selectedMenu,
        .previousMenu = today.selectedMenu,
        .stoveLevel = today.stoveLevel,
        .coolerLevel = today.coolerLevel,
        .driverLevel = today.driverLevel,
        .packingLevel = today.packingLevel,
        .studentProgressionInitialized = true,
        .studentTier = Simulation::StudentTierForTarget(target),
        .dailyStudentTarget = target,
        .manualStudentExpansionInitialized = true,
        .packagingInitialized = true,
        .deliveryIncomeInitialized = true,
        .serviceViralPoints = today.serviceViralPoints,
        .viralPoints = today.viralPoints,
        .operationalClosure = today.operationalClosure,
        .roadIncidents = std::move(today.roadIncidents),
        .schoolProtests = std::move(today.schoolProtests),
        .protestClock = today.protestClock,
        .expanded = today.expanded || today.expansionPending,
        .litter = std::move(today.litter),
        .nextLitterId = today.nextLitterId,
        .employees = std::move(today.employees),
        .nextEmployeeId = today.nextEmployeeId,
        .playerX = today.playerX,
        .playerZ = today.playerZ,
        .inVehicle = today.inVehicle,
        .vehiclePoseSaved = today.vehiclePoseSaved,
        .vehicleX = today.vehicleX,
        .vehicleZ = today.vehicleZ,
        .vehicleHeading = today.vehicleHeading,
        .stock = std::move(today.stock),
        .supplies = std::move(today.supplies),
        .nextSupplyId = today.nextSupplyId,
        .weekScores = std::move(today.weekScores),
    };
}

}  // namespace

bool Simulation::NextDay() {
    if (Intercepted({.action = "nextDay"}) || !state_.dayClosed) return false;
    // Supplies are carried over as they stand, so those that will have spoiled by tomorrow are
    // dropped beforehand.
    DiscardSpoiledSupplies(state_.day + 1);
    // Read while the old state is still whole, since the next line moves it away.
    const int target = NextStudentTarget();
    ReplaceState(Tomorrow(std::move(state_), target));

    // Spawn times belong to yesterday's clock and would mean nothing on the new day's.
    for (LitterItem& item : state_.litter) item.spawnedAt = 0;
    for (EmployeeState& employee : state_.employees) {
        ResetEmployeeJob(employee);
        employee.shiftSeconds = 0;
        employee.accruedWages = 0;
    }
    ResetEmployeeAccess();
    return Say(PlayerText::SimulationCopy::NewDay(state_.day));
}

}  // namespace lumora
