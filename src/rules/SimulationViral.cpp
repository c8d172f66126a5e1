/*
 * Tracks viral points, which collisions with pedestrians raise and paid settlements lower.
 * ReportPedestrianCollision records an incident with its points and cost; SettleRoadIncident later
 * pays for the oldest open one and takes its points back. AddViralPoints is where points are added
 * under the limit, and reaching that limit sets the operational closure flag.
 */
#include "rules/RecordTools.h"
#include "rules/Simulation.h"
#include "text/PlayerTextHazards.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::ViralCopy;

constexpr int PointsPerViralLevel = 250;
constexpr int CollisionBasePoints = 100;
constexpr float CollisionPointsPerSpeed = 10;
constexpr int MostCollisionPoints = 350;
constexpr float TrustLostPerCollisionPoint = 0.02f;

float RecordedSpeed(float speed) {
    return std::min(Simulation::RoadCollisionMaximumRecordedSpeed, std::abs(speed));
}

}  // namespace

int Simulation::ViralPoints() const {
    return Clamp(state_.viralPoints, 0, ViralPointLimit);
}

// Whole steps only: 249 points are level 0, 250 are level 1 and 600 are level 2.
int Simulation::ViralLevelFor(int points) {
    return Clamp(points, 0, ViralPointLimit) / PointsPerViralLevel;
}

// A closure counts as the full limit, so the level stays at the top even if the points have since
// dropped.
int Simulation::ViralLevel() const {
    return ViralLevelFor(OperationalClosure() ? ViralPointLimit : ViralPoints());
}

// Returns how many of the points fitted under the limit.
int Simulation::AddViralPoints(int points) {
    const int added = Clamp(points, 0, ViralPointLimit - ViralPoints());
    state_.viralPoints = ViralPoints() + added;
    if (state_.viralPoints >= ViralPointLimit) state_.operationalClosure = true;
    return added;
}

bool Simulation::SayViralNews(const std::string& message) {
    return Say(OperationalClosure() ? Copy::ClosureDescription : message);
}

// Above the minimum speed, 10 m/s gives 100 + 100 = 200 points, and 25 m/s reaches the cap of 350.
// The raw speed is tested for being finite because RecordedSpeed turns infinity and NaN into its
// maximum.
int Simulation::PointsForRoadCollision(float speedMetresPerSecond) {
    const float speed = RecordedSpeed(speedMetresPerSecond);
    if (!std::isfinite(speedMetresPerSecond) || speed < RoadCollisionMinimumSpeed) return 0;
    return std::min(MostCollisionPoints, CollisionBasePoints + CeilToInt(speed * CollisionPointsPerSpeed));
}

bool Simulation::ReportPedestrianCollision(int pedestrianId, float speed) {
    const int points = PointsForRoadCollision(speed);
    if (pedestrianId < 0 || points == 0 || !ServiceOpen()) return false;
    state_.roadIncidents.push_back({
        .id = RoadIncidents() + 1,
        .pedestrianId = pedestrianId,
        .day = state_.day,
        .speed = RecordedSpeed(speed),
        .viralPoints = points,
        .settlementCost = RoadSettlementCost,
    });
    // Near the limit fewer points may be added than the incident records. The trust loss still
    // uses the full number: 200 points cost 4 trust.
    const int added = AddViralPoints(points);
    AddScore(state_.publicTrust, -TrustLostPerCollisionPoint * points);
    return SayViralNews(Copy::Collision(added, ViralPoints()));
}

int Simulation::SettledRoadIncidents() const {
    return static_cast<int>(std::ranges::count_if(state_.roadIncidents, &RoadIncident::settled));
}

// Incidents are appended as they happen, so the first unsettled one is the oldest. The pointer
// leads into state_.roadIncidents and must not be kept across changes to that list.
const RoadIncident* Simulation::NextRoadSettlement() const {
    const auto oldest = std::ranges::find(state_.roadIncidents, false, &RoadIncident::settled);
    return oldest == state_.roadIncidents.end() ? nullptr : &*oldest;
}

std::int64_t Simulation::NextSettlementCost() const {
    const RoadIncident* incident = NextRoadSettlement();
    return incident ? incident->settlementCost : 0;
}

int Simulation::NextSettlementPointReduction() const {
    const RoadIncident* incident = NextRoadSettlement();
    return incident ? std::min(ViralPoints(), incident->viralPoints) : 0;
}

bool Simulation::CanSettleRoadIncident() const {
    return ServiceOpen() && NextRoadSettlement() && state_.cash >= NextSettlementCost();
}

bool Simulation::SettleRoadIncident() {
    if (Intercepted({.action = "settleRoadIncident"})) return false;
    if (state_.dayClosed) return Refuse(Copy::SettlementNextDay);
    if (!NextRoadSettlement()) return Refuse(Copy::NothingToSettle);
    if (!CanSettleRoadIncident()) return Refuse(Copy::MoneyShort(NextSettlementCost()));

    // Must be read before the incident is marked as settled; afterwards NextRoadSettlement would
    // already point to the next one.
    const int points = NextSettlementPointReduction();
    RoadIncident& incident = *FindById(state_.roadIncidents, NextRoadSettlement()->id);
    incident.settled = true;
    incident.settledDay = state_.day;
    Spend(incident.settlementCost);
    state_.viralPoints -= points;
    return Say(Copy::Settled(points, ViralPoints()));
}

}  // namespace lumora
