/*
 * Stages one intruder from the simulation's crime state: the figure is created, walked in, knocked
 * back, chased out and dismissed here, while the hits, the flight and the end of the crime are the
 * simulation's to decide. `UpdateSecurityEncounter` runs each frame, first matching the figure to
 * the state, then letting one behaviour move it, and last passing the measured pace to the body
 * presentation. `TryStrikeIntruder` comes in from outside that loop and leaves a knockback and a
 * flinch for the next update to play out. All that belongs to one intruder sits in `intruder_`, so
 * that a reset clears it at once.
 */
#include "facilities/IntruderEncounter.h"

#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "facilities/IntruderBodyPresentation.h"
#include "facilities/ViewTools.h"
#include "region/FacilityLayout.h"
#include "rules/Simulation.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

using Phase = IntruderEncounterPhase;

// The height is replaced by that of the floor when the figure is made.
constexpr Vec3 SpawnPoint{-13, 0, -0.5f};
constexpr float ThiefSpeed = 1.65f;  // metres per second
constexpr float ExtortionistSpeed = 1.3f;
constexpr float FlightSpeed = 3.5f;
// A longer way is split, so that the floor height is taken anew along it: 0.35 m in one frame
// becomes two steps of 0.175 m.
constexpr float LongestStep = 0.2f;
constexpr float AtWaypoint = 0.1f;
constexpr float AtDesk = 0.01f;  // the reach for the cash is measured from there

constexpr float FlinchSeconds = 0.46f;
constexpr float KnockbackDistance = 0.44f;
constexpr float AimCosine = 0.7431448f;  // 42 degrees
constexpr float LabelRange = 25;

// Indexes the headlines in `LabelText`, so both must keep the same order.
enum Headline { Retreating, ThiefOnTheWay, ThiefAtDesk, Extortionist };

std::string LabelText(int headline, int strikesRemaining) {
    constexpr const char* Headlines[] = {"PENYUSUP MUNDUR", "PENCURI • MENUJU KANTOR", "PENCURI • MEJA PENGELOLA",
                                         "PENGGANGGU / PEMALAK"};
    if (headline == Retreating) return Headlines[headline];
    return fmt::format("{}\n{} pukulan untuk mengusir", Headlines[headline], strikesRemaining);
}

}  // namespace

IntruderEncounter::IntruderEncounter(WorldSite& site)
    : site_(site), walker_(site.kit.Root().GetScene().System<engine::Physics>()) {}

bool IntruderEncounter::IsThief() const {
    return intruder_.kind == Simulation::ThiefCrimeKind;
}

std::span<const Vec3> IntruderEncounter::EncounterRoute() const {
    if (IsThief()) return FacilityLayout::SecurityOfficeRoute;
    return FacilityLayout::IntruderEntryRoute;
}

// The figure

void IntruderEncounter::EnsureSecurityActor(const GameState& state) {
    const bool incident = state.crimeTriggered && !state.crimeResolved && !state.dayClosed;
    // The same figure is kept as long as day and kind agree; a new day or another kind of crime
    // gets a new one.
    if (incident && intruder_.figure && intruder_.day == state.day && intruder_.kind == state.crimeKind) return;
    ResetSecurityEncounter();
    if (!incident) return;

    intruder_.day = state.day;
    intruder_.kind = state.crimeKind;
    // Blows counted before the figure was made are taken as seen, or it would flinch for them on
    // arrival.
    intruder_.observedHits = state.crimeHits;
    // Matches the second point of the entry route, where `CreateFigure` puts a fleeing figure:
    // `Flee` then starts with point 0.
    intruder_.enterWaypoint = state.crimeFleeing ? 1 : 0;
    intruder_.phase = state.crimeFleeing ? Phase::Fleeing : Phase::Entering;
    CreateFigure(state.crimeFleeing);
}

void IntruderEncounter::ResetSecurityEncounter() {
    // The figure must be dismissed first, as the next line drops the reference to it.
    Dismiss(intruder_.figure);
    intruder_ = {};
}

void IntruderEncounter::CreateFigure(bool fleeing) {
    Vec3 place = fleeing ? FacilityLayout::IntruderEntryRoute[1] : SpawnPoint;
    place.y = IntruderFloorHeight(site_.ground, place);

    People& people = site_.people;
    engine::Node* figure =
        IsThief() ? people.CityPerson("Pencuri memasuki RULO", place, Chef::No, "thief")
                  : people.CityPerson("Pengganggu / pemalak memasuki RULO", place, Chef::No, "extortionist");
    if (!figure) figure = &people.MakePerson("Penyusup RULO", place, IsThief() ? "465259" : "953F3A");
    figure->SetLocalRotation(NoRotation);
    // Centred at half its height of 1.75 m, the capsule stands on the feet.
    figure->Add<engine::CapsuleCollider>(Axis::Up * 0.875f, 0.32f, 1.75f).SetTrigger(true);
    intruder_.figure = figure;
    intruder_.pose = figure->Add<IntruderBodyPresentation>();
    // Needs both the figure, as the parent of the notes, and the pose that is told about them.
    if (IsThief()) GiveMoney();

    engine::WorldText& label = site_.kit.Text("Status penyusup", "", {0, 2.17, 0}, 48, 0.047f, "FFDEB3", figure);
    intruder_.label = label.Owner();
    intruder_.labelText = CountCaption<2>(label);
}

void IntruderEncounter::GiveMoney() {
    engine::Node& money = intruder_.figure->CreateChild("Uang diambil dari meja pengelola");
    site_.kit.Box("Lembaran uang", Vec3(0), {0.18, 0.012, 0.085}, "79A485", money);
    site_.kit.Box("Pita uang", Vec3(0), {0.032, 0.014, 0.087}, "E7E4CE", money);
    money.SetActive(false);
    intruder_.pose->ConfigureTheft(FacilityLayout::ThiefCashPoint, money);
}

void IntruderEncounter::UpdateLabel(bool fleeing) {
    const Headline thief = intruder_.phase == Phase::Stealing ? ThiefAtDesk : ThiefOnTheWay;
    const int headline = fleeing ? Retreating : IsThief() ? thief : Extortionist;
    intruder_.labelText.Show(LabelText, headline, intruder_.strikesRemaining);
    // Copying the camera's rotation keeps the lettering parallel to the screen.
    intruder_.label->SetRotation(site_.actors.camera->Owner().Rotation());
    intruder_.label->SetActive(Distance(intruder_.figure->Position(), site_.actors.player->Position()) < LabelRange);
}

// Every frame

void IntruderEncounter::UpdateSecurityEncounter(Simulation& sim, float dt, bool running, int speed) {
    const GameState& state = sim.State();
    EnsureSecurityActor(state);
    if (!intruder_.figure) return;

    intruder_.strikesRemaining = std::max(0, sim.IntruderHitsRequired() - state.crimeHits);
    // A strike made through `TryStrikeIntruder` has already raised `observedHits` and does not
    // start a second flinch here.
    if (state.crimeHits > intruder_.observedHits) StartFlinch(state.crimeHits);  // by a guard, or counted online
    if (!running) {
        // While the game stands still the figure holds its pose, but the label goes on turning to
        // the camera.
        intruder_.pose->Freeze();
        return UpdateLabel(state.crimeFleeing);
    }

    speed = std::max(speed, 1);
    // Seconds of game time: at speed 3 a frame of 0.02 s counts as 0.06.
    const float seconds = std::max(dt, 0.f) * speed;
    const Vec3 before = intruder_.figure->Position();
    intruder_.clock += seconds;
    // Comes before flight, so the blow that drives the intruder off is still seen to land.
    if (intruder_.flinchRemaining > 0) {
        Flinch(seconds);
    } else if (state.crimeFleeing) {
        if (Flee(seconds)) {
            sim.CompleteIntruderEscape();
            // Nothing below may run after this, since the figure is gone.
            return ResetSecurityEncounter();
        }
    } else if (intruder_.enterWaypoint < std::ssize(EncounterRoute())) {
        Enter(seconds);
    } else {
        IsThief() ? Steal(seconds) : Threaten(seconds);
    }

    // Measured from the way really covered, so a figure that is blocked does not walk on the spot.
    // Dividing by game time gives the same pace at any game speed.
    const float pace = seconds > 0 ? FlatDistance(before, intruder_.figure->Position()) / seconds : 0;
    // The hand reaches out only once the figure stands still at the desk.
    intruder_.pose->SetTheft(intruder_.phase == Phase::Stealing && pace < 0.08f, intruder_.theftClock);
    intruder_.pose->SetMotion(
        {pace, speed, state.crimeFleeing, intruder_.flinchRemaining / FlinchSeconds, intruder_.clock});
    UpdateLabel(state.crimeFleeing);
}

void IntruderEncounter::Flinch(float seconds) {
    intruder_.phase = Phase::Flinching;
    // The last step is cut to the time left, so the shares add up to the whole knockback: 0.1 s of
    // 0.46 moves 0.44 m by about 0.096.
    const float step = std::min(seconds, intruder_.flinchRemaining);
    intruder_.flinchRemaining -= step;
    MoveIntruder(intruder_.knockback * (step / FlinchSeconds));
}

/// Back over the points that were passed on the way in.
bool IntruderEncounter::Flee(float seconds) {
    intruder_.phase = Phase::Fleeing;
    // Set once per flight. With `enterWaypoint` at 3 the figure heads for points 2, 1 and 0, and
    // then for the exit, which -1 stands for.
    if (!intruder_.fleeWaypoint) intruder_.fleeWaypoint = std::max(intruder_.enterWaypoint - 1, 0);

    int& waypoint = *intruder_.fleeWaypoint;
    const Vec3 target = waypoint >= 0 ? EncounterRoute()[waypoint] : FacilityLayout::IntruderExitRoute.back();
    // The count goes down only on arrival, and the comparison sees the value from before: reaching
    // point 0 still gives false, reaching the exit gives true.
    return WalkIntruderTo(target, FlightSpeed * seconds, AtWaypoint) && waypoint-- < 0;
}

void IntruderEncounter::Enter(float seconds) {
    intruder_.phase = Phase::Entering;
    const std::span<const Vec3> route = EncounterRoute();
    // The last point of the thief's route has to be met to the centimetre, the others to 0.1 m.
    const bool toDesk = IsThief() && intruder_.enterWaypoint + 1 == std::ssize(route);
    const float distance = (IsThief() ? ThiefSpeed : ExtortionistSpeed) * seconds;
    if (WalkIntruderTo(route[intruder_.enterWaypoint], distance, toDesk ? AtDesk : AtWaypoint))
        ++intruder_.enterWaypoint;
}

void IntruderEncounter::Steal(float seconds) {
    // Walked to again every frame, because a blow may have knocked the thief away. Until he is
    // back the phase is `Entering` and the theft's clock stands still.
    const bool atDesk = WalkIntruderTo(FacilityLayout::ThiefDeskStand, ThiefSpeed * seconds, AtDesk);
    intruder_.phase = atDesk ? Phase::Stealing : Phase::Entering;
    if (!atDesk) return;
    TurnToward(*intruder_.figure, Axis::Back, EaseWeight(10, seconds));
    intruder_.theftClock += seconds;
}

void IntruderEncounter::Threaten(float seconds) {
    intruder_.phase = Phase::Threatening;
    const Vec3 toPlayer = Flat(site_.actors.player->Position() - intruder_.figure->Position());
    // Closer than about 0.22 m the direction is too unsteady to turn by.
    if (LengthSquared(toPlayer) > 0.05f) TurnToward(*intruder_.figure, toPlayer, EaseWeight(5, seconds));
}

bool IntruderEncounter::WalkIntruderTo(Vec3 destination, float distance, float arrival) {
    engine::Node& figure = *intruder_.figure;
    const Vec3 way = Flat(destination - figure.Position());
    if (Length(way) <= arrival) return true;

    TurnToward(figure, way, EaseWeight(4, distance));  // by the metre, so that a corner looks alike at any speed
    // Cut to the way that is left, so the figure does not overshoot.
    MoveIntruder(ClampLength(way, distance));
    return FlatDistance(figure.Position(), destination) <= arrival;
}

void IntruderEncounter::MoveIntruder(Vec3 movement) {
    if (Length(movement) < 0.001f) return;
    walker_.Move(
        *intruder_.figure, movement, LongestStep, [this](const engine::Collider& collider) { return Passes(collider); },
        [this](Vec3 point) { return IntruderFloorHeight(site_.ground, point); });
}

bool IntruderEncounter::Passes(const engine::Collider& collider) const {
    // Serves both walking and sight. The line of a strike ends inside the intruder and may start
    // inside the player, so either body would otherwise block it.
    return collider.IsUnder(intruder_.figure) || collider.IsUnder(site_.actors.player);
}

// The baton

SecurityTargetContext IntruderEncounter::GetSecurityTargetContext(const Simulation& sim, Vec3 origin, Vec3 forward,
                                                                  float range) const {
    using enum SecurityTargetStatus;
    const engine::Node* figure = SecurityIntruder();
    if (!sim.CrimeActive() || sim.State().dayClosed || !figure || !figure->ActiveInHierarchy()) return {};

    const Vec3 chest = figure->Position() + Axis::Up * ChestHeight;
    const float distance = Distance(origin, chest);
    // The first test that fails names the status, and the sight line is cast only when the others
    // have passed.
    if (sim.State().crimeFleeing) return {Fleeing, distance};
    if (distance > range) return {OutOfRange, distance};
    if (Dot(Normalized(forward), Normalized(chest - origin)) < AimCosine) return {NeedsAim, distance};

    const bool clear = walker_.SightClear(origin, chest, [this](const engine::Collider& hit) { return Passes(hit); });
    return {clear ? Reachable : Blocked, distance, clear};
}

bool IntruderEncounter::TryStrikeIntruder(Simulation& sim, Vec3 origin, Vec3 forward, float range) {
    const SecurityTargetContext target = GetSecurityTargetContext(sim, origin, forward, range);
    intruder_.strikeHadLineOfSight = target.HasLineOfSight;
    // The simulation is asked last, so a strike that cannot land is not reported to it.
    if (!target.Reachable() || !sim.StrikeIntruder()) return false;

    const Vec3 away = Flat(intruder_.figure->Position() - origin);
    // From within 0.1 m there is no clear direction away, so the intruder is pushed backwards from
    // where he faces.
    intruder_.knockback = (Length(away) > 0.1f ? Normalized(away) : -intruder_.figure->Forward()) * KnockbackDistance;
    intruder_.phase = Phase::Flinching;
    StartFlinch(sim.State().crimeHits);
    return true;
}

void IntruderEncounter::StartFlinch(int hits) {
    intruder_.observedHits = hits;
    // A further blow starts the time again and does not add to it.
    intruder_.flinchRemaining = FlinchSeconds;
}

}  // namespace lumora
