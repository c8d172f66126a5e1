#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Signal.h"
#include "rules/GameState.h"
#include "text/PlayerTextSimulation.h"
#include "text/PlayerTextWorld.h"

namespace lumora {

/// The rules of one kitchen over its saved record; plain logic with one source file per concern.
///
/// A command returns whether it succeeded and tells the player through `Notice` (and `ActionFailed` when refused).
/// While an online router is set, commands are handed to it instead and return false silently. A `...Reason` gives
/// the sentence that explains why its command is not possible now, and is empty when it is.
///
/// Times are domain seconds unless a name says otherwise. Pointers and references into the record last only until
/// the next command or time advance: keep ids.
class Simulation {
public:
    // ---- Core (Simulation.cpp, SimulationOnlineRouting.cpp) ----

    using CommandRouter = std::function<void(const OnlineSimulationCommand&)>;

    static constexpr const auto& MenuNames = PlayerText::SimulationCopy::MenuNames;
    static constexpr const auto& SchoolNames = PlayerText::WorldCopy::SchoolNames;
    static constexpr const auto& EventTitles = PlayerText::SimulationCopy::EventTitles;
    static constexpr const auto& EventDescriptions = PlayerText::SimulationCopy::EventDescriptions;
    static constexpr int MenuCount = static_cast<int>(MenuNames.size());
    static constexpr int SchoolCount = static_cast<int>(SchoolNames.size());

    /// Starts a new game, or resumes and repairs a record that passed `ValidSave`.
    explicit Simulation(std::optional<GameState> state = std::nullopt);
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    Signal<const std::string&> Notice;            ///< A message for the player.
    Signal<> ActionFailed;                        ///< Follows the notice of a refused command.
    Signal<std::int64_t, int, int> DeliveryPaid;  ///< Amount, portions and school of a paid delivery.

    const GameState& State() const { return state_; }
    /// For the few fields the controller owns: poses, `inVehicle`, the guide's celebration, the van's running cost.
    GameState& State() { return state_; }
    /// Changes whenever the record is replaced; never 0, and no two simulations share a value.
    std::uint64_t Generation() const { return generation_; }

    /// The kitchen is closed for good.
    bool OperationalClosure() const { return state_.operationalClosure || state_.viralPoints >= ViralPointLimit; }
    /// Neither the day nor the kitchen is closed.
    bool ServiceOpen() const { return !state_.dayClosed && !OperationalClosure(); }
    /// The one place that raises `Notice` and `ActionFailed`; returns `success`.
    bool Say(const std::string& message, bool success = true);
    bool RejectOperationalClosure();

    const CommandRouter& OnlineCommandRouter() const { return onlineCommandRouter_; }
    /// An empty router makes the kitchen local again.
    void SetOnlineCommandRouter(CommandRouter router);
    /// Takes over the service's record, which passed `ValidSave`. Ignored without a router.
    void ApplyAuthoritativeOnlineState(GameState state);
    /// Raises `DeliveryPaid` for a receipt of the service. Ignored without a router.
    void PresentAuthoritativeDelivery(std::int64_t amount, int portions, int school);

    /// More rupiah than any game holds: the longest game (99,999 days), paid in full every day at the largest student
    /// target (10^8 portions at Rp10.000) with the largest funding bonus, earns 1.35 × 10^17. A balance or total beyond
    /// it is not of a game, and the sums of a day on figures below it stay far inside 64 bits.
    static constexpr std::int64_t MaxMoney = 200'000'000'000'000'000;

    /// Computed amounts never go below zero.
    static std::int64_t MoneyAmount(std::int64_t amount);
    /// Stops at `MaxMoney`, so that a balance stays one that a save may hold.
    static std::int64_t AddMoney(std::int64_t balance, std::int64_t amount);

    // ---- Clock and time advance (SimulationClock.cpp) ----

    static constexpr float DayDuration = 2880;
    static constexpr float ServiceHours = 24;
    static constexpr float DefaultServiceStartHour = 7;
    static constexpr float DefaultDayLengthMinutes = 30;
    static constexpr float MinimumDayLengthMinutes = 0.25f;

    float ServiceStartHour() const;
    /// Real minutes that a day lasts at speed 1.
    float ConfiguredDayLengthMinutes() const;
    /// Real seconds that a day lasts at speed 1.
    double ServiceDurationSeconds() const;
    bool ServiceTimeElapsed() const { return state_.elapsed >= DayDuration; }
    /// 0 to under 24.
    float ClockHour() const;
    /// Minutes since the midnight before the service began; not wrapped.
    int Minute() const { return MinuteAtElapsed(state_.elapsed); }
    int MinuteAtElapsed(float elapsed) const;
    std::string ClockText() const { return FormatClockMinute(Minute()); }
    /// "07:00" for minute 420, wrapped to one day.
    static std::string FormatClockMinute(int minute);
    float RealSecondsForDomainDuration(float seconds) const;

    /// Without `resetForNewDay` a saved start hour is kept.
    void ConfigureServiceClock(float startHour, float dayLengthMinutes, bool resetForNewDay);
    void SetServiceDayLength(float minutes);
    /// Stores the clock hour for the time-of-day lighting.
    void RememberServiceClock();
    void TickRealSeconds(float deltaSeconds, int speed, bool running);
    /// Advances from event to event. Never closes the day.
    void Tick(float seconds);

    int EventIndex() const;
    bool EventAvailable() const;
    bool HandleEvent(bool prioritizeService);

    // ---- Supplies and warehouse (SimulationSupplies.cpp) ----

    static constexpr std::array IngredientPrices{1800, 1800, 4100, 1500};
    static_assert(IngredientPrices.size() == IngredientCount);
    static constexpr int SupplyParcelSize = 20;
    static constexpr int OutstandingSupplyParcelLimit = 48;
    static constexpr int SupplyVehicleParcelCapacity = 12;

    static std::int64_t Price(Ingredient item, int amount);
    static Ingredient MenuProtein(int menu) { return menu == 1 ? Ingredient::Ayam : Ingredient::Tempe; }
    /// Rice, the protein of today's menu and vegetables.
    std::array<Ingredient, 3> MenuIngredients() const;
    std::int64_t BasketPrice() const;

    static int SupplyParcelCapacityForTarget(int target);
    static int SupplyVehicleCapacityForTarget(int target);
    int SupplyParcelCapacity() const { return SupplyParcelCapacityForTarget(Target()); }
    int SupplyVehicleCapacity() const { return SupplyVehicleCapacityForTarget(Target()); }
    int ParcelCountFor(int quantity) const;
    /// Units of each ingredient that the warehouse of `state` holds.
    static int WarehouseCapacityFor(const GameState& state);
    int WarehouseCapacity() const { return WarehouseCapacityFor(state_); }
    int WarehouseTotalCapacity() const { return IngredientCount * WarehouseCapacity(); }
    int WarehouseUsed() const;
    /// Stock plus the parcels still on their way.
    int WarehouseReserved() const;
    int Stock(Ingredient item) const;
    int PendingSupply(Ingredient item) const;
    int SupplyUnits(SupplyLocation location) const;
    int SupplyParcelCount(SupplyLocation location) const;
    const SupplyParcel* FindSupply(int id) const;
    static int IngredientShelfLifeDaysAt(int coolerLevel);
    int IngredientShelfLifeDays() const { return IngredientShelfLifeDaysAt(state_.coolerLevel); }

    std::string SupplyPurchaseReason(Ingredient item, int quantity) const;
    bool CanBuySupply(Ingredient item, int quantity) const { return SupplyPurchaseReason(item, quantity).empty(); }
    std::string SupplyBasketPurchaseReason() const;
    bool CanBuySupplyBasket() const { return SupplyBasketPurchaseReason().empty(); }
    bool Buy(Ingredient item, int quantity);
    bool BuyBasket();
    bool TryLoadSupply(int id);
    bool TryUnloadSupply(int id);
    bool ReturnSupplyToCooperative(int id);

    // ---- Cooking, cleaning and packing (SimulationCooking.cpp, SimulationPackaging.cpp) ----

    static constexpr int BatchSize = 10;
    static constexpr int MealBatchRecordLimit = 170;
    static constexpr float MaximumMealQuality = 110;
    static constexpr float StirZoneStart = 0.35f;  ///< The green zone, as shares of the cooking time.
    static constexpr float StirZoneEnd = 0.75f;
    static constexpr int CleaningCost = 10000;

    static int MealBatchRecordLimitForTarget(int target);
    /// The quality points that a stove of that stored level adds to a batch.
    static int StoveQualityAt(int stoveLevel);
    int Prepared() const;
    int Unpacked() const { return Prepared(); }
    int Packing() const;
    int Packed() const;
    int Cargo() const;
    int InTransit() const;
    int KitchenPortions() const;
    /// Portions the next batch would cook: never more than the day still needs.
    int CookingBatchSize() const;
    bool CanCook() const;
    bool CanPack() const;

    bool SetMenu(int menu);
    bool Cook();
    bool Stir();
    bool Clean();
    bool Pack();
    bool Load();

    // ---- Schools and delivery (SimulationDeliverySchedule.cpp) ----

    static constexpr int DeliveryWarningMinutes = 30;
    static constexpr int DeliveryUrgentMinutes = 10;
    static constexpr int PortionPayment = 10000;

    int Target() const { return StateStudentTarget(state_); }
    int TargetPerSchool() const;
    int Served() const;
    int SchoolTarget(int school) const;
    int SchoolReceived(int school) const;
    int SchoolRemaining(int school) const;
    int SchoolInTransit(int school) const;
    static int SchoolDeadlineMinute(int school);
    int SchoolMinutesUntilDeadline(int school) const { return SchoolDeadlineMinute(school) - Minute(); }
    SchoolDeliveryStatus GetSchoolDeliveryStatus(int school) const;
    std::int64_t EarnedIncome() const;
    std::int64_t PaidDeliveryIncome() const { return state_.deliveryIncomePaid; }
    /// The income of a day served in full.
    std::int64_t DailyBase() const;

    bool Deliver(int school, bool allowUnsafeFood = false);
    bool CollectTrays(int school);

    // ---- Courier (SimulationCourierFood.cpp) ----

    static constexpr int CourierFee = 15000;  ///< Per trip of the hired courier; an employee drives for free.
    static constexpr int MinimumCourierDuration = 4;

    static int CourierDurationForLevel(int school, int driverLevel);
    static int EmployeeCourierDuration(int tier, int school);
    static int EmployeeCourierDuration(const EmployeeState& employee, int school);
    /// The length of the running trip to `school`, else of the hired courier's.
    int CourierDuration(int school) const;
    int PredictedCourierDuration(int school) const;
    float CourierArrivalRemaining() const;
    bool CourierReturning() const { return state_.courierRemaining > 0 && state_.courierDeliveryAttempted; }
    bool HasWorkingDeliveryEmployee() const { return HasWorkingEmployee(EmployeeTask::Delivery); }
    bool HasEmployeeCourier() const { return HasWorkingDeliveryEmployee(); }
    bool CourierVehicleAccessible() const { return employeeLoadingAccess_ && !state_.inVehicle; }
    /// The van's cargo while it is accessible, then the packed food.
    std::vector<MealBatch> CourierAvailableBatches() const;
    int CourierAvailablePortions() const;
    bool CourierUnsafeFood() const;

    bool Dispatch(int school, bool allowUnsafeFood = false);
    /// Throws away all cooked food, wherever it is.
    bool Recall();

    // ---- Day close and next day (SimulationServiceCommitments.cpp, SimulationNextDay.cpp) ----

    static constexpr float UnservedRatingPenalty = 35;
    static constexpr int UnservedServiceViralPoints = 250;
    static constexpr int LateServiceViralPoints = 100;
    static constexpr int ServiceViralRecovery = 50;
    static constexpr int DaysPerWeek = 7;
    static constexpr float MaximumFundingBonus = 0.35f;

    int UnservedPortions() const;
    int LatePortions() const;
    int ServiceViralPoints() const;
    /// What closing the day now would add.
    int PendingServiceViralPoints() const;
    static int ServiceComplaintPoints(int target, int unserved, int late);
    static float ServiceRatingPenalty(int target, int unserved);
    /// The funding bonus that a week's average trust earns, 0 to 0.35.
    static float BonusFor(float trust);
    /// A funding bonus in whole percent.
    static int BonusPercent(float fundingBonus);
    /// What `income` adds to the upgrade funds, in whole percent and rounded down.
    static std::int64_t DevelopmentBonus(std::int64_t income, float fundingBonus);

    /// Settles the day once; later calls return the same report.
    const DayReport& CloseDay();
    bool NextDay();

    // ---- Guide (SimulationOnboarding.cpp) ----

    static constexpr int OnboardingStepCount = 10;
    static constexpr float OnboardingMovementRequired = 2;  ///< Metres.
    static constexpr float OnboardingLookRequired = 30;     ///< Degrees.

    bool OnboardingActive() const;
    bool OnboardingCompleted() const;
    bool FreezeOnboardingServiceClock() const { return OnboardingActive(); }
    OnboardingStage CurrentOnboardingStage() const { return state_.onboardingStage; }
    /// The step to point at; once cooking was reached it may lie behind the stored stage.
    OnboardingStage CurrentOnboardingGuidanceStage() const;

    bool EnableOnboarding();
    bool SkipOnboarding();
    /// These three return whether the stage rose.
    bool RecordOnboardingMovement(float metres, float lookDegrees);
    bool RecordOnboardingSupplyPickup(int parcelId);
    bool UpdateOnboarding();

    // ---- Equipment (SimulationEquipment.cpp) ----

    static constexpr float BaseCookingDuration = 8;
    static constexpr float BasePackingDuration = 4;
    static constexpr int MaxEquipmentLevel = std::numeric_limits<int>::max() - 1;
    static constexpr int EquipmentBatchLimit = 100'000'000;

    /// The displayed level: the stored one plus 1.
    int EquipmentLevel(Upgrade upgrade) const { return StoredEquipmentLevel(upgrade) + 1; }
    bool HasUpgrade(Upgrade upgrade) const { return StoredEquipmentLevel(upgrade) > 0; }
    static int EquipmentCapacityAtLevel(Upgrade upgrade, int displayedLevel);
    int EquipmentCapacity(Upgrade upgrade) const { return EquipmentCapacityAtLevel(upgrade, EquipmentLevel(upgrade)); }
    int PackingBatchSize() const { return EquipmentCapacity(Upgrade::Pengemasan); }
    int VehicleCapacity() const { return EquipmentCapacity(Upgrade::Kurir); }
    int KitchenStudentCapacity() const;
    static float EquipmentCookingDuration(int storedLevel);
    static float EquipmentPackingDuration(int storedLevel);
    float CookingDuration() const { return EquipmentCookingDuration(state_.stoveLevel); }
    float PackingDuration() const { return EquipmentPackingDuration(state_.packingLevel); }
    std::int64_t UpgradeCost(Upgrade upgrade) const;
    bool CanBuyUpgrade(Upgrade upgrade) const;
    bool BuyUpgrade(Upgrade upgrade);

    // ---- Region and student target (SimulationKitchenProgression.cpp) ----

    static constexpr int MaxStudentTarget = 100'000'000;

    int ActiveSchools() const { return state_.Level() + 1; }
    bool SchoolUnlocked(int school) const;
    /// Metres.
    int DeliveryRange() const;
    int RequiredDays() const { return 2 * state_.ruloLevel; }
    int RequiredTrust() const { return 5 * state_.ruloLevel + 60; }
    std::int64_t LevelCost() const { return std::int64_t{250'000} * state_.ruloLevel; }
    bool CanUpgradeRegion() const;
    bool UpgradeRegion();

    /// 10, 20, 50, 100, 200, 500 and so on.
    static int StudentTargetForTier(int tier);
    static int StudentTierForTarget(int target);
    /// The day's target, also of a record from before the tiers.
    static int StateStudentTarget(const GameState& state);
    static int TargetForSchool(const GameState& state, int school);
    static int StudentMilestoneAfter(int target) { return StudentTargetForTier(StudentTierForTarget(target) + 1); }
    int NextStudentMilestone() const { return StudentMilestoneAfter(Target()); }
    int NextStudentTarget() const;
    bool StudentExpansionPending() const;
    bool StudentStageCompleted() const;
    std::string StudentExpansionReason() const;
    bool CanRequestStudentExpansion() const { return StudentExpansionReason().empty(); }
    bool RequestStudentExpansion();
    bool Expand() { return RequestStudentExpansion(); }
    bool CancelStudentExpansion();

    // ---- Roster and wages (SimulationEmployees.cpp) ----

    static constexpr int EmployeeProfessionCount = 6;
    static constexpr int LegacyEmployeeProfessionCount = 5;
    static constexpr int EmployeeMaximumLevel = 5;
    static constexpr int MaximumEmployeeDailyWage = 48000;
    static constexpr int EmployeeRecruitmentCost = 20000;
    static constexpr int LastEmployeeId = std::numeric_limits<int>::max() - 1;

    /// In hiring order.
    const std::vector<EmployeeState>& Employees() const { return state_.employees; }
    const EmployeeState* Employee(int id) const;
    static int EmployeeCapacityFor(const GameState& state) { return state.Level() + 2; }
    int EmployeeCapacity() const { return EmployeeCapacityFor(state_); }
    /// On duty and not waiting for wages.
    static bool EmployeeCanWork(const EmployeeState& employee) { return employee.active && employee.wageDebt == 0; }
    bool HasEmployeeSecurity() const { return HasWorkingEmployee(EmployeeTask::Security); }
    static std::string EmployeeTaskLabel(EmployeeTask task);
    /// Rupiah per full day.
    static int EmployeeWage(EmployeeTask task, int tier = 1);
    static int EmployeeWage(const EmployeeState& employee);
    /// Earned and not yet billed, in whole rupiah.
    static int AccruedEmployeeWage(const EmployeeState& employee);
    int DailyEmployeeWages() const;
    int EmployeeWageDebt() const;
    int EmployeeAccruedWages() const;

    std::string EmployeeHireReason(EmployeeTask task) const;
    bool HireEmployee(EmployeeTask task);
    bool AssignEmployee(int id, EmployeeTask task);
    bool SetEmployeeActive(int id, bool active);
    bool FireEmployee(int id);
    /// An id below 0 pays everyone.
    bool PayEmployeeWages(int id = -1);

    // ---- Employees at work (SimulationEmployeeJobs.cpp, SimulationEmployeeStatus.cpp) ----

    static constexpr float EmployeePollSeconds = 1;
    static constexpr float EmployeeTimeTolerance = 0.0001f;
    static constexpr float EmployeeSecurityPatrolSeconds = 20;
    static constexpr float EmployeeSecurityResponseSeconds = 2;

    /// What only the world knows; the controller sets these in every running frame, and none of them is saved.
    bool EmployeeWarehouseAccess() const { return employeeWarehouseAccess_; }
    void SetEmployeeWarehouseAccess(bool clear) { employeeWarehouseAccess_ = clear; }
    bool EmployeeLoadingAccess() const { return employeeLoadingAccess_; }
    void SetEmployeeLoadingAccess(bool clear) { employeeLoadingAccess_ = clear; }
    /// The parcel the player carries, -1 for none.
    int EmployeeExcludedSupplyId() const { return employeeExcludedSupplyId_; }
    void SetEmployeeExcludedSupplyId(int id) { employeeExcludedSupplyId_ = id; }
    /// The guards who are at their post; clear and refill it.
    std::vector<int>& EmployeeSecurityAccessIds() { return employeeSecurityAccessIds_; }
    const std::vector<int>& EmployeeSecurityAccessIds() const { return employeeSecurityAccessIds_; }

    static EmployeeTask EmployeeJobRole(EmployeeJob job);
    static float EmployeeDurationMultiplier(int tier);
    static float EmployeeDurationMultiplier(const EmployeeState& employee);
    static float EmployeeSecurityPatrolGain(int tier);
    bool EmployeeCookInProgress() const;
    std::string EmployeeStatus(const EmployeeState& employee) const;
    std::string EmployeeStatus(const EmployeeState* employee) const;
    /// The status without composing anything; null where it names a debt or a school.
    const char* FixedEmployeeStatus(const EmployeeState& employee) const;

    // ---- Training (SimulationEmployeeProgression.cpp) ----

    static int EmployeeRoleLevel(const EmployeeState& employee, EmployeeTask role);
    static int EmployeeRoleJobs(const EmployeeState& employee, EmployeeTask role);
    static int EmployeeSkillLevel(const EmployeeState& employee) { return EmployeeRoleLevel(employee, employee.task); }
    static int EmployeeRequiredRoleJobs(EmployeeTask role, int tier);
    static int EmployeeTrainingCost(EmployeeTask role, int nextTier);
    static std::string EmployeeTierName(EmployeeTask role, int tier);
    static std::string EmployeeTierBenefits(EmployeeTask role, int tier);
    /// The checklist for a level of the current role; empty outside 2 to 5.
    std::vector<EmployeeUpgradeRequirement> EmployeeUpgradeRequirements(const EmployeeState& employee,
                                                                        int targetTier) const;
    std::vector<EmployeeUpgradeRequirement> EmployeeUpgradeRequirements(const EmployeeState& employee) const;
    std::string EmployeeUpgradeReason(int id) const;

    /// Refused when the role or level that the screen showed is out of date.
    bool UpgradeEmployee(int id, EmployeeTask expectedRole, int expectedTargetTier);
    bool UpgradeEmployee(int id, int expectedTargetTier);
    bool UpgradeEmployee(int id);

    // ---- Litter, intruders and protection (SimulationEnvironment.cpp, SimulationSecurity.cpp) ----

    static constexpr int LitterLimit = 18;
    static constexpr int LitterKindCount = 4;
    static constexpr float LitterPenalty = 4;
    static constexpr int ThiefCrimeKind = 1;
    static constexpr int GangCrimeKind = 2;
    static constexpr float LatestCrimeDeadline = 3060;

    float Cleanliness() const;
    float SecurityScore() const;
    bool CrimeActive() const { return state_.crimeTriggered && !state_.crimeResolved; }
    static int IntruderHitsRequiredFor(int crimeKind) { return crimeKind == ThiefCrimeKind ? 2 : 3; }
    int IntruderHitsRequired() const { return IntruderHitsRequiredFor(state_.crimeKind); }
    /// 0 (fine) to 3.
    static int DangerLevelFor(float score);
    int DangerLevel() const;
    static std::string LitterName(int kind);

    bool CleanLitter(int id);
    bool StrikeIntruder();
    bool CompleteIntruderEscape();
    bool ReportCrime();
    /// Plan 1 hires a guard, 2 the police, 3 the army.
    bool HireSecurity(int plan);

    // ---- Freshness, illness and protests (SimulationFoodSafety.cpp) ----

    static constexpr float MealShelfLifeSeconds = 240;
    static constexpr float CooledMealShelfLifeSeconds = 480;
    static constexpr float UnsafeFoodRisk = 65;  ///< From here on a delivery needs the player's approval.
    static constexpr float ProtestGraceSeconds = 45;
    static constexpr float ProtestEscalationInterval = 30;
    static constexpr int ProtestEscalationPoints = 40;
    static constexpr float FoodIllnessRatingPenalty = 35;

    static float MealShelfLifeAt(int coolerLevel);
    float MealShelfLife() const { return MealShelfLifeAt(state_.coolerLevel); }
    /// Risk points per second.
    float MealRiskGrowth() const;
    float BatchExpiry(const MealBatch& batch) const;
    /// Negative once spoiled.
    float BatchFreshSeconds(const MealBatch& batch) const { return BatchExpiry(batch) - state_.elapsed; }
    bool BatchSpoiled(const MealBatch& batch) const;
    float BatchRisk(const MealBatch& batch) const;
    bool HasUnsafeFood(std::span<const MealBatch> batches) const;
    float CurrentRisk() const;
    /// -1 when there is no food.
    float NextMealExpirySeconds(std::span<const MealBatch> batches) const;
    int PreparedSpoiledPortions() const { return SpoiledPortionsIn(state_.prepared); }
    int PackingSpoiledPortions() const { return SpoiledPortionsIn(state_.packingBatches); }
    int PackedSpoiledPortions() const { return SpoiledPortionsIn(state_.packed); }
    int CargoSpoiledPortions() const { return SpoiledPortionsIn(state_.cargo); }
    int CourierSpoiledPortions() const { return SpoiledPortionsIn(state_.courierCargo); }
    int SpoiledPortions() const;

    /// Copies of the unsettled protests; per frame, walk `State().schoolProtests` instead.
    std::vector<SchoolProtest> ActiveProtests() const;
    int PendingProtests() const;
    int FoodProtests() const { return static_cast<int>(state_.schoolProtests.size()); }
    int PoisonedStudents() const;
    int DailyPoisonedStudents() const;
    float ProtestClock() const { return state_.protestClock; }
    const SchoolProtest* FindProtest(int id) const;
    float ProtestSecondsRemaining(int id) const;
    int ProtestPointReduction(int id) const;
    static std::int64_t ProtestPointsFor(int victims) { return 100 + std::int64_t{15} * victims; }
    static std::int64_t ProtestCostFor(int victims) { return 100'000 + std::int64_t{10'000} * victims; }
    bool CanSettleProtest(int id) const;
    bool SettleProtest(int id);

    // ---- Viral points and road incidents (SimulationViral.cpp) ----

    static constexpr int ViralPointLimit = 1000;
    static constexpr float RoadCollisionMinimumSpeed = 2;  ///< Metres per second.
    static constexpr float RoadCollisionMaximumRecordedSpeed = 60;
    static constexpr int RoadSettlementCost = 150'000;

    int ViralPoints() const;
    /// 0 (safe) to 4 (closed).
    static int ViralLevelFor(int points);
    int ViralLevel() const;
    static int PointsForRoadCollision(float speedMetresPerSecond);
    int RoadIncidents() const { return static_cast<int>(state_.roadIncidents.size()); }
    int SettledRoadIncidents() const;
    int PendingRoadIncidents() const { return RoadIncidents() - SettledRoadIncidents(); }
    /// The oldest open incident.
    const RoadIncident* NextRoadSettlement() const;
    std::int64_t NextSettlementCost() const;
    int NextSettlementPointReduction() const;
    bool CanSettleRoadIncident() const;

    bool ReportPedestrianCollision(int pedestrianId, float speed);
    bool ReportPedestrianCollision(float speed) { return ReportPedestrianCollision(0, speed); }
    bool SettleRoadIncident();

    // ---- The van's running cost (SimulationDriving.cpp) ----

    static constexpr float ChargedDistance = 50;  ///< Metres driven for each charge.
    static constexpr int VanRunningCost = 1500;   ///< Rupiah for each of those.

    /// Takes the running cost of `metres` driven from the cash into the expenses, for as many whole stretches as the
    /// cash covers, without a word, and gives the metres still to be charged. An online kitchen is charged nothing.
    float ChargeDrivenDistance(float metres);

private:
    struct ServiceCommitmentOutcome {
        int viralChange = 0;
        float ratingPenalty = 0;
    };

    static constexpr float NoEvent = std::numeric_limits<float>::max();

    // Core
    void ReplaceState(GameState state);
    void MigratePayroll(bool resumed);
    void ResetEmployeeAccess();
    bool RouteOnline(const OnlineSimulationCommand& command);
    /// Routes the command or refuses it for a kitchen closed for good; true when the command ends there.
    bool Intercepted(const OnlineSimulationCommand& command);
    bool Refuse(const std::string& reason) { return Say(reason, false); }
    /// Why no work can be done now; null while the service is open.
    const char* ClosedReason() const;
    void Spend(std::int64_t amount);

    // Time advance
    float NextEventSeconds() const;
    void AdvanceTime(float seconds);
    bool CompleteTimedActivities();
    void NormalizeAfterClosure();

    // Supplies
    /// Why there is no room for `quantity` more units of each of `items`, given that each fits by itself.
    const char* SupplySpaceReason(int items, int quantity) const;
    bool FitsWarehouse(Ingredient item, int quantity) const;
    void CommitPurchase(std::span<const Ingredient> items, int quantity, std::int64_t price);
    void DiscardSpoiledSupplies(int newDay);

    // Cooking and packing
    void InitializePackaging(bool resumed);
    int StovePortions() const;
    /// Cooked today and not thrown away, wherever it is now.
    std::int64_t ProducedPortions() const;
    float ConsumeStock(Ingredient item, int units);
    int MovePortions(std::vector<MealBatch>& from, std::vector<MealBatch>& to, int portions) const;
    bool FinishCooking();
    bool FinishPacking();

    // Delivery
    void InitializeDeliveryIncome();
    bool DeliverBatches(int school, std::vector<MealBatch>& batches, bool allowUnsafeFood);
    int CountVictims(const MealBatch& batch, int school, int portionsBefore) const;
    void ScorePortions(const MealBatch& batch, int minutesLate);
    std::int64_t CreditDeliveryIncome();

    // Courier
    const EmployeeState* AvailableDeliveryEmployee() const;
    bool PrioritizeEmployeeCourier() const;
    std::string DispatchReason(int school, bool allowUnsafeFood, bool byEmployee) const;
    bool ProcessCourierTrip();
    void EndCourierTrip();
    void ReleaseEmployeeCourier();

    // Day close
    ServiceCommitmentOutcome ApplyServiceCommitment();
    float DayScore(float satisfaction, std::int64_t leftPortions) const;
    float ReviewWeek();
    void PayRunningCosts();
    bool FlawlessService() const;
    const char* ExplainDay(std::int64_t leftPortions) const;
    DayReport ReportDay(std::int64_t leftPortions) const;

    // Guide
    OnboardingStage ReachedOnboardingStage() const;
    std::optional<OnboardingStage> FoodOnboardingStage() const;
    bool RaiseOnboardingStage(OnboardingStage stage);

    // Equipment and progression
    int StoredEquipmentLevel(Upgrade upgrade) const;
    static int GameState::*EquipmentField(Upgrade upgrade);
    bool UpgradeOnOffer(Upgrade upgrade) const;
    void InitializeKitchenProgression(bool resumed);
    std::string RegionUpgradeReason() const;
    void SetPendingStudentTarget(int target);

    // Roster and wages
    void InitializeEmployees();
    static void InitializeEmployeeProgression(EmployeeState& employee, bool migrateLegacy);
    bool HasWorkingEmployee(EmployeeTask role) const;
    /// The employee that a command acts on; null after the command was routed or refused.
    EmployeeState* EmployeeForCommand(const OnlineSimulationCommand& command);
    static void BillEmployeeAccruedSalary(EmployeeState& employee);
    int PayEmployee(EmployeeState& employee);
    void SettleEmployeePayroll();
    void AdvanceEmployees(float seconds, double paidSeconds);

    // Employees at work
    template <class Action>
    bool QuietEmployeeAction(Action action);
    static void StartEmployeeJob(EmployeeState& employee, EmployeeJob job, float duration, int target = -1);
    static void ResetEmployeeJob(EmployeeState& employee);
    static void InterruptEmployeeJob(EmployeeState& employee);
    static void FinishEmployeeJob(EmployeeState& employee, bool completed);
    static void RecordEmployeeJob(EmployeeState& employee, EmployeeTask role);
    void CancelEmployeePacking();
    bool ProcessEmployeeActivities();
    bool ReturnEmployeeCourier();
    bool EndOutdatedJob(EmployeeState& employee);
    bool ProcessEmployee(EmployeeState& employee);
    /// Domain seconds until a cook should stir; `NoEvent` once it is done or too late.
    float SecondsUntilStir() const;
    bool CompleteEmployeeJob(const EmployeeState& employee);
    bool StartAvailableEmployeeJob(EmployeeState& employee);
    bool StartCookingJob(EmployeeState& employee);
    bool StartCleaningJob(EmployeeState& employee);
    bool StartWarehouseJob(EmployeeState& employee);
    bool StartLoadingJob(EmployeeState& employee);
    bool StartDeliveryJob();
    bool StartSecurityJob(EmployeeState& employee);
    /// Somebody holds `job`, on `target` if one is given.
    bool JobTaken(EmployeeJob job, std::optional<int> target = std::nullopt) const;
    bool NeedsSanitizing() const;
    bool StaffCanUnload(const SupplyParcel& parcel) const;
    bool StaffCanLoad() const;
    float NextEmployeeEventSeconds() const;
    const char* IdleStatus(EmployeeTask role) const;
    bool EmployeeBusy(const EmployeeState& employee) const;

    // Litter and intruders
    void InitializeEnvironment();
    void TickEnvironment(float before);
    void AdvanceEnvironment(float seconds);
    void SpawnLitter(float at);
    /// An intruder is in the kitchen and not yet fleeing.
    bool IntruderThreatens() const { return CrimeActive() && !state_.crimeFleeing; }
    /// When today's intruder arrives or gets away with the money; `NoEvent` once neither can happen.
    float NextIntruderEventAt() const;
    float NextEmployeeSecurityEventSeconds() const;
    void TriggerIntruder(float at);
    void ExtendCrimeDeadline(float seconds);
    void EndIntrusion();
    void ResolveCrimeLoss();

    // Food safety and viral points
    void InitializeFoodSafety();
    int SpoiledPortionsIn(std::span<const MealBatch> batches) const;
    /// Risk points that the state of the kitchen adds to food; negative in a clean one.
    float KitchenRisk() const;
    const SchoolProtest* FindOpenProtest(int id) const;
    void RecordFoodIllness(int school, int victims);
    void AdvanceProtestClock(float seconds);
    float NextProtestEventSeconds() const;
    bool ProcessDueProtests();
    int AddViralPoints(int points);
    /// Says `message`, or the closure notice when the points just added closed the kitchen.
    bool SayViralNews(const std::string& message);

    GameState state_;
    std::uint64_t generation_ = 0;
    CommandRouter onlineCommandRouter_;
    bool employeeWarehouseAccess_ = false;
    bool employeeLoadingAccess_ = false;
    int employeeExcludedSupplyId_ = -1;
    std::vector<int> employeeSecurityAccessIds_;
    bool employeeActionQuiet_ = false;
    bool onboardingFreshGame_ = false;
    double protestClockRemainder_ = 0;  ///< What the float clock was too coarse to take so far.
};

}  // namespace lumora
