/*
 * Runs the staff roster and its pay: hiring, reassigning, resting, firing, and the way wages go
 * from work to cash. AdvanceEmployees lets fractional wages accrue, BillEmployeeAccruedSalary
 * turns them into debt in whole rupiah, and PayEmployee settles that debt as far as the cash goes.
 * Bills are rounded up, and wageCredit holds the excess until later work has earned it. Player
 * commands go through RouteOnline first and leave the roster alone when it takes them.
 * InitializeEmployees and MigratePayroll bring older state into the form the other methods rely
 * on.
 */
#include <fmt/format.h>

#include "core/Text.h"
#include "region/DeliveryRegions.h"
#include "rules/RecordTools.h"
#include "rules/Simulation.h"
#include "text/PlayerTextEmployees.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::EmployeeCopy;

constexpr std::array FirstNames{"Sari", "Budi", "Rina", "Agus", "Dewi", "Rizal", "Wati", "Dian"};
constexpr int RaisePercentPerLevel = 15;
constexpr double BillingTolerance = 0.001;  ///< Rupiah of rounding error that do not cost a whole one.

int BaseWage(EmployeeTask task) {
    switch (task) {
        case EmployeeTask::Cooking: return 25'000;
        case EmployeeTask::Cleaning: return 20'000;
        case EmployeeTask::Warehouse: return 22'000;
        case EmployeeTask::Loading: return 20'000;
        case EmployeeTask::Delivery:
        // Delivery and Security share the rate below the switch, which is also what a value
        // without a case would get.
        case EmployeeTask::Security: break;
    }
    return 30'000;
}

int WagesOwed(const EmployeeState& employee) {
    // Debt already billed plus the bill that PayEmployee would write now, so it matches what a
    // full payment costs.
    return employee.wageDebt + Simulation::AccruedEmployeeWage(employee);
}

}  // namespace

void Simulation::InitializeEmployees() {
    const EmployeeState* driver = Employee(state_.employeeCourierId);
    // Has to be read before the loop, which sets progressionInitialized for everybody and so wipes
    // out the sign of an old save.
    const bool legacyDriver = driver && !driver->progressionInitialized;

    RepairNextId(state_.employees, state_.nextEmployeeId);
    for (EmployeeState& employee : state_.employees) {
        // Throws if the saved levels are not valid, which ends the initialisation partway through
        // the roster.
        InitializeEmployeeProgression(employee, true);
        if (IsBlank(employee.name)) employee.name = fmt::format("Karyawan {}", employee.id);
        if (!EmployeeCanWork(employee)) InterruptEmployeeJob(employee);
    }

    // Older saves kept neither the length of a trip nor whether it delivered anything.
    if (state_.courierRemaining > 0 && state_.courierTripDuration == 0) {
        state_.courierTripDuration = DeliveryRegions::RoundTripSeconds(state_.courierSchool);
        // The time left must not exceed the newly worked out length of the trip.
        state_.courierRemaining = std::min<float>(state_.courierRemaining, state_.courierTripDuration);
    }
    // Concerns a driver from an old save whose delivery was tried and who carries nothing any
    // more. Whether it succeeded is inferred from the school having received something.
    if (legacyDriver && state_.courierDeliveryAttempted && InTransit() == 0) {
        state_.employeeCourierDeliverySucceeded = SchoolReceived(state_.employeeCourierSchool) > 0;
    }
}

void Simulation::MigratePayroll(bool resumed) {
    // The flag makes this a one-time step. The old payroll stays on just for a resumed day that is
    // still open and in which somebody has already earned wages.
    if (state_.fullDayClockInitialized) return;
    const auto hasEarned = [](const EmployeeState& employee) { return employee.accruedWages > 0; };
    state_.legacyEmployeePayroll = resumed && !state_.dayClosed && std::ranges::any_of(state_.employees, hasEarned);
    state_.fullDayClockInitialized = true;
}

const EmployeeState* Simulation::Employee(int id) const {
    return FindById(state_.employees, id);
}

bool Simulation::HasWorkingEmployee(EmployeeTask role) const {
    return std::ranges::any_of(state_.employees, [role](const EmployeeState& employee) {
        return employee.task == role && EmployeeCanWork(employee);
    });
}

std::string Simulation::EmployeeTaskLabel(EmployeeTask task) {
    return Copy::TaskName(task);
}

int Simulation::EmployeeWage(EmployeeTask task, int tier) {
    // Multiplies before dividing, so whole numbers do not lose the percentage. A cook on level 3
    // gets 25,000 * 130 / 100 = 32,500.
    return BaseWage(task) * (100 + RaisePercentPerLevel * (Clamp(tier, 1, EmployeeMaximumLevel) - 1)) / 100;
}

int Simulation::EmployeeWage(const EmployeeState& employee) {
    return EmployeeWage(employee.task, EmployeeSkillLevel(employee));
}

int Simulation::AccruedEmployeeWage(const EmployeeState& employee) {
    // Rounds up, but forgives a tiny excess: 100.2 is billed as 101, while 100.0005 is billed as
    // 100.
    return std::max(0, CeilToInt(employee.accruedWages - BillingTolerance));
}

// The price of a full day for everybody active, not what has been earned so far. Saturate caps the
// total at the range of int.
int Simulation::DailyEmployeeWages() const {
    return Saturate<int>(Sum(
        state_.employees, [](const EmployeeState& employee) { return employee.active ? EmployeeWage(employee) : 0; }));
}

int Simulation::EmployeeWageDebt() const {
    return Saturate<int>(Sum(state_.employees, &EmployeeState::wageDebt));
}

int Simulation::EmployeeAccruedWages() const {
    return Saturate<int>(Sum(state_.employees, AccruedEmployeeWage));
}

// An empty string means that hiring is allowed. With several obstacles the first is reported, and
// money comes last.
std::string Simulation::EmployeeHireReason(EmployeeTask task) const {
    if (const char* closed = ClosedReason()) return closed;
    if (!IsDefined(task)) return Copy::InvalidTask;
    // Ids are never given twice, so they can run out as well.
    if (std::ssize(state_.employees) >= EmployeeCapacity() || state_.nextEmployeeId >= LastEmployeeId)
        return Copy::RosterFull;
    return state_.cash < EmployeeRecruitmentCost ? Copy::HireMoneyShort(EmployeeRecruitmentCost) : "";
}

bool Simulation::HireEmployee(EmployeeTask task) {
    if (RouteOnline({.action = "hireEmployee", .entityId = static_cast<int>(task)})) return false;
    if (const auto reason = EmployeeHireReason(task); !reason.empty()) return Refuse(reason);

    EmployeeState& employee = state_.employees.emplace_back();
    employee.id = state_.nextEmployeeId++;
    // The eight names repeat, and the id behind them tells people apart: id 1 becomes "Sari 1" and
    // id 9 "Sari 9".
    employee.name = fmt::format("{} {}", FirstNames[(employee.id - 1) % FirstNames.size()], employee.id);
    employee.task = task;
    InitializeEmployeeProgression(employee, false);
    Spend(EmployeeRecruitmentCost);
    return Say(Copy::Hired(employee.name, task));
}

// Shared start of the commands for one employee. A null result needs no further message: either
// RouteOnline took the command or the refusal has been issued here. The pointer leads into the
// roster vector, so it must not be used after a hire or a removal.
EmployeeState* Simulation::EmployeeForCommand(const OnlineSimulationCommand& command) {
    if (RouteOnline(command)) return nullptr;
    const char* closed = ClosedReason();
    EmployeeState* employee = closed ? nullptr : FindById(state_.employees, command.entityId);
    if (!employee) Refuse(closed ? closed : Copy::Missing);
    return employee;
}

bool Simulation::AssignEmployee(int id, EmployeeTask task) {
    EmployeeState* employee =
        EmployeeForCommand({.action = "assignEmployee", .entityId = id, .auxIndex = static_cast<int>(task)});
    if (!employee) return false;
    if (!IsDefined(task)) return Refuse(Copy::InvalidTask);
    // Choosing the same role again counts as success and leaves the current job running.
    if (employee->task == task) return true;
    ResetEmployeeJob(*employee);
    employee->task = task;
    return Say(Copy::Assigned(employee->name, task));
}

bool Simulation::SetEmployeeActive(int id, bool active) {
    EmployeeState* employee = EmployeeForCommand({.action = "employeeActive", .entityId = id, .flag = active});
    if (!employee) return false;
    if (employee->active == active) return true;
    employee->active = active;
    if (!active) InterruptEmployeeJob(*employee);
    return Say(Copy::Activated(employee->name, active));
}

bool Simulation::FireEmployee(int id) {
    EmployeeState* employee = EmployeeForCommand({.action = "fireEmployee", .entityId = id});
    if (!employee) return false;
    // The full amount must be there, because any unpaid debt would vanish along with the
    // employee's record.
    if (state_.cash < WagesOwed(*employee)) return Refuse(Copy::FireMoneyShort(WagesOwed(*employee)));
    const int payment = PayEmployee(*employee);
    // Built before the removal, which destroys the name it uses.
    const std::string farewell = Copy::Fired(employee->name, payment);
    RemoveById(state_.employees, id);
    return Say(farewell);
}

bool Simulation::PayEmployeeWages(int id) {
    if (RouteOnline({.action = "payWages", .entityId = id})) return false;
    if (const char* closed = ClosedReason()) return Refuse(closed);
    std::span<EmployeeState> selected = state_.employees;
    // A negative id means the whole roster; otherwise the span covers a single employee.
    if (id >= 0) {
        EmployeeState* employee = FindById(state_.employees, id);
        if (!employee) return Refuse(Copy::Missing);
        selected = {employee, 1};
    }
    if (Sum(selected, WagesOwed) == 0) return Refuse(Copy::NoWagesDue);

    std::int64_t paid = 0;
    // Cash goes out in roster order. With 30,000 in hand and two people owed 20,000 each, the
    // first is paid in full and the second gets 10,000, is still owed 10,000 and stops working.
    for (EmployeeState& employee : selected) {
        paid += PayEmployee(employee);
        if (employee.wageDebt == 0 && !employee.working) employee.taskRemaining = 0;
    }
    // Even when no cash was paid the loop has had its effect: accrued wages are now debt, and
    // those owed money have been interrupted.
    return paid > 0 ? Say(Copy::WagesPaid(paid, EmployeeWageDebt())) : Refuse(Copy::NoCashForWages);
}

void Simulation::SettleEmployeePayroll() {
    for (EmployeeState& employee : state_.employees) PayEmployee(employee);
}

void Simulation::BillEmployeeAccruedSalary(EmployeeState& employee) {
    const int amount = AccruedEmployeeWage(employee);
    employee.wageDebt += amount;
    // The credit is worked out before accruedWages is reduced, as it needs the old figure. With
    // 100.4 accrued, 101 goes to debt, 0.6 to credit and nothing stays accrued. With 100.0005, the
    // bill is 100 and the 0.0005 waits for the next one.
    employee.wageCredit += std::max(0.0, amount - employee.accruedWages);
    employee.accruedWages = std::max(0.0, employee.accruedWages - amount);
}

// Pays as far as the cash goes and returns the amount. Whoever is still owed something downs tools.
int Simulation::PayEmployee(EmployeeState& employee) {
    BillEmployeeAccruedSalary(employee);
    // The minimum is taken in 64 bits because cash may not fit an int; the result does, since it
    // is at most the debt.
    const auto paid = static_cast<int>(std::min<std::int64_t>(state_.cash, employee.wageDebt));
    Spend(paid);
    AddCount(state_.employeeWagesPaid, paid);
    employee.wageDebt -= paid;
    if (employee.wageDebt > 0) InterruptEmployeeJob(employee);
    return paid;
}

void Simulation::AdvanceEmployees(float seconds, double paidSeconds) {
    for (EmployeeState& employee : state_.employees) {
        // Whoever cannot work neither gets on with a task nor earns anything.
        if (!EmployeeCanWork(employee)) continue;
        employee.taskRemaining = std::max(0.f, employee.taskRemaining - seconds);

        // paidSeconds is separate from the seconds that run the task down, so time can pass
        // without being paid. Half a DayDuration earns a cook on level 1 half of 25,000, or
        // 12,500.
        const double earned = paidSeconds * EmployeeWage(employee) / DayDuration;
        // Credit from an earlier rounded-up bill is used first. With 0.5 earned and 0.2 in credit,
        // 0.3 accrues and the credit is gone.
        const double paidAhead = std::min(employee.wageCredit, earned);
        employee.accruedWages += earned - paidAhead;
        employee.wageCredit -= paidAhead;
        employee.shiftSeconds = std::min(state_.elapsed, static_cast<float>(employee.shiftSeconds + paidSeconds));
    }
}

}  // namespace lumora
