/*
 * Checks the troubles of a kitchen: intruders, litter, protests, road incidents and the viral
 * points that follow from them. Many stored figures can be derived from others, so they are
 * computed again with the formulas of `Simulation` and compared, not just held to a range.
 * Protests are checked by both the viral and the food check, because each goes on to use their
 * figures. For a closed day, the report must also match the record that it sums up.
 */
#include "region/DeliveryRegions.h"
#include "rules/RecordTools.h"
#include "rules/SaveCheckGroups.h"
#include "rules/Simulation.h"

namespace lumora {
namespace {

constexpr int LastSecurityPlan = 3;
// The next spawn may be planned for up to 40 s past the end of the day, at 2920.
constexpr float LatestLitterSpawn = Simulation::DayDuration + 40;
// 1000 / 40 = 25 escalations.
constexpr int MostEscalations = Simulation::ViralPointLimit / Simulation::ProtestEscalationPoints;
constexpr float RatingTolerance = 0.001f;

bool ValidIntrusion(const GameState& state) {
    if (!Within(state.crimeKind, 0, Simulation::GangCrimeKind) ||
        !Within(state.crimeDeadline, 0, Simulation::LatestCrimeDeadline))
        return false;
    // Before an intruder arrives nothing may have happened to one, yet the kind and the deadline
    // may already be set.
    if (!state.crimeTriggered)
        return !state.crimeResolved && !state.crimeFleeing && !state.crimeReported && state.crimeHits == 0;
    const int required = Simulation::IntruderHitsRequiredFor(state.crimeKind);
    // A fleeing intruder has taken exactly the required hits and is not settled yet: 2 for kind 1,
    // 3 for kind 2. Fewer hits, or a resolved crime, rule out the flight.
    return state.crimeKind != 0 && Within(state.crimeHits, 0, required) &&
           (!state.crimeFleeing || (!state.crimeResolved && state.crimeHits == required));
}

bool ValidLitter(const GameState& state) {
    if (state.nextLitterId < 0 || !Within(state.nextLitterSpawn, 0, LatestLitterSpawn)) return false;
    // A missing list is accepted just from a record whose security statistics were not
    // initialized.
    if (state.litter.missing) return !state.securityStatsInitialized;
    const auto liesInYard = [&](const LitterItem& item) {
        return item.id > 0 && Within(item.kind, 0, Simulation::LitterKindCount - 1) && Within(item.x, -20, -9) &&
               Within(item.z, 0.8f, 3.1f) && Within(item.spawnedAt, 0, state.elapsed);
    };
    const auto sameSpot = [](const LitterItem& a, const LitterItem& b) { return a.x == b.x && a.z == b.z; };
    // The size is tested first, which keeps the pairwise comparisons after it to at most 18 items.
    return state.litter.size() <= Simulation::LitterLimit && std::ranges::all_of(state.litter, liesInYard) &&
           DistinctIds(state.litter) && AllDistinct(state.litter, sameSpot);
}

/// What protests and road incidents have in common: numbered from 1, and settled no sooner than they happened.
bool ValidHistory(const auto& incidents, int today) {
    int id = 0;
    for (const auto& incident : incidents) {
        // Ids must run 1, 2, 3 in list order, so a gap, a duplicate or a changed order is
        // rejected.
        if (incident.id != ++id || !Within(incident.day, 1, today)) return false;
        // Settling on the same day is fine. An open incident must have 0 as its settled day.
        if (incident.settled ? !Within(incident.settledDay, incident.day, today) : incident.settledDay != 0)
            return false;
    }
    return true;
}

// Points and cost follow from the number of victims: 10 victims give 100 + 15 * 10 = 250 points
// and a cost of 200,000.
bool ValidProtest(const SchoolProtest& protest, const GameState& state) {
    const bool origin = DeliveryRegions::IsSchool(protest.school) &&
                        state.ruloLevel >= DeliveryRegions::RequiredLevel(protest.school) &&
                        Within(protest.victims, 1, Simulation::MaxStudentTarget) &&
                        protest.initialViralPoints == Simulation::ProtestPointsFor(protest.victims) &&
                        protest.settlementCost == Simulation::ProtestCostFor(protest.victims);
    const bool escalations = protest.escalationInterval == Simulation::ProtestEscalationInterval &&
                             protest.escalationPoints == Simulation::ProtestEscalationPoints &&
                             Within(protest.escalationCount, 0, MostEscalations) &&
                             protest.escalatedViralPoints == protest.escalationPoints * protest.escalationCount;
    // These times are compared without tolerance, so code that writes them must add the same
    // floats in the same order. A start at 100 gives a deadline of 145, and after two escalations
    // the next is due at 145 + 30 * 2 = 205.
    const bool times =
        Within(protest.startedAt, 0, state.protestClock) &&
        protest.deadlineAt == protest.startedAt + Simulation::ProtestGraceSeconds &&
        protest.nextEscalationAt == protest.deadlineAt + protest.escalationInterval * protest.escalationCount &&
        (protest.settled ? Within(protest.settledAt, protest.startedAt, state.protestClock) : protest.settledAt == 0);
    return origin && escalations && times;
}

// The protest clock and `elapsed` are separate float sums that drift apart, so neither bounds the other.
bool ValidProtestSave(const GameState& state) {
    // The range test alone would let infinity through.
    return std::isfinite(state.protestClock) && state.protestClock >= 0 &&
           ValidHistory(state.schoolProtests, state.day) &&
           std::ranges::all_of(state.schoolProtests,
                               [&](const SchoolProtest& protest) { return ValidProtest(protest, state); });
}

// A pedestrian id of 0 is valid: a collision reported with a speed alone is recorded under it.
bool ValidRoadIncident(const RoadIncident& incident) {
    return incident.pedestrianId >= 0 &&
           Within(incident.speed, Simulation::RoadCollisionMinimumSpeed,
                  Simulation::RoadCollisionMaximumRecordedSpeed) &&
           incident.viralPoints == Simulation::PointsForRoadCollision(incident.speed) &&
           incident.settlementCost == Simulation::RoadSettlementCost;
}

// Settled incidents count as 0. Service points of 50 and one open protest with 250 initial and 80
// escalated points give 380. The sum is not capped here; the caller does that.
std::int64_t UnsettledViralPoints(const GameState& state) {
    const auto ofIncident = [](const RoadIncident& incident) { return incident.settled ? 0 : incident.viralPoints; };
    const auto ofProtest = [](const SchoolProtest& protest) {
        return protest.settled ? 0 : protest.initialViralPoints + protest.escalatedViralPoints;
    };
    return state.serviceViralPoints + Sum(state.roadIncidents, ofIncident) + Sum(state.schoolProtests, ofProtest);
}

// The closure flag and the limit go together: 1000 points without closure fail, and so does
// closure at 999.
bool ValidOutrage(int viralPoints, bool closure) {
    return Within(viralPoints, 0, Simulation::ViralPointLimit) &&
           closure == (viralPoints == Simulation::ViralPointLimit);
}

bool ValidServiceCommitmentSave(const GameState& state) {
    // A total too large for an `int` stops at its maximum instead of wrapping to a negative
    // number.
    const int served = Saturate<int>(Sum(state.delivered));
    if (!Within(state.latePortions, 0, served) || !Within(state.serviceViralPoints, 0, Simulation::ViralPointLimit))
        return false;
    // The comparisons below need a closed day whose report has the service judgement applied;
    // otherwise the ranges above are enough.
    if (!state.dayClosed || !state.report || !state.report->serviceRiskApplied) return true;

    const DayReport& report = *state.report;
    const int target = Simulation::StateStudentTarget(state);
    const int unserved = std::max(0, target - served);
    const int complaints = Simulation::ServiceComplaintPoints(target, unserved, state.latePortions);
    if (report.latePortions != state.latePortions || report.unservedPortions != unserved) return false;

    const bool flawless = complaints == 0 && state.incidents == 0;
    const int change = report.serviceViralChange;
    // A flawless day has no complaints, so its change lies between -50 and 0. On other days points
    // are added, up to the complaints.
    if (!Within(change, flawless ? -Simulation::ServiceViralRecovery : 0, complaints)) return false;
    const float penalty = report.serviceRatingPenalty;
    const bool fullPenalty = Within(penalty, 0, Simulation::UnservedRatingPenalty) &&
                             std::abs(penalty - Simulation::ServiceRatingPenalty(target, unserved)) <= RatingTolerance;
    // A closure cuts the judgement short, or comes before it.
    if (state.operationalClosure) return fullPenalty || penalty == 0;
    // In an open kitchen complaints count in full: 100 complaint points need a change of exactly
    // 100, while after a closure a smaller change passes too.
    return fullPenalty && (complaints == 0 || change == complaints);
}

bool ValidViralReport(const GameState& state) {
    if (!state.report) return true;
    const DayReport& report = *state.report;
    if (!ValidOutrage(report.viralPoints, report.operationalClosure) ||
        !Within(report.settledRoadIncidents, 0, report.roadIncidents))
        return false;
    // While the day is still open, the report is checked only against itself, since the live
    // figures may have moved on.
    return !state.dayClosed ||
           (report.viralPoints == state.viralPoints && report.roadIncidents == std::ssize(state.roadIncidents) &&
            report.settledRoadIncidents == std::ranges::count_if(state.roadIncidents, &RoadIncident::settled));
}

/// Unstamped, or a shelf life that some cooler gives.
bool ValidExpiry(const MealBatch& batch) {
    if (batch.expiresAt == 0) return true;
    const float shelfLife = batch.expiresAt - batch.cookedAt;
    // The shelf life must be a multiple of 240 s, up to the length of the day: 480 passes, 300
    // leaves 60 and fails. `std::remainder` goes to the nearest multiple, so 479.9995 gives
    // -0.0005 and stays within the tolerance, where `fmod` would give almost 240.
    return Within(shelfLife, Simulation::MealShelfLifeSeconds - TimerTolerance,
                  Simulation::DayDuration + TimerTolerance) &&
           std::abs(std::remainder(shelfLife, Simulation::MealShelfLifeSeconds)) <= TimerTolerance;
}

// Each of today's protests needs an incident at its school: two at one school need a count of at
// least 2 there. The school numbers index the array, so `ValidProtestSave` must have passed first.
bool TodaysProtestsAreCounted(const GameState& state) {
    std::array<int, Simulation::SchoolCount> bySchool{};
    for (const SchoolProtest& protest : state.schoolProtests) {
        if (protest.day != state.day) continue;
        // `schoolIncidents` may be shorter than the number of schools, so its size is tested
        // before the index is used.
        if (protest.school >= std::ssize(state.schoolIncidents) ||
            ++bySchool[protest.school] > state.schoolIncidents[protest.school])
            return false;
    }
    return Sum(bySchool) <= state.incidents;
}

}  // namespace

bool ValidEnvironmentSave(const GameState& state) {
    return Within(state.security, 0, MaxScore) && Within(state.securityPlan, 0, LastSecurityPlan) &&
           state.securityLoss >= 0 && ValidIntrusion(state) && ValidLitter(state);
}

bool ValidViralSave(const GameState& state) {
    // The order matters: the incidents and protests are checked one by one before their points are
    // summed in the last line. There the sum is capped, so 1130 open points must be stored as
    // 1000.
    return ValidServiceCommitmentSave(state) && ValidOutrage(state.viralPoints, state.operationalClosure) &&
           ValidHistory(state.roadIncidents, state.day) &&
           std::ranges::all_of(state.roadIncidents, ValidRoadIncident) && ValidProtestSave(state) &&
           ValidViralReport(state) &&
           state.viralPoints == std::min<std::int64_t>(Simulation::ViralPointLimit, UnsettledViralPoints(state));
}

bool ValidFoodSave(const GameState& state) {
    if (!ValidProtestSave(state) || !TodaysProtestsAreCounted(state)) return false;
    for (const auto* food : state.FoodLists()) {
        if (!std::ranges::all_of(*food, ValidExpiry)) return false;
    }
    // A batch of 0 or fewer portions means an empty stove, so its times are ignored.
    if (state.cookingBatch && state.cookingBatch->quantity > 0 && !ValidExpiry(*state.cookingBatch)) return false;
    if (!state.dayClosed || !state.report) return true;

    const auto& protests = state.schoolProtests;
    // The first two counts cover all recorded protests, also those of earlier days; the poisoned
    // students are those of today.
    return state.report->foodProtests == std::ssize(protests) &&
           state.report->pendingProtests == std::ranges::count(protests, false, &SchoolProtest::settled) &&
           state.report->poisonedStudents == VictimsOnDay(protests, state.day);
}

}  // namespace lumora
