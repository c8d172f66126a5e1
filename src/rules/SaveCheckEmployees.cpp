/*
 * Decides whether the staff part of a saved record could have come from the rules.
 * `ValidEmployeeSave` is the way in: it bounds the id counter first, then checks the trip that an
 * employee drives, then the roster as a whole and at last its entries one by one. An entry passes
 * when its identity, training record, wages and current job agree with each other and with the
 * kitchen's own timers. The functions just read the record, and the first failed test ends the
 * check.
 */
#include "core/Text.h"
#include "rules/RecordTools.h"
#include "rules/SaveCheckGroups.h"
#include "rules/Simulation.h"

namespace lumora {
namespace {

// Counted in UTF-16 units, not bytes or characters: a character outside the basic plane takes two
// of the 80.
constexpr std::size_t LongestName = 80;
constexpr int HighestWageDebt = 1'000'000;
constexpr double HighestWageCredit = 1.001;
constexpr float ShiftTolerance = 0.1f;

bool ValidWages(const EmployeeState& employee, const GameState& state) {
    // A record with the legacy payroll may carry two days of unbilled wages, up to 2 * 48000 + 1 =
    // 96001; otherwise the bound is 48001.
    const int days = state.legacyEmployeePayroll ? 2 : 1;
    return Within(employee.wageDebt, 0, HighestWageDebt) &&
           Within(employee.accruedWages, 0, days * Simulation::MaximumEmployeeDailyWage + 1) &&
           Within(employee.wageCredit, 0, HighestWageCredit) &&
           Within(employee.shiftSeconds, 0, std::min(Simulation::DayDuration, state.elapsed + ShiftTolerance));
}

// What `targetId` must hold depends on the job. Litter and parcel ids just have to be positive;
// they are not looked up in their lists here.
bool ValidJobTarget(const EmployeeState& employee, const GameState& state) {
    switch (employee.job) {
        case EmployeeJob::CleanLitter:
        case EmployeeJob::UnloadSupply: return employee.targetId >= 1;
        case EmployeeJob::Delivery:
            return employee.id == state.employeeCourierId && employee.targetId == state.employeeCourierSchool;
        case EmployeeJob::SecurityPatrol: return employee.targetId == -1;
        case EmployeeJob::SecurityRespond: return state.crimeTriggered && employee.targetId == state.crimeKind;
        // The packer's timer and the kitchen's packing timer count the same work, so they must
        // agree within `TimerTolerance`: with 2.5 s of packing left, 2.5005 passes and 2.502 does
        // not.
        case EmployeeJob::PackMeals:
            return employee.targetId == -1 && state.packingRemaining > 0 &&
                   employee.taskDuration <= Simulation::BasePackingDuration &&
                   std::abs(employee.taskRemaining - state.packingRemaining) <= TimerTolerance;
        case EmployeeJob::None:
        case EmployeeJob::Cooking:
        case EmployeeJob::Sanitize:
        case EmployeeJob::LoadMeals: break;
    }
    return true;
}

bool ValidJob(const EmployeeState& employee, const GameState& state) {
    const float longestJob = LongestRecordedTrip(Simulation::SchoolCount - 1);
    // An idle employee with a duration of 0 may still wait for the next poll, so up to 1.001 s can
    // remain.
    const float longestWait = std::max(Simulation::EmployeePollSeconds, employee.taskDuration) + TimerTolerance;
    if (!IsDefined(employee.job) || employee.working != (employee.job != EmployeeJob::None)) return false;
    if (!Within(employee.taskDuration, 0, longestJob) ||
        !Within(employee.taskRemaining, 0, std::min(longestJob, longestWait)))
        return false;
    // An idle employee needs no more than the ranges above. A working one needs a positive
    // duration and a job that belongs to the assigned task.
    return !employee.working ||
           (employee.taskDuration > 0 && Simulation::EmployeeJobRole(employee.job) == employee.task &&
            ValidJobTarget(employee, state));
}

// Ids are handed out below `nextEmployeeId`: a counter of 4 admits 1 to 3, and a counter of 0 or 1
// admits no employee.
bool ValidEmployee(const EmployeeState& employee, const GameState& state) {
    return Within(employee.id, 1, state.nextEmployeeId - 1) && !IsBlank(employee.name) &&
           ToUtf16(employee.name).size() <= LongestName && IsDefined(employee.task) && employee.jobsCompleted >= 0 &&
           ValidEmployeeProgressionSave(employee) && ValidWages(employee, state) && ValidJob(employee, state);
}

bool ValidEmployeeCourier(const GameState& state) {
    const bool tripRuns = state.courierRemaining > 0;
    // Trips have recorded their length for as long as employees have had levels.
    if (tripRuns && state.courierTripDuration == 0 &&
        std::ranges::any_of(state.employees, &EmployeeState::progressionInitialized))
        return false;
    // An id of 0 means that no employee drives, so there can be no success to remember either.
    if (state.employeeCourierId == 0) return !state.employeeCourierDeliverySucceeded;

    if (state.employees.missing || !Within(state.employeeCourierId, 1, state.nextEmployeeId - 1)) return false;
    if (!tripRuns || state.employeeCourierSchool != state.courierSchool || state.courierUnsafeApproved) return false;
    // The index into `delivered` needs a school number that is already in range, which
    // `ValidCourierSave` demands while a trip runs.
    return !state.employeeCourierDeliverySucceeded ||
           (state.courierDeliveryAttempted && state.delivered[state.courierSchool] > 0);
}

}  // namespace

bool ValidEmployeeProgressionSave(const EmployeeState& employee) {
    const auto& levels = employee.roleLevels;
    const auto& jobs = employee.roleJobsCompleted;
    if (!employee.progressionInitialized) return levels.empty() && jobs.empty();

    const bool guard =
        employee.task == EmployeeTask::Security || Simulation::EmployeeJobRole(employee.job) == EmployeeTask::Security;
    // Lists with five entries are accepted beside those with six, but not for a guard, by task or
    // by current job.
    const bool fromBeforeGuards = levels.size() == Simulation::LegacyEmployeeProfessionCount && !guard;
    // The jobs per role must add up to the total: 3, 0, 2, 0, 0, 0 needs `jobsCompleted` to be 5.
    return (levels.size() == Simulation::EmployeeProfessionCount || fromBeforeGuards) && jobs.size() == levels.size() &&
           std::ranges::all_of(levels, [](int level) { return Within(level, 1, Simulation::EmployeeMaximumLevel); }) &&
           std::ranges::all_of(jobs, [](int count) { return count >= 0; }) && Sum(jobs) == employee.jobsCompleted;
}

bool ValidEmployeeSave(const GameState& state) {
    // Comes first because later checks subtract 1 from the counter.
    if (!Within(state.nextEmployeeId, 0, Simulation::LastEmployeeId) || state.employeeWagesPaid < 0) return false;
    if (state.legacyEmployeePayroll && !state.fullDayClockInitialized) return false;
    const auto& roster = state.employees;
    return ValidEmployeeCourier(state) && std::ssize(roster) <= Simulation::EmployeeCapacityFor(state) &&
           DistinctIds(roster) && std::ranges::count(roster, EmployeeJob::PackMeals, &EmployeeState::job) <= 1 &&
           std::ranges::all_of(roster, [&](const EmployeeState& employee) { return ValidEmployee(employee, state); });
}

}  // namespace lumora
