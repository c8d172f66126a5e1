/*
 * Tracks what each school needs and has received, and settles a delivery in money, scores and
 * illness. DeliverBatches is the common path for the player's Deliver and the courier's arrival:
 * it moves portions out of the given list, rates each batch, and then updates the counts that
 * income and satisfaction are computed from. CollectTrays later turns delivered portions into
 * dirty trays.
 */
#include "rules/RecordTools.h"
#include "rules/Simulation.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::SimulationCopy;

constexpr int FirstSchoolDeadline = 10 * 60 + 30;
constexpr int OtherSchoolsDeadline = 11 * 60;

constexpr float ScoreLostPerMinuteLate = 0.35f;
constexpr float ScoreLostToRepeatedMenu = 5;
constexpr float ScoreLostPerRiskPoint = 0.3f;
constexpr float DelightedStudents = 80;

constexpr float HarmlessRisk = 30;  ///< Food below it makes nobody ill.
constexpr float IllnessPercentPerRiskPoint = 0.45f;
constexpr double RiskPointsPerVictim = 250;

}  // namespace

int Simulation::TargetPerSchool() const {
    // Rounded up so that the schools together cover the target: 100 portions for 3 schools make 34
    // each.
    return DivideRoundingUp(Target(), ActiveSchools());
}

int Simulation::Served() const {
    return Saturate<int>(Sum(state_.delivered));
}

int Simulation::SchoolTarget(int school) const {
    return SchoolUnlocked(school) ? TargetForSchool(state_, school) : 0;
}

int Simulation::SchoolReceived(int school) const {
    // Capped at the school's target, which keeps SchoolRemaining from going below zero.
    return SchoolUnlocked(school) ? Clamp(state_.delivered[school], 0, SchoolTarget(school)) : 0;
}

int Simulation::SchoolRemaining(int school) const {
    return SchoolTarget(school) - SchoolReceived(school);
}

int Simulation::SchoolInTransit(int school) const {
    // Once the courier has tried to deliver, the food on board no longer counts as coming.
    const bool outbound = state_.courierRemaining > 0 && !state_.courierDeliveryAttempted;
    return outbound && state_.courierSchool == school && SchoolUnlocked(school) ? InTransit() : 0;
}

int Simulation::SchoolDeadlineMinute(int school) {
    return school == 0 ? FirstSchoolDeadline : OtherSchoolsDeadline;
}

SchoolDeliveryStatus Simulation::GetSchoolDeliveryStatus(int school) const {
    if (!SchoolUnlocked(school)) return SchoolDeliveryStatus::Locked;
    if (SchoolRemaining(school) == 0) return SchoolDeliveryStatus::Complete;
    const int minutes = SchoolMinutesUntilDeadline(school);
    // The deadline minute itself is still urgent; a school is overdue from one minute after it.
    if (minutes < 0) return SchoolDeliveryStatus::Overdue;
    if (minutes <= DeliveryUrgentMinutes) return SchoolDeliveryStatus::Urgent;
    return minutes <= DeliveryWarningMinutes ? SchoolDeliveryStatus::DueSoon : SchoolDeliveryStatus::Waiting;
}

std::int64_t Simulation::EarnedIncome() const {
    // Portions beyond the day's target earn nothing.
    return MoneyAmount(std::int64_t{PortionPayment} * std::min(Target(), Served()));
}

std::int64_t Simulation::DailyBase() const {
    return MoneyAmount(std::int64_t{PortionPayment} * Target());
}

// Older versions paid the whole income when the day closed.
void Simulation::InitializeDeliveryIncome() {
    if (!state_.deliveryIncomeInitialized) {
        state_.deliveryIncomeInitialized = true;
        // A closed day counts as fully paid, so its income is not credited again. An open day
        // starts at 0 and gets everything earned so far from the call below.
        state_.deliveryIncomePaid = state_.dayClosed ? EarnedIncome() : 0;
    }
    if (!state_.dayClosed) CreditDeliveryIncome();
}

// Returns what the cash grew by.
std::int64_t Simulation::CreditDeliveryIncome() {
    // After 100 portions served and 60 paid for, the pay for 40 is owed. A repeated call finds
    // nothing owed.
    const std::int64_t owed = EarnedIncome() - state_.deliveryIncomePaid;
    if (owed <= 0) return 0;
    const std::int64_t before = state_.cash;
    state_.cash = AddMoney(before, owed);
    state_.deliveryIncomePaid += owed;
    return state_.cash - before;
}

bool Simulation::Deliver(int school, bool allowUnsafeFood) {
    if (Intercepted({.action = "deliver", .schoolIndex = school, .flag = allowUnsafeFood})) return false;
    if (state_.dayClosed || !SchoolUnlocked(school)) return false;
    return DeliverBatches(school, state_.cargo, allowUnsafeFood);
}

bool Simulation::DeliverBatches(int school, std::vector<MealBatch>& batches, bool allowUnsafeFood) {
    if (!SchoolUnlocked(school)) return Refuse(Copy::SchoolLocked);
    const int needed = SchoolRemaining(school);
    if (needed == 0) return Refuse(Copy::SchoolComplete);
    if (Portions(batches) == 0) return Refuse(Copy::EmptyShipment);
    if (!allowUnsafeFood && HasUnsafeFood(batches)) return Refuse(Copy::UnsafeFood);

    std::vector<MealBatch> handedOver;
    // At most what the school still needs changes hands; the rest stays in the caller's list.
    MovePortions(batches, handedOver, needed);
    const int minutesLate = std::max(0, -SchoolMinutesUntilDeadline(school));
    int portions = 0;
    int victims = 0;
    for (const MealBatch& batch : handedOver) {
        ScorePortions(batch, minutesLate);
        // `portions` still holds the count of the earlier batches here, and `delivered` the state
        // before this delivery. Both enter the roll, so they are updated only afterwards.
        victims += CountVictims(batch, school, portions);
        portions += batch.quantity;
    }

    state_.delivered[school] += portions;
    // Must follow the update of `delivered`, because the income is computed from Served().
    const std::int64_t paid = CreditDeliveryIncome();
    if (minutesLate > 0) state_.latePortions = std::min(Target(), state_.latePortions + portions);
    RecordFoodIllness(school, victims);
    // `serviceQuality` sums score times portions, so this is the average per portion. The checks
    // above guarantee that at least one portion has been scored.
    state_.students = ClampScore(state_.serviceQuality / state_.scoredPortions);
    if (victims == 0) Say(Copy::FoodDelivered(portions, SchoolNames[school]));
    if (paid > 0) DeliveryPaid.Emit(paid, portions, school);
    return true;
}

void Simulation::ScorePortions(const MealBatch& batch, int minutesLate) {
    const float boredom = batch.menu == state_.previousMenu ? ScoreLostToRepeatedMenu : 0;
    // Quality 90, 20 minutes late, the same menu as before and risk 10 give 90 - 7 - 5 - 3 = 75.
    const float score = ClampScore(batch.quality - ScoreLostPerMinuteLate * minutesLate - boredom -
                                   ScoreLostPerRiskPoint * BatchRisk(batch));
    AddCount(state_.scoredPortions, batch.quantity);
    state_.serviceQuality = std::min(MaxScore * Target(), state_.serviceQuality + score * batch.quantity);
}

int Simulation::CountVictims(const MealBatch& batch, int school, int portionsBefore) const {
    if (BatchSpoiled(batch)) return batch.quantity;
    // The dice are made of the delivery itself, so loading the game again cannot roll them anew.
    const std::int64_t roll =
        (17LL * school + 3LL * portionsBefore + 31LL * state_.day + 7LL * state_.delivered[school]) % 100;
    const float risk = BatchRisk(batch);
    // Risk 60 makes people ill when the roll is below 27. For school 1 on day 3 with nothing
    // delivered before, the roll is 110 % 100 = 10, so 50 portions cause 60 * 50 / 250 = 12
    // victims.
    if (risk < HarmlessRisk || IllnessPercentPerRiskPoint * risk <= roll) return 0;
    return CeilToInt(static_cast<double>(risk) * batch.quantity / RiskPointsPerVictim);
}

bool Simulation::CollectTrays(int school) {
    if (Intercepted({.action = "collectTrays", .schoolIndex = school})) return false;
    if (state_.dayClosed || !SchoolUnlocked(school)) return false;
    // Only trays not yet collected count, so a second visit without a new delivery finds none.
    const int trays = state_.delivered[school] - state_.returned[school];
    if (trays <= 0) return Refuse(Copy::NoTrays(state_.delivered[school] > 0));
    state_.returned[school] += trays;
    AddCount(state_.dirtyTrays, trays);
    return Say(Copy::TraysCollected(trays, state_.students >= DelightedStudents));
}

}  // namespace lumora
