/*
 * Works out which level an employee holds in each role, what the next level demands and costs, and
 * carries out the training. Constant tables indexed by role and level feed
 * EmployeeUpgradeRequirements, which turns them into labelled checks; EmployeeUpgradeReason
 * reports the first obstacle, and UpgradeEmployee charges the cash and raises the level once there
 * is none. Levels and job counts sit in two vectors on the employee, indexed by role.
 * InitializeEmployeeProgression has to size them before RecordEmployeeJob or UpgradeEmployee
 * writes to them, since both index without a bounds check.
 */
#include <stdexcept>

#include "rules/RecordTools.h"
#include "rules/SaveCheckGroups.h"
#include "rules/Simulation.h"
#include "text/PlayerTextEmployees.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::EmployeeProgressionCopy;

/// By role, then by level - 1.
template <class T>
using RoleTable = T[Simulation::EmployeeProfessionCount][Simulation::EmployeeMaximumLevel];
// Table rows are picked by the task's number, so the count has to follow the task list. The rows
// themselves are not counted here: one left out would be filled with zeros, which reads as no jobs
// needed and free training.
static_assert(Simulation::EmployeeProfessionCount == AllEmployeeTasks.size());

// Totals for the role, not steps between levels: a cook needs 16 jobs in all for level 3, so 10
// more after the 6 that level 2 took.
constexpr RoleTable<int> EmployeeRoleJobThresholds{
    {0, 6, 16, 32, 55},  // Cooking
    {0, 8, 22, 45, 80},  // Cleaning
    {0, 6, 18, 36, 60},  // Warehouse
    {0, 4, 12, 24, 40},  // Loading
    {0, 3, 9, 18, 30},   // Delivery
    {0, 6, 18, 36, 60},  // Security
};

// Price of the step up from the level below. Taking a cook from level 1 to level 5 costs 45,000 +
// 90,000 + 160,000 + 250,000 = 545,000 in all.
constexpr RoleTable<int> EmployeeTrainingPrices{
    {0, 45'000, 90'000, 160'000, 250'000},   // Cooking
    {0, 30'000, 65'000, 110'000, 180'000},   // Cleaning
    {0, 35'000, 75'000, 130'000, 210'000},   // Warehouse
    {0, 35'000, 70'000, 120'000, 190'000},   // Loading
    {0, 50'000, 100'000, 180'000, 280'000},  // Delivery
    {0, 45'000, 90'000, 160'000, 250'000},   // Security
};

/// What a level asks of the kitchen.
struct KitchenNeeds {
    // The defaults ask for nothing, so a table cell names just the fields it demands, and {} is a
    // level without kitchen demands.
    bool stove = false;
    bool cooler = false;
    int days = 0;  ///< Successful ones.
    bool expansion = false;
};

// Cells do not add up along a row, because only the target level's cell is read. A cook going for
// level 4 needs six successful days, and neither the stove nor the cooler is checked again.
constexpr RoleTable<KitchenNeeds> EmployeeKitchenNeeds{
    {{}, {.stove = true}, {.cooler = true}, {.days = 6}, {.days = 8, .expansion = true}},       // Cooking
    {{}, {.days = 1}, {.days = 3}, {.days = 6}, {.days = 9, .expansion = true}},                // Cleaning
    {{}, {.cooler = true}, {.days = 2}, {.expansion = true}, {.days = 8, .expansion = true}},   // Warehouse
    {{}, {.days = 1}, {.cooler = true}, {.expansion = true}, {.days = 10, .expansion = true}},  // Loading
    {{}, {.days = 1}, {.cooler = true}, {.days = 6}, {.days = 10, .expansion = true}},          // Delivery
    {{}, {.days = 1}, {.days = 3}, {.days = 6}, {.days = 10, .expansion = true}},               // Security
};

template <class T>
T LookUp(const RoleTable<T>& table, EmployeeTask role, int tier) {
    // An unknown role or a level outside the table gives 0 or empty needs instead of a bad read.
    // Zero looks like "free", so callers that act on the answer must rule such levels out
    // themselves.
    if (!IsDefined(role) || tier < 1 || tier > Simulation::EmployeeMaximumLevel) return {};
    return table[static_cast<int>(role)][tier - 1];
}

// Guards reads of the per-role vectors, which can be empty or too short before progression is
// initialised.
bool Covers(const std::vector<int>& byRole, EmployeeTask role) {
    return IsDefined(role) && static_cast<int>(role) < std::ssize(byRole);
}

constexpr int LegacyJobsPerLevel = 10;

}  // namespace

int EmployeeState::skillLevel() const {
    return Simulation::EmployeeSkillLevel(*this);
}

// A stored level is clamped, so a value out of range still comes out as a usable level. Without
// one, the level follows from the job count: 0 to 9 jobs give level 1, 10 to 19 give level 2, up
// to the maximum.
int Simulation::EmployeeRoleLevel(const EmployeeState& employee, EmployeeTask role) {
    if (employee.progressionInitialized && Covers(employee.roleLevels, role)) {
        return Clamp(employee.roleLevels[static_cast<int>(role)], 1, EmployeeMaximumLevel);
    }
    // Before there was training, levels came by themselves with the work.
    return Clamp(EmployeeRoleJobs(employee, role) / LegacyJobsPerLevel + 1, 1, EmployeeMaximumLevel);
}

int Simulation::EmployeeRoleJobs(const EmployeeState& employee, EmployeeTask role) {
    if (employee.progressionInitialized && Covers(employee.roleJobsCompleted, role))
        return employee.roleJobsCompleted[static_cast<int>(role)];
    // The single old counter is credited to the current role. Other roles get 0 jobs, which
    // EmployeeRoleLevel turns into level 1.
    return IsDefined(role) && role == employee.task ? employee.jobsCompleted : 0;
}

void Simulation::InitializeEmployeeProgression(EmployeeState& employee, bool migrateLegacy) {
    // Checked before anything is changed, so an employee that fails keeps the data it came with;
    // the caller gets a std::logic_error.
    if (!ValidEmployeeProgressionSave(employee)) {
        throw std::logic_error(employee.progressionInitialized ? "Data level profesi karyawan tidak valid."
                                                               : "Data level profesi karyawan tidak lengkap.");
    }
    // resize keeps entries that are already there and fills in the rest, so a role without data
    // starts at level 1 with 0 jobs.
    employee.roleLevels.resize(EmployeeProfessionCount, 1);
    employee.roleJobsCompleted.resize(EmployeeProfessionCount, 0);
    // Carries the old level and job count over to the current role alone. A new hire passes false
    // and stays at level 1 everywhere.
    if (!employee.progressionInitialized && migrateLegacy) {
        employee.roleLevels.at(static_cast<int>(employee.task)) = EmployeeSkillLevel(employee);
        employee.roleJobsCompleted.at(static_cast<int>(employee.task)) = employee.jobsCompleted;
    }
    // Set last, because EmployeeRoleLevel and EmployeeRoleJobs trust the vectors as soon as the
    // flag is on. Set any earlier, they would return the filled-in 1 and 0 in place of the figures
    // from the old counter.
    employee.progressionInitialized = true;
}

void Simulation::RecordEmployeeJob(EmployeeState& employee, EmployeeTask role) {
    // Both counters stop together at the largest int, since one more increment would be signed
    // overflow.
    if (employee.jobsCompleted == std::numeric_limits<int>::max()) return;
    ++employee.jobsCompleted;
    ++employee.roleJobsCompleted[static_cast<int>(role)];
}

int Simulation::EmployeeRequiredRoleJobs(EmployeeTask role, int tier) {
    return LookUp(EmployeeRoleJobThresholds, role, tier);
}

int Simulation::EmployeeTrainingCost(EmployeeTask role, int nextTier) {
    return LookUp(EmployeeTrainingPrices, role, nextTier);
}

std::string Simulation::EmployeeTierName(EmployeeTask role, int tier) {
    return Copy::TierName(role, tier);
}

std::string Simulation::EmployeeTierBenefits(EmployeeTask role, int tier) {
    return Copy::Benefits(role, Clamp(tier, 1, EmployeeMaximumLevel));
}

bool Simulation::EmployeeBusy(const EmployeeState& employee) const {
    // The employee out as courier counts as busy even when the job field says None.
    return employee.job != EmployeeJob::None || employee.id == state_.employeeCourierId;
}

std::vector<EmployeeUpgradeRequirement> Simulation::EmployeeUpgradeRequirements(const EmployeeState& employee,
                                                                                int targetTier) const {
    // Level 1 and levels past the maximum give an empty list. That holds no unmet line, so a
    // caller must not take it for permission; EmployeeUpgradeReason tests for the maximum first.
    if (targetTier < 2 || targetTier > EmployeeMaximumLevel) return {};
    const EmployeeTask role = employee.task;
    const int level = EmployeeSkillLevel(employee);
    // Serves twice: as the level the employee must already hold and as the lowest RULO level.
    // Training for level 4 needs 3 in both.
    const int levelBefore = targetTier - 1;
    const int jobs = EmployeeRoleJobs(employee, role);
    const int jobsNeeded = EmployeeRequiredRoleJobs(role, targetTier);
    const int cost = EmployeeTrainingCost(role, targetTier);
    const KitchenNeeds needs = LookUp(EmployeeKitchenNeeds, role, targetTier);

    // Met and unmet lines are both listed, so the result can show progress as well as obstacles.
    // The order matters, as EmployeeUpgradeReason names the first unmet one.
    std::vector<EmployeeUpgradeRequirement> lines{
        {Copy::PreviousLevel(level, levelBefore), level >= levelBefore},
        {Copy::RoleJobs(role, jobs, jobsNeeded), jobs >= jobsNeeded},
        {Copy::RuloLevel(state_.ruloLevel, levelBefore), state_.ruloLevel >= levelBefore},
    };
    if (needs.stove) lines.push_back({Copy::StoveInstalled, HasUpgrade(Upgrade::Kompor)});
    if (needs.cooler) lines.push_back({Copy::CoolerInstalled, HasUpgrade(Upgrade::Pendingin)});
    if (needs.days > 0)
        lines.push_back({Copy::SuccessfulDays(state_.successfulDays, needs.days), state_.successfulDays >= needs.days});
    if (needs.expansion) lines.push_back({Copy::KitchenExpanded, state_.expanded || state_.studentTier >= 1});
    lines.push_back({Copy::TrainingFunds(state_.cash, cost), state_.cash >= cost});
    lines.push_back({Copy::DebtCleared, employee.wageDebt == 0});
    lines.push_back({Copy::EmployeeIdle, !EmployeeBusy(employee)});
    lines.push_back({Copy::ServiceOpen, ServiceOpen()});
    return lines;
}

std::vector<EmployeeUpgradeRequirement> Simulation::EmployeeUpgradeRequirements(const EmployeeState& employee) const {
    return EmployeeUpgradeRequirements(employee, EmployeeSkillLevel(employee) + 1);
}

// An empty string means the training may go ahead. Debt and an unfinished job are tested before
// the list, although they have lines in it too, so that they get their own message instead of the
// general one for a missing requirement.
std::string Simulation::EmployeeUpgradeReason(int id) const {
    if (const char* closed = ClosedReason()) return closed;
    const EmployeeState* employee = Employee(id);
    if (!employee) return PlayerText::EmployeeCopy::Missing;
    if (EmployeeSkillLevel(*employee) >= EmployeeMaximumLevel) return Copy::MaximumLevel;
    if (employee->wageDebt > 0) return Copy::PayDebtFirst;
    if (EmployeeBusy(*employee)) return Copy::FinishJobFirst;
    for (const EmployeeUpgradeRequirement& line : EmployeeUpgradeRequirements(*employee)) {
        if (!line.met) return Copy::RequirementMissing(line.label);
    }
    return {};
}

bool Simulation::UpgradeEmployee(int id, EmployeeTask expectedRole, int expectedTargetTier) {
    // When RouteOnline takes the command, nothing changes here and the result is false, so false
    // alone does not mean a refusal.
    if (RouteOnline({.action = "upgradeEmployee", .entityId = id, .auxIndex = expectedTargetTier})) return false;
    EmployeeState* employee = FindById(state_.employees, id);
    if (!employee) return Refuse(PlayerText::EmployeeCopy::Missing);
    const EmployeeTask role = employee->task;
    const int level = EmployeeSkillLevel(*employee) + 1;
    // The caller states which role and level it means to buy. If a request for level 3 arrives
    // twice, the second finds level 4 next and is refused, so the player does not pay for a level
    // nobody asked for.
    if (role != expectedRole || level != expectedTargetTier) return Refuse(Copy::OutOfDate);
    if (const auto reason = EmployeeUpgradeReason(id); !reason.empty()) return Refuse(reason);

    const int cost = EmployeeTrainingCost(role, level);
    Spend(cost);
    // Stored before the message is put together, so that EmployeeWage quotes the wage of the new
    // level.
    employee->roleLevels[static_cast<int>(role)] = level;
    return Say(Copy::Upgraded(employee->name, role, level, cost, EmployeeWage(*employee)));
}

// Fills in the current role, so this form notices an outdated level but not a changed role.
bool Simulation::UpgradeEmployee(int id, int expectedTargetTier) {
    const EmployeeState* employee = Employee(id);
    return employee ? UpgradeEmployee(id, employee->task, expectedTargetTier)
                    : Refuse(PlayerText::EmployeeCopy::Missing);
}

// Buys whatever level comes next. Calling it twice can buy two levels if the requirements hold
// both times.
bool Simulation::UpgradeEmployee(int id) {
    const EmployeeState* employee = Employee(id);
    return employee ? UpgradeEmployee(id, EmployeeSkillLevel(*employee) + 1)
                    : Refuse(PlayerText::EmployeeCopy::Missing);
}

}  // namespace lumora
