#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/JsonRecord.h"

/// The records that make up a `GameState`. Field names are keys of the save file and enumerations are stored by value,
/// so neither may change. Money is whole rupiah; times are domain seconds.
namespace lumora {

enum class Ingredient { Beras, Tempe, Ayam, Sayur };
enum class Upgrade { Kompor, Pendingin, Kurir, Pengemasan };
enum class SupplyLocation { Cooperative, Vehicle };
enum class EmployeeTask { Cooking, Cleaning, Warehouse, Loading, Delivery, Security };
enum class SchoolDeliveryStatus { Locked, Complete, Waiting, DueSoon, Urgent, Overdue };

enum class EmployeeJob {
    None,
    Cooking,
    CleanLitter,
    Sanitize,
    UnloadSupply,
    LoadMeals,
    Delivery,
    SecurityPatrol,
    SecurityRespond,
    PackMeals,
};

/// What the guide asks the player to do next.
enum class OnboardingStage {
    MoveLook,
    BuyIngredients,
    PickupSupply,
    LoadSupply,
    StoreSupply,
    Cook,
    Stir,
    Pack,
    LoadMeals,
    Deliver,
    Complete,
};

inline constexpr std::array AllIngredients{Ingredient::Beras, Ingredient::Tempe, Ingredient::Ayam, Ingredient::Sayur};
inline constexpr int IngredientCount = static_cast<int>(AllIngredients.size());
inline constexpr std::array AllUpgrades{Upgrade::Kompor, Upgrade::Pendingin, Upgrade::Kurir, Upgrade::Pengemasan};
inline constexpr std::array AllSupplyLocations{SupplyLocation::Cooperative, SupplyLocation::Vehicle};
inline constexpr std::array AllEmployeeTasks{EmployeeTask::Cooking, EmployeeTask::Cleaning, EmployeeTask::Warehouse,
                                             EmployeeTask::Loading, EmployeeTask::Delivery, EmployeeTask::Security};
inline constexpr std::array AllEmployeeJobs{
    EmployeeJob::None,     EmployeeJob::Cooking,        EmployeeJob::CleanLitter,
    EmployeeJob::Sanitize, EmployeeJob::UnloadSupply,   EmployeeJob::LoadMeals,
    EmployeeJob::Delivery, EmployeeJob::SecurityPatrol, EmployeeJob::SecurityRespond,
    EmployeeJob::PackMeals};
inline constexpr std::array AllOnboardingStages{
    OnboardingStage::MoveLook,   OnboardingStage::BuyIngredients, OnboardingStage::PickupSupply,
    OnboardingStage::LoadSupply, OnboardingStage::StoreSupply,    OnboardingStage::Cook,
    OnboardingStage::Stir,       OnboardingStage::Pack,           OnboardingStage::LoadMeals,
    OnboardingStage::Deliver,    OnboardingStage::Complete};

/// Whether `value` is one of `all`, the members of its enumeration in order from 0.
template <class Enum, std::size_t Count>
constexpr bool IsAmong(Enum value, const std::array<Enum, Count>& all) {
    const auto index = static_cast<std::size_t>(value);
    return index < Count && all[index] == value;
}

// A value read from a file may be none of its enumeration's members.
constexpr bool IsDefined(Ingredient item) {
    return IsAmong(item, AllIngredients);
}
constexpr bool IsDefined(Upgrade upgrade) {
    return IsAmong(upgrade, AllUpgrades);
}
constexpr bool IsDefined(SupplyLocation place) {
    return IsAmong(place, AllSupplyLocations);
}
constexpr bool IsDefined(EmployeeTask task) {
    return IsAmong(task, AllEmployeeTasks);
}
constexpr bool IsDefined(EmployeeJob job) {
    return IsAmong(job, AllEmployeeJobs);
}
constexpr bool IsDefined(OnboardingStage stage) {
    return IsAmong(stage, AllOnboardingStages);
}

/// Food at any stage between the stove and a school.
struct MealBatch {
    int quantity = 0;  ///< Portions.
    int menu = 0;
    float quality = 0;  ///< Taste, 0 to 110.
    float risk = 0;     ///< At cooking time, 0 to 100.
    float cookedAt = 0;
    float expiresAt = 0;  ///< 0 while on the stove.

    bool operator==(const MealBatch&) const = default;
    LUMORA_JSON_FIELDS(quantity, menu, quality, risk, cookedAt, expiresAt)
};

/// Warehouse stock of one ingredient bought on one day. A unit feeds one portion.
struct StockLot {
    Ingredient ingredient{};
    int quantity = 0;
    int boughtDay = 0;

    bool operator==(const StockLot&) const = default;
    LUMORA_JSON_FIELDS(ingredient, quantity, boughtDay)
};

/// A bought parcel that has not reached the warehouse yet.
struct SupplyParcel {
    int id = 0;
    Ingredient ingredient{};
    int quantity = 0;
    int boughtDay = 0;
    SupplyLocation location{};

    bool operator==(const SupplyParcel&) const = default;
    LUMORA_JSON_FIELDS(id, ingredient, quantity, boughtDay, location)
};

struct DayReport {
    int day = 0;
    int served = 0;
    int target = 0;
    int incidents = 0;
    int leftovers = 0;          ///< Portions thrown away or left over.
    std::int64_t expenses = 0;  ///< With the costs of closing.
    int viralPoints = 0;
    int roadIncidents = 0;  ///< Of the whole game, as are the protests.
    int settledRoadIncidents = 0;
    int poisonedStudents = 0;
    int foodProtests = 0;
    int pendingProtests = 0;
    int latePortions = 0;
    int unservedPortions = 0;
    int serviceViralChange = 0;       ///< Negative when a perfect day took points back.
    float serviceRatingPenalty = 0;   ///< Satisfaction lost to unserved portions.
    bool serviceRiskApplied = false;  ///< False in reports from before service complaints.
    bool operationalClosure = false;
    std::int64_t income = 0;
    std::int64_t developmentIncome = 0;  ///< Added to the upgrade funds.
    std::int64_t netIncome = 0;
    int portionPrice = 0;  ///< 0 in reports from before payment by the portion.
    int nextStudentTarget = 0;
    float students = 0;
    float publicTrust = 0;
    float hygiene = 0;
    float weeklyAverage = 0;
    float nextBonus = 0;
    bool weeklyReview = false;  ///< The day ended a week.
    std::string explanation;

    bool operator==(const DayReport&) const = default;
    LUMORA_JSON_FIELDS(day, served, target, incidents, leftovers, expenses, viralPoints, roadIncidents,
                       settledRoadIncidents, poisonedStudents, foodProtests, pendingProtests, latePortions,
                       unservedPortions, serviceViralChange, serviceRatingPenalty, serviceRiskApplied,
                       operationalClosure, income, developmentIncome, netIncome, portionPrice, nextStudentTarget,
                       students, publicTrust, hygiene, weeklyAverage, nextBonus, weeklyReview, explanation)
};

struct EmployeeState {
    int id = 0;
    std::string name;
    EmployeeTask task{};
    bool active = true;  ///< On duty rather than on rest.
    EmployeeJob job{};
    bool working = false;     ///< Has a job.
    float taskRemaining = 0;  ///< While idle, until the next look for work.
    float taskDuration = 0;
    int targetId = -1;  ///< The parcel, litter item, school or kind of intruder that the job acts on.
    int jobsCompleted = 0;
    int wageDebt = 0;                     ///< Billed and unpaid; nobody works while owed wages.
    double accruedWages = 0;              ///< Earned and not yet billed.
    double wageCredit = 0;                ///< The fraction of a rupiah paid ahead by rounding a bill up.
    float shiftSeconds = 0;               ///< Paid time today.
    bool progressionInitialized = false;  ///< False in saves from before the two lists below.
    std::vector<int> roleLevels;          ///< By `EmployeeTask`.
    std::vector<int> roleJobsCompleted;

    int experience() const { return jobsCompleted; }
    /// The level in the current role, 1 to 5.
    int skillLevel() const;

    bool operator==(const EmployeeState&) const = default;
    LUMORA_JSON_FIELDS(id, name, task, active, job, working, taskRemaining, taskDuration, targetId, jobsCompleted,
                       wageDebt, accruedWages, wageCredit, shiftSeconds, progressionInitialized, roleLevels,
                       roleJobsCompleted)
};

struct LitterItem {
    int id = 0;
    int kind = 0;
    float x = 0;
    float z = 0;
    float spawnedAt = 0;

    bool operator==(const LitterItem&) const = default;
    LUMORA_JSON_FIELDS(id, kind, x, z, spawnedAt)
};

/// The parents' answer to a poisoning. Its times are on the protest clock.
struct SchoolProtest {
    int id = 0;  ///< Its place in the list, from 1.
    int school = 0;
    int day = 0;
    int victims = 0;
    float startedAt = 0;
    float deadlineAt = 0;  ///< The first escalation.
    float nextEscalationAt = 0;
    float escalationInterval = 0;
    int initialViralPoints = 0;
    int escalatedViralPoints = 0;
    int escalationCount = 0;
    int escalationPoints = 0;  ///< Per escalation.
    std::int64_t settlementCost = 0;
    bool settled = false;
    int settledDay = 0;
    float settledAt = 0;

    bool operator==(const SchoolProtest&) const = default;
    LUMORA_JSON_FIELDS(id, school, day, victims, startedAt, deadlineAt, nextEscalationAt, escalationInterval,
                       initialViralPoints, escalatedViralPoints, escalationCount, escalationPoints, settlementCost,
                       settled, settledDay, settledAt)
};

/// The van hit a pedestrian.
struct RoadIncident {
    int id = 0;  ///< Its place in the list, from 1.
    int pedestrianId = 0;
    int day = 0;
    float speed = 0;  ///< Metres per second.
    int viralPoints = 0;
    int settlementCost = 0;
    bool settled = false;
    int settledDay = 0;

    bool operator==(const RoadIncident&) const = default;
    LUMORA_JSON_FIELDS(id, pedestrianId, day, speed, viralPoints, settlementCost, settled, settledDay)
};

/// A player's command on its way to the game service. Never saved.
struct OnlineSimulationCommand {
    std::string action;
    int entityId = 0;
    int quantity = 0;
    int schoolIndex = 0;
    int menuIndex = 0;
    int auxIndex = 0;
    bool flag = false;

    bool operator==(const OnlineSimulationCommand&) const = default;
    LUMORA_JSON_FIELDS(action, entityId, quantity, schoolIndex, menuIndex, auxIndex, flag)
};

/// A line of an employee's training checklist. Never saved.
struct EmployeeUpgradeRequirement {
    std::string label;
    bool met = false;
};

}  // namespace lumora
