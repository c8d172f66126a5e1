/*
 * Decides how many students the kitchen serves and which schools it can reach. Growth is approved
 * today and starts tomorrow: UpgradeRegion sets levelPending and RequestStudentExpansion sets
 * studentTargetPending, while the running day keeps its numbers until NextDay takes the new ones
 * over. RegionUpgradeReason and StudentExpansionReason explain a refusal, and an empty reason is
 * what lets the request through.
 */
#include "region/DeliveryRegions.h"
#include "rules/RecordTools.h"
#include "rules/Simulation.h"
#include "text/PlayerTextProgression.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::SimulationCopy;
namespace GrowthCopy = PlayerText::KitchenProgression;

constexpr auto StudentTargets = [] {
    constexpr std::array StepsPerDecade{1, 2, 5};
    std::array<int, 22> targets{};
    for (std::size_t tier = 0; tier < targets.size(); ++tier) {
        // The first three tiers are 1, 2 and 5 batches, and each later one is ten times the tier
        // three places before it: 10, 20, 50 and so on. The last, tier 21, is ten million batches.
        targets[tier] = tier < StepsPerDecade.size() ? Simulation::BatchSize * StepsPerDecade[tier]
                                                     : 10 * targets[tier - StepsPerDecade.size()];
    }
    return targets;
}();
static_assert(StudentTargets.back() == Simulation::MaxStudentTarget);

// Before the tiers, the target grew with the number of schools.
constexpr int LegacyTargetPerSchool = 20;
constexpr int LegacyExpandedTargetPerSchool = 30;

}  // namespace

void Simulation::InitializeKitchenProgression(bool resumed) {
    if (!state_.studentProgressionInitialized) {
        // The old target has to be read before the flag is set, because StateStudentTarget then
        // returns dailyStudentTarget and no longer uses the old formula.
        state_.dailyStudentTarget = resumed ? StateStudentTarget(state_) : StudentTargetForTier(0);
        state_.studentTier = StudentTierForTarget(state_.dailyStudentTarget);
        state_.studentProgressionInitialized = true;
    }
    if (!state_.manualStudentExpansionInitialized) {
        state_.manualStudentExpansionInitialized = true;
        SetPendingStudentTarget(0);
    }
}

bool Simulation::SchoolUnlocked(int school) const {
    return DeliveryRegions::IsSchool(school) && state_.ruloLevel >= DeliveryRegions::RequiredLevel(school) &&
           DeliveryRegions::RoadDistance(school) <= DeliveryRange();
}

int Simulation::DeliveryRange() const {
    return DeliveryRegions::ServiceRange(state_.ruloLevel);
}

std::string Simulation::RegionUpgradeReason() const {
    if (const char* closed = ClosedReason()) return closed;
    if (state_.ruloLevel >= DeliveryRegions::MaxLevel || state_.levelPending > 0)
        return Copy::RegionUnavailable(false, state_.levelPending);
    const bool hasCooler = HasUpgrade(Upgrade::Pendingin);
    if (!hasCooler || state_.successfulDays < RequiredDays() || state_.publicTrust < RequiredTrust()) {
        return Copy::RegionRequirements(state_.successfulDays, RequiredDays(), RequiredTrust(), hasCooler);
    }
    // Money comes last, so a player who also lacks the cooler, the days or the trust hears about
    // those first.
    return state_.development < LevelCost() ? Copy::UpgradeMoneyShort : "";
}

bool Simulation::CanUpgradeRegion() const {
    return RegionUpgradeReason().empty();
}

bool Simulation::UpgradeRegion() {
    if (RouteOnline({.action = "upgradeRegion"})) return false;
    if (const auto reason = RegionUpgradeReason(); !reason.empty()) return Refuse(reason);
    state_.levelPending = state_.ruloLevel + 1;
    state_.development -= LevelCost();
    return Say(Copy::RegionApproved);
}

int Simulation::StudentTargetForTier(int tier) {
    return StudentTargets[Clamp(tier, 0, std::ssize(StudentTargets) - 1)];
}

int Simulation::StudentTierForTarget(int target) {
    // Finds the first tier above the target; the one before it is the tier reached. Three batches
    // lie between 2 and 5, so they give tier 1, and less than one batch still gives tier 0.
    const auto reached = std::ranges::upper_bound(StudentTargets, target) - StudentTargets.begin();
    return std::max(0, static_cast<int>(reached) - 1);
}

int Simulation::StateStudentTarget(const GameState& state) {
    if (state.studentProgressionInitialized) return state.dailyStudentTarget;
    // An older save at level 2 has three schools, which makes 60 students, or 90 when expanded.
    return (state.expanded ? LegacyExpandedTargetPerSchool : LegacyTargetPerSchool) * (state.Level() + 1);
}

int Simulation::TargetForSchool(const GameState& state, int school) {
    const int schools = state.Level() + 1;
    if (!DeliveryRegions::IsSchool(school) || school >= schools) return 0;
    const int target = StateStudentTarget(state);
    // The first schools take one student each from the remainder, so the shares add up to the
    // target: 100 over three schools is 34, 33 and 33.
    return target / schools + (school < target % schools ? 1 : 0);
}

int Simulation::NextStudentTarget() const {
    return StudentExpansionPending() ? state_.studentTargetPending : Target();
}

bool Simulation::StudentExpansionPending() const {
    // A pending target that is not above the current one, such as the 0 that cancelling writes,
    // counts as none.
    return state_.manualStudentExpansionInitialized && state_.studentTargetPending > Target();
}

std::string Simulation::StudentExpansionReason() const {
    if (OperationalClosure()) return GrowthCopy::ExpansionClosed;
    if (StudentExpansionPending()) return GrowthCopy::ExpansionAlreadyApproved;
    return Target() >= MaxStudentTarget ? GrowthCopy::ExpansionAtLimit : "";
}

void Simulation::SetPendingStudentTarget(int target) {
    state_.studentTargetPending = target;
    // An existing report holds its own copy of the next target, so it has to follow each change.
    // NextStudentTarget reads the pending value, which must therefore be set first.
    if (state_.report) state_.report->nextStudentTarget = NextStudentTarget();
}

bool Simulation::RequestStudentExpansion() {
    // Closure is left to StudentExpansionReason, which has its own message for it, so this asks
    // RouteOnline and not Intercepted.
    if (RouteOnline({.action = "requestStudentExpansion"})) return false;
    if (const auto reason = StudentExpansionReason(); !reason.empty()) return Refuse(reason);
    SetPendingStudentTarget(NextStudentMilestone());
    return Say(GrowthCopy::ExpansionApproved(NextStudentTarget()));
}

bool Simulation::CancelStudentExpansion() {
    if (Intercepted({.action = "cancelStudentExpansion"}) || !StudentExpansionPending()) return false;
    SetPendingStudentTarget(0);
    return Say(GrowthCopy::ExpansionCancelled(Target()));
}

}  // namespace lumora
