/*
 * Decides whether a whole `GameState` may be used. `ValidSave` runs a fixed list of checks over
 * one const state; they repair nothing and answer yes or no, without telling which rule failed.
 * Fields behind a flag such as `vehiclePoseSaved` are judged by their ranges only once it is set,
 * and some must hold their defaults until then. Later checks rely on list sizes and ranges that
 * earlier ones have settled.
 */
#include "rules/SaveCheck.h"

#include "region/DeliveryRegions.h"
#include "rules/RecordTools.h"
#include "rules/SaveCheckGroups.h"
#include "rules/Simulation.h"

namespace lumora {
namespace {

constexpr int LastDay = 99'999;
// The length that the lists by school have in a default `GameState`.
constexpr int LegacySchoolCount = 2;

bool IsMoney(std::int64_t amount) {
    return Within(amount, 0, Simulation::MaxMoney);
}

bool IsScore(float value) {
    return Within(value, 0, MaxScore);
}

// Half-open: `ServiceHours` itself is refused, and so is NaN, which fails both comparisons.
bool IsHour(float hour) {
    return hour >= 0 && hour < Simulation::ServiceHours;
}

bool InsideWorld(float x, float z) {
    return std::abs(x) <= DeliveryRegions::WorldLimit && std::abs(z) <= DeliveryRegions::WorldLimit;
}

// Portions beyond the day's target earn nothing: with a target of 100, deliveries of 60 and 50 pay
// for 100 portions, not 110.
std::int64_t IncomeFor(const GameState& state) {
    return Simulation::PortionPayment *
           std::min<std::int64_t>(Simulation::StateStudentTarget(state), Sum(state.delivered));
}

// Equal lengths let `ValidService` index all three lists by school with one counter. A text that
// named no version arrives here as version 0 and fails.
bool ValidShape(const GameState& state) {
    const std::size_t schools = state.delivered.size();
    const bool listsPresent = !state.stock.missing && !state.prepared.missing && !state.cargo.missing &&
                              !state.courierCargo.missing && !state.weekScores.missing;
    // Two schools are accepted at level 1 only, which includes a stored `ruloLevel` of 0.
    return state.version == GameState().version && listsPresent &&
           (schools == Simulation::SchoolCount || (schools == LegacySchoolCount && state.Level() == 1)) &&
           state.returned.size() == schools && state.schoolIncidents.size() == schools;
}

bool ValidProgression(const GameState& state) {
    const auto isLevel = [](int level) { return Within(level, 0, Simulation::MaxEquipmentLevel); };
    if (!Within(state.day, 1, LastDay) || state.successfulDays < 0) return false;
    if (!Within(state.ruloLevel, 0, DeliveryRegions::MaxLevel) || state.levelPending > DeliveryRegions::MaxLevel)
        return false;
    // Levels are bought one at a time: at level 2 only 0 or 3 may be pending. This also refuses
    // negative values, and with the limit above it leaves nothing to buy at `MaxLevel`.
    if (state.levelPending != 0 && state.levelPending != state.Level() + 1) return false;
    if (!std::ranges::all_of(std::array{state.stoveLevel, state.coolerLevel, state.driverLevel, state.packingLevel},
                             isLevel))
        return false;
    return !state.studentProgressionInitialized ||
           (isLevel(state.studentTier) &&
            Within(state.dailyStudentTarget, Simulation::StudentTargetForTier(0), Simulation::MaxStudentTarget));
}

bool ValidMoneyAndScores(const GameState& state) {
    return IsMoney(state.cash) && IsMoney(state.development) && IsMoney(state.expenses) &&
           Within(state.fundingBonus, 0, Simulation::MaximumFundingBonus) && IsScore(state.hygiene) &&
           IsScore(state.students) && IsScore(state.publicTrust) &&
           state.weekScores.size() <= Simulation::DaysPerWeek && std::ranges::all_of(state.weekScores, IsScore);
}

bool ValidPoses(const GameState& state) {
    if (!InsideWorld(state.playerX, state.playerZ)) return false;
    // An unsaved pose is not looked at, whatever its fields hold.
    return !state.vehiclePoseSaved ||
           (InsideWorld(state.vehicleX, state.vehicleZ) && Within(state.vehicleHeading, 0, 360));
}

// Needs `ValidShape` first, since it indexes `returned` and `schoolIncidents` by the length of
// `delivered`.
bool ValidService(const GameState& state) {
    for (int school = 0; school < std::ssize(state.delivered); ++school) {
        if (!Within(state.delivered[school], 0, Simulation::TargetForSchool(state, school))) return false;
        // Trays come back only from delivered portions: 40 delivered allow 0 to 40 returned.
        if (!Within(state.returned[school], 0, state.delivered[school]) || state.schoolIncidents[school] < 0)
            return false;
    }
    const int target = Simulation::StateStudentTarget(state);
    return Within(state.elapsed, 0, Simulation::DayDuration) &&
           Within(state.selectedMenu, 0, Simulation::MenuCount - 1) &&
           Within(state.previousMenu, -1, Simulation::MenuCount - 1) && state.incidents >= 0 && state.wasted >= 0 &&
           state.dirtyTrays >= 0 && Within(state.scoredPortions, 0, target) &&
           Within(state.serviceQuality, 0, MaxScore * target);
}

// An open day passes with or without a report; a closed one needs the report of that same day.
bool ValidReport(const GameState& state) {
    if (!state.dayClosed) return true;
    if (!state.report) return false;
    const DayReport& report = *state.report;
    if (report.day != state.day || !IsScore(report.publicTrust) || !IsMoney(report.expenses) ||
        !IsMoney(report.income) || !IsMoney(report.developmentIncome) ||
        !Within(report.netIncome, -Simulation::MaxMoney, Simulation::MaxMoney) ||
        !Within(report.nextStudentTarget, 0, Simulation::MaxStudentTarget)) {
        return false;
    }
    // Reports from before payment by the portion stop here. Newer ones must agree with the figures
    // recomputed from the state.
    if (report.portionPrice == 0) return true;
    return report.portionPrice == Simulation::PortionPayment && report.served == Sum(state.delivered) &&
           report.target == Simulation::StateStudentTarget(state) && report.income == IncomeFor(state);
}

}  // namespace

bool ValidSave(const GameState& state) {
    // The first three vouch for the sizes and ranges that the others compute with.
    constexpr std::array Checks{
        ValidShape,
        ValidProgression,
        ValidService,
        ValidMoneyAndScores,
        ValidPoses,
        ValidStudentExpansionSave,
        ValidDeliveryIncomeSave,
        ValidMealSave,
        ValidCourierSave,
        ValidPackagingSave,
        ValidReport,
        ValidOnboardingSave,
        ValidClockSave,
        ValidSupplySave,
        ValidEnvironmentSave,
        ValidViralSave,
        ValidFoodSave,
        ValidEmployeeSave,
    };
    // Stops at the first failure, so a check never runs on a state that an earlier one refused. A
    // new check that indexes the lists by school belongs after `ValidShape`.
    return std::ranges::all_of(Checks, [&](auto check) { return check(state); });
}

bool ValidClockSave(const GameState& state) {
    if (state.environmentClockSaved && !IsHour(state.environmentHour)) return false;
    // The finiteness test is needed because infinity would pass the minimum.
    return !state.serviceClockSaved ||
           (IsHour(state.serviceStartHour) && std::isfinite(state.serviceDayLengthMinutes) &&
            state.serviceDayLengthMinutes >= Simulation::MinimumDayLengthMinutes);
}

bool ValidOnboardingSave(const GameState& state) {
    // With the guide off, all its progress must still be at the defaults.
    if (!state.onboardingEnabled) {
        return !state.onboardingSkipped && !state.onboardingCelebrationSeen &&
               state.onboardingStage == OnboardingStage::MoveLook && state.onboardingMovementMetres == 0 &&
               state.onboardingLookDegrees == 0;
    }
    // The celebration may have been seen only by a player who finished the guide without skipping
    // it.
    const bool completed = !state.onboardingSkipped && state.onboardingStage == OnboardingStage::Complete;
    return IsDefined(state.onboardingStage) && (completed || !state.onboardingCelebrationSeen) &&
           Within(state.onboardingMovementMetres, 0, Simulation::OnboardingMovementRequired) &&
           Within(state.onboardingLookDegrees, 0, Simulation::OnboardingLookRequired);
}

// A pending target must be exactly the next milestone, not just a larger number. A closed day
// without a report passes here and is refused by `ValidReport`.
bool ValidStudentExpansionSave(const GameState& state) {
    const int pending = state.studentTargetPending;
    if (!state.manualStudentExpansionInitialized) return pending == 0;
    if (!state.studentProgressionInitialized) return false;
    const int today = state.dailyStudentTarget;
    // The report announces the larger of the two: 100 today with nothing pending gives 100, with
    // 150 pending it gives 150.
    if (state.dayClosed && state.report && state.report->nextStudentTarget != std::max(today, pending)) return false;
    return pending == 0 || (pending > today && pending == Simulation::StudentMilestoneAfter(today));
}

bool ValidDeliveryIncomeSave(const GameState& state) {
    if (!state.deliveryIncomeInitialized) return state.deliveryIncomePaid == 0;
    const std::int64_t earned = IncomeFor(state);
    // While the day is open, any part of the earnings may have been paid. Once it is closed both
    // bounds are `earned`, so the payment must match exactly.
    return Within(state.deliveryIncomePaid, state.dayClosed ? earned : 0, earned);
}

}  // namespace lumora
