#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rules/KitchenRecords.h"

namespace lumora {

/// Everything there is to save about one kitchen; also what the game service sends for an online one.
///
/// Money is whole rupiah and scores run from 0 to 100. Times are domain seconds: a service day has 2880, each half a
/// minute on the clock. An `...Initialized` flag is false in saves older than the fields it stands for, until a
/// `Simulation` has repaired them.
struct GameState {
    int version = 1;
    int day = 1;
    float elapsed = 0;

    // Clock
    bool environmentClockSaved = false;
    float environmentHour = 0;  ///< The hour last handed to the sky.
    bool serviceClockSaved = false;
    float serviceStartHour = 0;
    float serviceDayLengthMinutes = 0;  ///< Real minutes at speed 1.
    bool fullDayClockInitialized = false;

    // Guide
    bool onboardingEnabled = false;
    bool onboardingSkipped = false;
    bool onboardingCelebrationSeen = false;
    OnboardingStage onboardingStage{};
    float onboardingMovementMetres = 0;
    float onboardingLookDegrees = 0;

    // Money and scores
    bool legacyEmployeePayroll = false;  ///< Today's wages began under the older clock and may reach two days' worth.
    std::int64_t cash = 1'200'000;       ///< "Uang harian".
    std::int64_t development = 650'000;  ///< "Dana upgrade".
    float publicTrust = 62;
    float students = 70;  ///< Their satisfaction.
    float hygiene = 90;
    float security = 90;
    bool securityStatsInitialized = false;
    float fundingBonus = 0.15f;  ///< Share of a day's income that is added to `development`.

    // Progression
    int ruloLevel = 1;     ///< The region served, 1 to 4.
    int levelPending = 0;  ///< Tomorrow's level when one was bought today.
    int successfulDays = 0;
    int selectedMenu = 0;
    int previousMenu = -1;
    int stoveLevel = 0;
    int coolerLevel = 0;
    int driverLevel = 0;  ///< 0 without a hired courier.
    int packingLevel = 0;
    bool studentProgressionInitialized = false;
    int studentTier = 0;
    int dailyStudentTarget = 0;  ///< Portions, over all open schools.
    bool manualStudentExpansionInitialized = false;
    int studentTargetPending = 0;  ///< Tomorrow's target when a larger one was approved.

    // Packing
    bool packagingInitialized = false;
    float packingRemaining = 0;
    float packingDuration = 0;
    JsonList<MealBatch> packed;
    JsonList<MealBatch> packingBatches;

    // Today's service. The lists by school have two entries in the oldest saves and five in a `Simulation`.
    JsonList<int> delivered{0, 0};
    bool deliveryIncomeInitialized = false;
    std::int64_t deliveryIncomePaid = 0;
    JsonList<int> returned{0, 0};  ///< Trays collected.
    JsonList<int> schoolIncidents{0, 0};
    std::int64_t expenses = 0;
    int incidents = 0;  ///< Poisonings.
    int wasted = 0;
    int dirtyTrays = 0;
    float serviceQuality = 0;  ///< The summed scores of `scoredPortions`.
    int scoredPortions = 0;
    int latePortions = 0;
    int serviceViralPoints = 0;  ///< The share of `viralPoints` that stems from late and missing meals.
    bool dayClosed = false;

    // Public outrage
    int viralPoints = 0;
    bool operationalClosure = false;  ///< Closed for good.
    JsonList<RoadIncident> roadIncidents;
    JsonList<SchoolProtest> schoolProtests;
    float protestClock = 0;  ///< Runs on from day to day.

    bool expanded = false;  ///< The capacity expansion of older saves.
    bool expansionPending = false;
    bool eventHandled = false;

    // Today's intruder
    int securityPlan = 0;  ///< 0 none, 1 the guard of older saves, 2 police, 3 army.
    int crimeKind = 0;     ///< 0 none yet, 1 a thief, 2 a gang.
    int securityLoss = 0;
    bool crimeTriggered = false;
    bool crimeResolved = false;
    bool crimeFleeing = false;
    bool crimeReported = false;
    int crimeHits = 0;
    float crimeDeadline = 0;

    // Litter
    JsonList<LitterItem> litter;
    int nextLitterId = 1;
    float nextLitterSpawn = 18;

    // Stove and courier
    bool stirred = false;
    float cookingRemaining = 0;
    float cookingDuration = 0;
    float courierRemaining = 0;  ///< Of the round trip.
    int courierTripDuration = 0;
    int courierSchool = -1;
    bool courierDeliveryAttempted = false;  ///< Has reached the school.
    bool courierUnsafeApproved = false;

    // Staff
    JsonList<EmployeeState> employees;
    int nextEmployeeId = 1;
    int employeeWagesPaid = 0;
    int employeeCourierId = 0;  ///< Who drives the running trip; 0 for the hired courier.
    int employeeCourierSchool = -1;
    bool employeeCourierDeliverySucceeded = false;

    // Poses, in metres and degrees
    float playerX = -13;
    float playerZ = 4.6f;
    bool inVehicle = false;
    bool vehiclePoseSaved = false;
    float vehicleX = 0;
    float vehicleZ = 0;
    float vehicleHeading = 0;

    // Ingredients and food
    std::optional<MealBatch> cookingBatch;  ///< One without portions counts as none.
    JsonList<StockLot> stock;
    JsonList<SupplyParcel> supplies;
    int nextSupplyId = 1;
    JsonList<MealBatch> prepared;  ///< Cooked and not yet packed.
    JsonList<MealBatch> cargo;     ///< In the van.
    JsonList<MealBatch> courierCargo;

    JsonList<float> weekScores;       ///< Trust after each closed day of this week.
    std::optional<DayReport> report;  ///< Once the day is closed.

    /// `ruloLevel`, which is 0 in the oldest saves.
    int Level() const { return std::max(1, ruloLevel); }
    /// Every list that holds cooked food.
    auto FoodLists() { return std::array{&prepared, &packingBatches, &packed, &cargo, &courierCargo}; }
    auto FoodLists() const { return std::array{&prepared, &packingBatches, &packed, &cargo, &courierCargo}; }

    bool operator==(const GameState&) const = default;
    LUMORA_JSON_FIELDS(version, day, elapsed, environmentClockSaved, environmentHour, serviceClockSaved,
                       serviceStartHour, serviceDayLengthMinutes, fullDayClockInitialized, onboardingEnabled,
                       onboardingSkipped, onboardingCelebrationSeen, onboardingStage, onboardingMovementMetres,
                       onboardingLookDegrees, legacyEmployeePayroll, cash, development, publicTrust, students, hygiene,
                       security, securityStatsInitialized, fundingBonus, ruloLevel, levelPending, successfulDays,
                       selectedMenu, previousMenu, stoveLevel, coolerLevel, driverLevel, packingLevel,
                       studentProgressionInitialized, studentTier, dailyStudentTarget,
                       manualStudentExpansionInitialized, studentTargetPending, packagingInitialized, packingRemaining,
                       packingDuration, packed, packingBatches, delivered, deliveryIncomeInitialized,
                       deliveryIncomePaid, returned, schoolIncidents, expenses, incidents, wasted, dirtyTrays,
                       serviceQuality, scoredPortions, latePortions, serviceViralPoints, dayClosed, viralPoints,
                       operationalClosure, roadIncidents, schoolProtests, protestClock, expanded, expansionPending,
                       eventHandled, securityPlan, crimeKind, securityLoss, crimeTriggered, crimeResolved, crimeFleeing,
                       crimeReported, crimeHits, crimeDeadline, litter, nextLitterId, nextLitterSpawn, stirred,
                       cookingRemaining, cookingDuration, courierRemaining, courierTripDuration, courierSchool,
                       courierDeliveryAttempted, courierUnsafeApproved, employees, nextEmployeeId, employeeWagesPaid,
                       employeeCourierId, employeeCourierSchool, employeeCourierDeliverySucceeded, playerX, playerZ,
                       inVehicle, vehiclePoseSaved, vehicleX, vehicleZ, vehicleHeading, cookingBatch, stock, supplies,
                       nextSupplyId, prepared, cargo, courierCargo, weekScores, report)
};

std::string WriteGameState(const GameState& state, JsonStyle style = JsonStyle::Compact);

/// Throws `JsonError`. What it returns is unchecked: use it only once it has passed `ValidSave`.
GameState ReadGameState(std::string_view text);

}  // namespace lumora
