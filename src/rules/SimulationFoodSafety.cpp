/*
 * Ages cooked food into risk and spoilage, and turns illness into school protests that escalate
 * until they are paid off. Risk and expiry of a batch are worked out on demand from
 * state_.elapsed. RecordFoodIllness opens a protest, AdvanceProtestClock moves the clock that its
 * times are measured on, ProcessDueProtests escalates what is due, and SettleProtest closes it.
 * Settled protests stay in the list, because the victim totals are summed from it.
 */
#include "rules/RecordTools.h"
#include "rules/Simulation.h"
#include "text/PlayerTextHazards.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::FoodSafetyCopy;

constexpr float SafeSecondsAfterCooking = 150;
constexpr float UncooledRiskGrowth = 0.11f;
constexpr float RiskSlowdownPerCoolerLevel = 1.45f;
constexpr float SafeCleanliness = 75;
constexpr float RiskPerDirtPoint = 1.4f;
constexpr float TrustLostToIllness = 12;

}  // namespace

// ---- Freshness ----

// Older saves did not store when a batch spoils.
void Simulation::InitializeFoodSafety() {
    // A positive expiry is kept as it is. The others become cookedAt plus MealShelfLife, and stay
    // there if the shelf life changes later.
    for (auto* food : state_.FoodLists()) {
        for (MealBatch& batch : *food) batch.expiresAt = BatchExpiry(batch);
    }
}

float Simulation::MealShelfLifeAt(int coolerLevel) {
    // Level 1 gives the cooled shelf life, each further level adds the same gain again, and
    // DayDuration is the ceiling.
    constexpr float GainPerLevel = CooledMealShelfLifeSeconds - MealShelfLifeSeconds;
    return std::min(DayDuration, MealShelfLifeSeconds + GainPerLevel * std::max(0, coolerLevel));
}

float Simulation::MealRiskGrowth() const {
    // Growth per second is 0.11 without a cooler, about 0.045 at level 1 and 0.028 at level 2, so
    // later levels bring less.
    return UncooledRiskGrowth / (1 + RiskSlowdownPerCoolerLevel * std::max(0, state_.coolerLevel));
}

float Simulation::BatchExpiry(const MealBatch& batch) const {
    return batch.expiresAt > 0 ? batch.expiresAt : batch.cookedAt + MealShelfLife();
}

bool Simulation::BatchSpoiled(const MealBatch& batch) const {
    return batch.quantity > 0 && state_.elapsed >= BatchExpiry(batch);
}

float Simulation::BatchRisk(const MealBatch& batch) const {
    if (BatchSpoiled(batch)) return MaxScore;
    // Risk starts to climb 150 seconds after cooking. Uncooled food cooked at 100 with a risk of
    // 10 has been stale for 100 seconds at 350, and comes to 21 if it has not spoiled.
    const float staleSeconds = std::max(0.f, state_.elapsed - batch.cookedAt - SafeSecondsAfterCooking);
    return ClampScore(batch.risk + staleSeconds * MealRiskGrowth());
}

bool Simulation::HasUnsafeFood(std::span<const MealBatch> batches) const {
    return std::ranges::any_of(batches, [this](const MealBatch& batch) { return BatchRisk(batch) >= UnsafeFoodRisk; });
}

float Simulation::KitchenRisk() const {
    // Negative above a cleanliness of 75, which is why CurrentRisk clamps it: 50 gives 35, 90
    // gives -21.
    return (SafeCleanliness - Cleanliness()) * RiskPerDirtPoint;
}

float Simulation::CurrentRisk() const {
    // Stays empty while no batch is recorded, and only then does the dirt in the kitchen decide
    // the risk.
    std::optional<float> highest;
    for (const auto* food : state_.FoodLists()) {
        for (const MealBatch& batch : *food) highest = std::max(highest.value_or(0), BatchRisk(batch));
    }
    // A kitchen at its dirtiest would come to 105; a risk is a score like any other.
    return highest.value_or(ClampScore(KitchenRisk()));
}

float Simulation::NextMealExpirySeconds(std::span<const MealBatch> batches) const {
    std::optional<float> soonest;
    for (const MealBatch& batch : batches) {
        if (batch.quantity > 0) soonest = std::min(soonest.value_or(NoEvent), BatchFreshSeconds(batch));
    }
    // Batches without portions are passed over, and -1 tells the caller that nothing is left to
    // expire.
    return soonest.value_or(-1);
}

int Simulation::SpoiledPortionsIn(std::span<const MealBatch> batches) const {
    return Saturate<int>(
        Sum(batches, [this](const MealBatch& batch) { return BatchSpoiled(batch) ? batch.quantity : 0; }));
}

int Simulation::SpoiledPortions() const {
    return Saturate<int>(Sum(state_.FoodLists(), [this](const auto* food) { return SpoiledPortionsIn(*food); }));
}

// ---- Illness and protests ----

std::vector<SchoolProtest> Simulation::ActiveProtests() const {
    std::vector<SchoolProtest> open;
    std::ranges::remove_copy_if(state_.schoolProtests, std::back_inserter(open), &SchoolProtest::settled);
    return open;
}

int Simulation::PendingProtests() const {
    return static_cast<int>(std::ranges::count(state_.schoolProtests, false, &SchoolProtest::settled));
}

int Simulation::PoisonedStudents() const {
    return Saturate<int>(Sum(state_.schoolProtests, &SchoolProtest::victims));
}

int Simulation::DailyPoisonedStudents() const {
    return VictimsOnDay(state_.schoolProtests, state_.day);
}

const SchoolProtest* Simulation::FindProtest(int id) const {
    return FindById(state_.schoolProtests, id);
}

const SchoolProtest* Simulation::FindOpenProtest(int id) const {
    const SchoolProtest* protest = FindProtest(id);
    return protest && !protest->settled ? protest : nullptr;
}

float Simulation::ProtestSecondsRemaining(int id) const {
    const SchoolProtest* protest = FindOpenProtest(id);
    return protest ? std::max(0.f, protest->nextEscalationAt - state_.protestClock) : 0;
}

int Simulation::ProtestPointReduction(int id) const {
    const SchoolProtest* protest = FindOpenProtest(id);
    // The cap keeps a settlement from removing more than the current total: a protest that brought
    // 20 and then 15 points takes off 30 if only 30 are left.
    return protest ? std::min(ViralPoints(), protest->initialViralPoints + protest->escalatedViralPoints) : 0;
}

// The school must be a valid index, since it goes straight into schoolIncidents and SchoolNames.
// Points, interval and cost are stored with the protest, so later escalation and settlement use
// the figures of this moment.
void Simulation::RecordFoodIllness(int school, int victims) {
    if (victims <= 0) return;
    const int points = Saturate<int>(ProtestPointsFor(victims));
    const float deadline = state_.protestClock + ProtestGraceSeconds;
    state_.schoolProtests.push_back({
        .id = FoodProtests() + 1,
        .school = school,
        .day = state_.day,
        .victims = victims,
        .startedAt = state_.protestClock,
        .deadlineAt = deadline,
        .nextEscalationAt = deadline,
        .escalationInterval = ProtestEscalationInterval,
        .initialViralPoints = points,
        .escalationPoints = ProtestEscalationPoints,
        .settlementCost = ProtestCostFor(victims),
    });
    AddCount(state_.incidents, 1);
    AddCount(state_.schoolIncidents[school], 1);
    // Service quality falls with the number of victims, while trust drops by the same 12 for any
    // illness.
    state_.serviceQuality = std::max(0.f, state_.serviceQuality - FoodIllnessRatingPenalty * victims);
    AddScore(state_.publicTrust, -TrustLostToIllness);
    SayViralNews(Copy::Poisoning(SchoolNames[school], victims, AddViralPoints(points)));
}

// After some months the float clock is coarser than a frame, and would stand still if what it rounds off were lost.
void Simulation::AdvanceProtestClock(float seconds) {
    // At 524,288 seconds neighbouring floats are 1/16 second apart, so a frame of 1/60 second
    // rounds to nothing. The remainder keeps it, and with the second frame the sum passes half a
    // step, the clock moves on, and the remainder turns negative to make up for it.
    const double exact = state_.protestClock + (protestClockRemainder_ + seconds);
    state_.protestClock = static_cast<float>(exact);
    protestClockRemainder_ = exact - state_.protestClock;
}

float Simulation::NextProtestEventSeconds() const {
    float next = NoEvent;
    for (const SchoolProtest& protest : state_.schoolProtests) {
        // An overdue protest makes this negative, which the return turns into 0, meaning due now.
        // Without open protests the result is NoEvent.
        if (!protest.settled) next = std::min(next, protest.nextEscalationAt - state_.protestClock);
    }
    return std::max(0.f, next);
}

bool Simulation::ProcessDueProtests() {
    int escalations = 0;
    int points = 0;
    for (SchoolProtest& protest : state_.schoolProtests) {
        // Closure is asked about for each protest in turn, so once it holds, the rest of the list
        // is left as it is. A protest escalates once per call at most, even if several intervals
        // have passed.
        if (protest.settled || protest.nextEscalationAt > state_.protestClock || OperationalClosure()) continue;
        ++protest.escalationCount;
        protest.escalatedViralPoints += protest.escalationPoints;
        // Counted from the deadline and not from now, so a late call does not shift the schedule:
        // a deadline of 600 with an interval of 300 leads to 900, then 1,200.
        protest.nextEscalationAt = protest.deadlineAt + protest.escalationInterval * protest.escalationCount;
        points += AddViralPoints(protest.escalationPoints);
        ++escalations;
    }
    return escalations > 0 && SayViralNews(Copy::Escalated(escalations, points, ViralPoints()));
}

bool Simulation::CanSettleProtest(int id) const {
    const SchoolProtest* protest = FindOpenProtest(id);
    return protest && ServiceOpen() && state_.cash >= protest->settlementCost;
}

bool Simulation::SettleProtest(int id) {
    if (Intercepted({.action = "settleProtest", .entityId = id})) return false;
    if (state_.dayClosed) return Refuse(Copy::ProtestNextDay);
    SchoolProtest* protest = FindById(state_.schoolProtests, id);
    if (!protest || protest->settled) return Refuse(Copy::ProtestGone);
    if (state_.cash < protest->settlementCost) return Refuse(Copy::MoneyShort(protest->settlementCost));

    // Worked out before the protest is marked settled, because ProtestPointReduction returns 0 for
    // one that is no longer open.
    const int points = ProtestPointReduction(id);
    protest->settled = true;
    protest->settledDay = state_.day;
    protest->settledAt = state_.protestClock;
    Spend(protest->settlementCost);
    state_.viralPoints -= points;
    return Say(Copy::Settled(points, ViralPoints()));
}

}  // namespace lumora
