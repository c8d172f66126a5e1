/*
 * Runs the day's intrusion, from the intruder's arrival to an escape or a theft, and sells the
 * protection against it. TriggerIntruder starts it and sets a deadline, which ReportCrime and
 * HireSecurity can push back. Enough strikes make the intruder flee, and CompleteIntruderEscape
 * then ends the matter with a reward; ResolveCrimeLoss ends it with stolen cash. Times are
 * measured on the day's elapsed clock.
 */
#include "rules/RecordTools.h"
#include "rules/Simulation.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::SimulationCopy;

constexpr float FirstDayArrival = 100;
constexpr float LaterDaysArrival = 180;
constexpr float SecondsToDriveOff = 90;
constexpr float SecondsPerReport = 30;
constexpr std::int64_t ThiefLoot = 85'000;
constexpr std::int64_t GangLoot = 60'000;

// The most that the security score shows while an intruder is about.
constexpr float SecurityWhileThreatened = 48;
constexpr float SecurityWhileFleeing = 65;

// What each turn of an intrusion does to security and trust.
constexpr float SecurityOnArrival = -12;
constexpr float SecurityPerHit = 2;
constexpr float SecurityOnReport = 5;
constexpr float SecurityOnEscape = 12;
constexpr float TrustOnEscape = 2;
constexpr float SecurityOnLoss = -25;
constexpr float TrustOnLoss = -4;

struct SecurityPlan {
    int price;
    float security;      ///< Gained at once.
    float extraSeconds;  ///< To drive the intruder off.
};

constexpr int GuardPlan = 1;  ///< Only older saves have it active; today it hires an employee.
// The index is the plan number kept in state_.securityPlan, so the order must not change. Plan 2
// costs 70,000, adds 12 security and gives 25 more seconds.
constexpr std::array<SecurityPlan, 4> SecurityPlans{{{0, 0, 0}, {0, 0, 15}, {70'000, 12, 25}, {100'000, 16, 35}}};

}  // namespace

float Simulation::SecurityScore() const {
    if (!CrimeActive()) return ClampScore(state_.security);
    // Only the score shown is capped. A stored 80 reads as 48 during the threat and 65 during the
    // flight, and is back in full afterwards, apart from what the intrusion itself changed.
    return Clamp(state_.security, 0, state_.crimeFleeing ? SecurityWhileFleeing : SecurityWhileThreatened);
}

float Simulation::NextIntruderEventAt() const {
    // Until the intruder has come this is the arrival time, then the deadline while the threat
    // lasts. crimeTriggered stays set after the end, so no second intruder is due that day.
    if (!state_.crimeTriggered) return state_.day == 1 ? FirstDayArrival : LaterDaysArrival;
    return IntruderThreatens() ? state_.crimeDeadline : NoEvent;
}

float Simulation::NextEmployeeSecurityEventSeconds() const {
    const float seconds = NextIntruderEventAt() - state_.elapsed;
    return seconds > 0 && HasEmployeeSecurity() ? seconds : NoEvent;
}

void Simulation::TriggerIntruder(float at) {
    employeeSecurityAccessIds_.clear();
    state_.crimeTriggered = true;
    state_.crimeFleeing = false;
    state_.crimeReported = false;
    state_.crimeHits = 0;
    state_.crimeKind = state_.day % 2 == 1 ? ThiefCrimeKind : GangCrimeKind;
    // Counted from the arrival time passed in and not from elapsed: an arrival at 100 under plan 2
    // gives a deadline of 215.
    state_.crimeDeadline = at + SecondsToDriveOff + SecurityPlans[state_.securityPlan].extraSeconds;
    AddScore(state_.security, SecurityOnArrival);
    Say(Copy::CrimeWarning(state_.crimeKind == ThiefCrimeKind));
}

void Simulation::ExtendCrimeDeadline(float seconds) {
    state_.crimeDeadline = std::min(LatestCrimeDeadline, state_.crimeDeadline + seconds);
}

void Simulation::EndIntrusion() {
    employeeSecurityAccessIds_.clear();
    state_.crimeResolved = true;
    state_.crimeFleeing = false;
}

bool Simulation::StrikeIntruder() {
    if (Intercepted({.action = "strikeIntruder"}) || state_.dayClosed || !IntruderThreatens()) return false;
    const int required = IntruderHitsRequired();
    state_.crimeHits = std::min(required, state_.crimeHits + 1);
    // The last hit only puts the intruder to flight. The intrusion stays open until
    // CompleteIntruderEscape.
    state_.crimeFleeing = state_.crimeHits == required;
    AddScore(state_.security, SecurityPerHit);
    return Say(state_.crimeFleeing ? Copy::IntruderFleeing : Copy::IntruderStruck(state_.crimeHits, required));
}

bool Simulation::CompleteIntruderEscape() {
    if (Intercepted({.action = "intruderEscaped"}) || state_.dayClosed || !state_.crimeFleeing) return false;
    EndIntrusion();
    AddScore(state_.security, SecurityOnEscape);
    AddScore(state_.publicTrust, TrustOnEscape);
    return Say(Copy::CrimePrevented);
}

void Simulation::ResolveCrimeLoss() {
    // EndIntrusion below resolves the crime, so a second call should find none active and take
    // nothing.
    if (!CrimeActive()) return;
    EndIntrusion();
    // Limited to the cash at hand: a thief facing 50,000 takes 50,000 and not 85,000.
    const std::int64_t loss = std::min(state_.cash, state_.crimeKind == ThiefCrimeKind ? ThiefLoot : GangLoot);
    Spend(loss);
    AddCount(state_.securityLoss, loss);
    AddScore(state_.security, SecurityOnLoss);
    AddScore(state_.publicTrust, TrustOnLoss);
    Say(Copy::CrimeLoss(loss));
}

bool Simulation::ReportCrime() {
    if (Intercepted({.action = "reportCrime"}) || state_.dayClosed || !IntruderThreatens()) return false;
    // One report for each intrusion, or the deadline could be pushed back by 30 seconds again and
    // again.
    if (state_.crimeReported) return Refuse(Copy::CrimeAlreadyReported);
    state_.crimeReported = true;
    ExtendCrimeDeadline(SecondsPerReport);
    AddScore(state_.security, SecurityOnReport);
    return Say(Copy::CrimeReported);
}

bool Simulation::HireSecurity(int plan) {
    if (Intercepted({.action = "hireSecurity", .entityId = plan})) return false;
    // The range is checked before the plan is used as an index; plan 0 stands for no protection
    // and cannot be bought.
    if (plan < GuardPlan || plan >= std::ssize(SecurityPlans) || state_.dayClosed) return false;
    if (plan == GuardPlan) return HireEmployee(EmployeeTask::Security);
    if (state_.securityPlan > 0) return Refuse(Copy::SecurityAlreadyActive);
    const SecurityPlan& protection = SecurityPlans[plan];
    if (state_.cash < protection.price) return Refuse(Copy::SecurityMoneyShort);

    Spend(protection.price);
    state_.securityPlan = plan;
    AddScore(state_.security, protection.security);
    // Help bought during an intrusion has to extend the running deadline. Bought earlier, its
    // seconds are added by TriggerIntruder, so they count once either way.
    if (IntruderThreatens()) ExtendCrimeDeadline(protection.extraSeconds);
    return Say(Copy::SecurityActivated);
}

}  // namespace lumora
