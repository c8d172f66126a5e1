/*
 * Settles a day of school meals: shortfalls and late portions become complaint points and a lower
 * student rating, the day's score moves public trust, and the week's average sets the funding
 * bonus. CloseDay drives this, and its order matters because later steps read what earlier ones
 * wrote to state_: the commitment comes before the score, trust before the weekly review, the
 * bonus before the development income, and the report last. The small queries above it only read
 * the state or their arguments.
 */
#include <numeric>

#include "rules/RecordTools.h"
#include "rules/Simulation.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::SimulationCopy;

constexpr int MostComplaintPoints = Simulation::UnservedServiceViralPoints + Simulation::LateServiceViralPoints;
constexpr float SatisfiedStudents = 65;
// Trust moves 35% of the way to the day's score: from 60, a score of 80 gives 67.
constexpr float DayShareOfTrust = 0.35f;

// The day's score: a flawless day earns 100 from the first four, and the faults take from that.
constexpr float SatisfactionWeight = 0.3f;
constexpr float CleanlinessWeight = 0.15f;
constexpr float SecurityWeight = 0.05f;
constexpr float ScoreForAllServed = 50;
constexpr float ScoreLostPerIncident = 25;
constexpr float ScoreLostForAllLeftOver = 15;
constexpr float ScoreLostForAllTraysOut = 7.5f;
constexpr float ScoreLostPerViralPoint = 0.03f;

constexpr std::int64_t RunningCostPerPortion = 1000;
constexpr std::int64_t HighestRunningCost = 70'000;
constexpr std::int64_t HiredCourierDailyCost = 25'000;

}  // namespace

int Simulation::UnservedPortions() const {
    return std::max(0, Target() - Served());
}

int Simulation::LatePortions() const {
    return std::max(0, state_.latePortions);
}

int Simulation::ServiceViralPoints() const {
    return Clamp(state_.serviceViralPoints, 0, ViralPointLimit);
}

int Simulation::PendingServiceViralPoints() const {
    return OperationalClosure() ? 0 : ServiceComplaintPoints(Target(), UnservedPortions(), LatePortions());
}

// Weighs the unserved and late shares of the target and rounds up, so a small share is not lost as
// a fraction of a point. The products are doubles so that large counts cannot overflow int, and
// negative counts are taken as 0.
int Simulation::ServiceComplaintPoints(int target, int unserved, int late) {
    if (target <= 0) return 0;
    const double weighted =
        UnservedServiceViralPoints * std::max<double>(0, unserved) + LateServiceViralPoints * std::max<double>(0, late);
    return std::min(MostComplaintPoints, CeilToInt(weighted / target));
}

// A straight share: a quarter of the target unserved costs a quarter of UnservedRatingPenalty. The
// target is the divisor, so it must not be 0.
float Simulation::ServiceRatingPenalty(int target, int unserved) {
    return static_cast<float>(static_cast<double>(UnservedRatingPenalty) * unserved / target);
}

float Simulation::BonusFor(float trust) {
    if (trust >= 95) return MaximumFundingBonus;
    if (trust >= 80) return 0.25f;
    if (trust >= 60) return 0.15f;
    return trust >= 40 ? 0.05f : 0;
}

int Simulation::BonusPercent(float fundingBonus) {
    return RoundToInt(fundingBonus * 100.0);
}

std::int64_t Simulation::DevelopmentBonus(std::int64_t income, float fundingBonus) {
    return MoneyAmount(SaturatingMultiply(income, BonusPercent(fundingBonus)) / 100);
}

bool Simulation::FlawlessService() const {
    return UnservedPortions() == 0 && LatePortions() == 0 && state_.incidents == 0;
}

bool Simulation::StudentStageCompleted() const {
    return !OperationalClosure() && FlawlessService() && state_.students >= SatisfiedStudents;
}

const DayReport& Simulation::CloseDay() {
    employeeSecurityAccessIds_.clear();
    // A repeated call returns the stored report, so trust, income and costs are not settled twice
    // for the same day.
    if (state_.dayClosed) return *state_.report;
    ResolveCrimeLoss();
    state_.dayClosed = true;
    if (state_.onboardingEnabled && !OnboardingCompleted()) state_.onboardingSkipped = true;

    const std::int64_t leftPortions = ProducedPortions() - Served() + StovePortions();
    // Kept before ApplyServiceCommitment lowers the student rating, so that a shortfall does not
    // also cut the satisfaction part of the score.
    const float satisfaction = state_.students;
    const ServiceCommitmentOutcome commitment = ApplyServiceCommitment();
    state_.publicTrust = ClampScore(Lerp(state_.publicTrust, DayScore(satisfaction, leftPortions), DayShareOfTrust));
    if (StudentStageCompleted()) AddCount(state_.successfulDays, 1);
    // Must run before the development bonus below: on the week's last day the new funding bonus
    // already applies to that day's income.
    const float weeklyAverage = ReviewWeek();

    CreditDeliveryIncome();
    state_.development = AddMoney(state_.development, DevelopmentBonus(EarnedIncome(), state_.fundingBonus));
    PayRunningCosts();
    SettleEmployeePayroll();

    // Built after the payments, since ReportDay reads expenses, trust and bonus as they stand at
    // that moment. The three values set below it are results of this method's own calls, which
    // ReportDay cannot work out from the state.
    DayReport& report = state_.report.emplace(ReportDay(leftPortions));
    report.serviceViralChange = commitment.viralChange;
    report.serviceRatingPenalty = commitment.ratingPenalty;
    report.weeklyAverage = weeklyAverage;
    return report;
}

Simulation::ServiceCommitmentOutcome Simulation::ApplyServiceCommitment() {
    if (OperationalClosure()) return {};
    const float penalty = ServiceRatingPenalty(Target(), UnservedPortions());
    AddScore(state_.students, -penalty);

    // The tally in serviceViralPoints marks how many points came from poor service. It grows by
    // the points charged, while the returned change is only what AddViralPoints could fit under
    // the limit.
    if (const int points = PendingServiceViralPoints(); points > 0) {
        state_.serviceViralPoints = std::min(ViralPointLimit, ServiceViralPoints() + points);
        return {AddViralPoints(points), penalty};
    }
    // Recovery also needs a day without incidents, so a day with full, punctual service but one
    // incident neither adds nor removes points. The tally limits it, so good service does not wipe
    // out points that came from road collisions.
    const int recovery = FlawlessService() ? std::min(ServiceViralRecovery, ServiceViralPoints()) : 0;
    state_.serviceViralPoints -= recovery;
    state_.viralPoints -= recovery;
    return {-recovery, penalty};
}

// Half the target served with otherwise full marks earns 30 + 25 + 15 + 5 = 75. One incident takes
// that to 50, and 500 viral points cost another 15, leaving 35.
float Simulation::DayScore(float satisfaction, std::int64_t leftPortions) const {
    if (OperationalClosure()) return 0;
    // Capped at 1, so serving beyond the target earns nothing extra and a huge surplus costs no
    // more than the full deduction.
    const auto shareOfTarget = [this](std::int64_t portions) {
        return std::min(1.f, static_cast<float>(portions) / Target());
    };
    const float merits = SatisfactionWeight * satisfaction + ScoreForAllServed * shareOfTarget(Served()) +
                         CleanlinessWeight * Cleanliness() + SecurityWeight * SecurityScore();
    const float faults = ScoreLostPerIncident * state_.incidents +
                         ScoreLostForAllLeftOver * shareOfTarget(leftPortions) +
                         ScoreLostForAllTraysOut * shareOfTarget(Served() - Sum(state_.returned));
    return ClampScore(ClampScore(merits - faults) - ScoreLostPerViralPoint * ViralPoints());
}

// Returns the week's average trust so far. On its last day that sets the funding bonus and a new week begins.
float Simulation::ReviewWeek() {
    auto& scores = state_.weekScores;
    scores.push_back(state_.publicTrust);
    const auto average = static_cast<float>(std::accumulate(scores.begin(), scores.end(), 0.0) / scores.size());
    if (state_.day % DaysPerWeek == 0) {
        state_.fundingBonus = BonusFor(average);
        scores.clear();
    }
    return average;
}

// Payment stops at the cash in hand, and the unpaid rest is not carried over here. A target of 100
// with the courier upgrade asks for 70,000 + 25,000 = 95,000.
void Simulation::PayRunningCosts() {
    const std::int64_t kitchen = std::min(HighestRunningCost, RunningCostPerPortion * Target());
    const std::int64_t courier = HasUpgrade(Upgrade::Kurir) ? HiredCourierDailyCost : 0;
    Spend(std::min(state_.cash, kitchen + courier));
}

// Gives a single reason, chosen by the order of the checks: an incident hides a shortfall, and a
// shortfall hides lateness and leftovers.
const char* Simulation::ExplainDay(std::int64_t leftPortions) const {
    if (OperationalClosure()) return Copy::ReportClosure;
    if (state_.incidents > 0) return Copy::ReportFoodComplaint;
    if (UnservedPortions() > 0) return Copy::ReportShortfall;
    if (LatePortions() > 0) return Copy::ReportLate;
    return leftPortions > 0 ? Copy::ReportLeftovers : Copy::ReportComplete;
}

DayReport Simulation::ReportDay(std::int64_t leftPortions) const {
    return {
        .day = state_.day,
        .served = Served(),
        .target = Target(),
        .incidents = state_.incidents,
        .leftovers = Saturate<int>(state_.wasted + leftPortions),
        .expenses = state_.expenses,
        .viralPoints = ViralPoints(),
        .roadIncidents = RoadIncidents(),
        .settledRoadIncidents = SettledRoadIncidents(),
        .poisonedStudents = DailyPoisonedStudents(),
        .foodProtests = FoodProtests(),
        .pendingProtests = PendingProtests(),
        .latePortions = LatePortions(),
        .unservedPortions = UnservedPortions(),
        .serviceRiskApplied = true,
        .operationalClosure = OperationalClosure(),
        .income = EarnedIncome(),
        .developmentIncome = DevelopmentBonus(EarnedIncome(), state_.fundingBonus),
        .netIncome = SaturatingSubtract(EarnedIncome(), state_.expenses),
        .portionPrice = PortionPayment,
        .nextStudentTarget = NextStudentTarget(),
        .students = state_.students,
        .publicTrust = state_.publicTrust,
        .hygiene = Cleanliness(),
        .nextBonus = state_.fundingBonus,
        .weeklyReview = state_.day % DaysPerWeek == 0,
        .explanation = ExplainDay(leftPortions),
    };
}

}  // namespace lumora
