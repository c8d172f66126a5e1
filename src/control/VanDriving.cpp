/*
 * Drives the van by moving the owner's capsule and setting the van down wherever the capsule got
 * to. In each substep the drive model proposes a speed and heading, PlanTravel and Roll find how
 * much of the move was free, and that share goes back into the model's speed. The model keeps its
 * own copy of the heading, so a turn without room is undone there before the van is posed. Getting
 * in, getting out and recovery therefore place things first and reset the model afterwards.
 */
#include "control/VanDriving.h"

#include "control/CameraRig.h"
#include "control/GameController.h"
#include "control/Interactions.h"
#include "control/OwnerOnFoot.h"
#include "engine/physics/CharacterController.h"
#include "text/PlayerTextController.h"
#include "ui/GameUI.h"
#include "village/VillageWorld.h"
#include "world/PersonAnimation.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::ControllerCopy;

constexpr float LongestFrame = 0.1f;  // seconds
// A frame makes about five substeps at most; time beyond LongestFrame is dropped. At 14 m/s a
// substep covers 0.28 m. It must stay below the 0.05 s that the model accepts per step, or driving
// time would be lost.
constexpr float SubStep = 0.02f;
constexpr float DownwardPush = 5;  // m/s; keeps the capsule on a falling road
constexpr float RoadEdgeMargin = -0.25f;
constexpr float BoardingReach = 4;
constexpr float RecoveryWaitSeconds = 8;

Vec3 Along(float heading) {
    return Yaw(heading) * Axis::Forward;
}

}  // namespace

VanDriving::VanDriving(GameController& game) : game_(game), world_(game.World()), reach_(world_, 16) {}

// Driving

void VanDriving::MoveVehicle(const DrivingInput& input, float dt) {
    if (!game_.InControl() || !game_.InVehicle()) return Stop();
    // The model still holds the braking state of the previous step here, so the sound plays as
    // braking begins and not in each frame it lasts.
    if ((input.brake || input.handbrake) && !model_.Braking() && VehicleSpeedKph() > 5) game_.Play(GameSound::Brake);

    // A frame of 0.05 s runs as 0.02, 0.02 and 0.01. The small threshold keeps a rounding
    // remainder from becoming another step.
    for (float remaining = Clamp(dt, 0, LongestFrame); remaining > 0.00001f; remaining -= SubStep) {
        if (!DriveStep(input, std::min(remaining, SubStep))) break;
    }
    // The returned distance replaces the sum, so metres that were not charged carry over to the
    // next frame.
    distanceTravelled_ = game_.Sim().ChargeDrivenDistance(distanceTravelled_);
}

bool VanDriving::DriveStep(const DrivingInput& input, float dt) {
    const Vec3 start = world_.Player().Position();
    const float oldHeading = model_.Heading();

    model_.Step(input.stick, input.brake, input.handbrake, !world_.OnDriveableRoad(start, RoadEdgeMargin), dt);
    const Travel travel = PlanTravel(start, oldHeading, dt);
    // The plan's fraction is a forecast and Roll's is what the capsule really made; the smaller
    // one scales the speed.
    model_.ConstrainSpeed(std::min(travel.freeFraction, Roll(travel, dt)));

    const Vec3 end = world_.Player().Position();
    // The capsule may have slid off the planned line, so the turn is tested again where it ended
    // up, before the van is posed with it.
    if (!Fits(end, oldHeading)) model_.RestoreHeading(oldHeading);
    world_.Driving().GroundVehicle(world_.Van(), end, Along(model_.Heading()));
    world_.Driving().AnimateDrivenVehicle(model_.Speed(), model_.Steering(), dt);
    distanceTravelled_ += FlatDistance(start, end);

    PedestrianContact contact;
    if (!world_.TrySweepPedestrianCollision(start, end, model_.Heading(), model_.Speed(), contact)) return true;
    RecordPedestrianContact(contact);
    return false;
}

void VanDriving::RecordPedestrianContact(const PedestrianContact& contact) {
    Stop();
    // The contact carries its own speed, so the stop above does not lose it.
    if (!game_.Sim().ReportPedestrianCollision(contact.Id, contact.Speed)) return;
    game_.SaveAndRefresh();
    game_.HandleOperationalClosure();
}

bool VanDriving::Fits(Vec3 position, float oldHeading) const {
    // An unchanged heading passes untested, so a van in a tight spot is not refused for the way it
    // already stands.
    return model_.Heading() == oldHeading || world_.Positions().VehicleHeadingClear(position, model_.Heading());
}

/// A turn that would swing the body into something, at either end of the move, is taken back.
VanDriving::Travel VanDriving::PlanTravel(Vec3 start, float oldHeading, float dt) {
    // Reads the model's heading at each call, so the same plan serves the turn and, after the
    // heading is restored, the straight move. A turn from 10 to 14 degrees travels along 12, the
    // middle of the arc.
    const auto plan = [&] {
        const Vec3 displacement = Along(LerpAngle(oldHeading, model_.Heading(), 0.5f)) * model_.Speed() * dt;
        return Travel{displacement, world_.Positions().VehicleTravelFraction(start, displacement, oldHeading)};
    };

    if (Fits(start, oldHeading)) {
        const Travel turning = plan();
        if (Fits(start + turning.Free(), oldHeading)) return turning;
    }
    model_.RestoreHeading(oldHeading);
    return plan();
}

float VanDriving::Roll(const Travel& travel, float dt) {
    engine::Node& owner = world_.Player();
    const Vec3 start = owner.Position();
    const engine::CollisionFlags touched = world_.Controller().Move(travel.Free() + Axis::Down * (DownwardPush * dt));
    if (KeepInsideWorld(owner)) Stop();

    const Vec3 moved = Flat(owner.Position() - start);
    const float planned = Length(travel.displacement);
    // Too short to measure, and the division below would blow up. At half throttle the first 0.02
    // s from rest plans only 0.00076 m, which must not count as blocked.
    if (planned <= 0.001f) return 1;

    // Far from the origin floats are coarse enough to swallow part of a move, which is no reason to slow down.
    const float rounding = std::max(std::abs(start.x), std::abs(start.z)) * 0.0000002f + 0.00002f;
    // Touching the ground is expected because of the downward push, so only side contact matters.
    // At 500 m from the origin the tolerance is 0.00012 m.
    if (travel.freeFraction >= 0.999f && !touched.sides && std::abs(Length(moved) - planned) <= rounding) return 1;
    // Only progress along the plan counts, not sideways slip: with 0.2 m planned and 0.1 m made in
    // that direction, the result is 0.5.
    return Clamp01(Dot(moved, travel.displacement) / Square(planned));
}

void VanDriving::SettleRoadIncident() {
    if (!game_.Started() || !game_.Sim().ServiceOpen()) return;
    game_.Sim().SettleRoadIncident();
    game_.SaveAndRefresh();
}

// Getting in and out

void VanDriving::ToggleVehicle() {
    if (!game_.InControl()) return;
    if (const char* refusal = ToggleRefusal()) return game_.UI().Toast(refusal);

    // Read before Board or Alight flips the state, because the reset, sounds and toast below
    // depend on which way it went.
    const bool boarding = !game_.InVehicle();
    if (boarding) {
        Board();
    } else if (!Alight()) {
        return game_.UI().Toast(Copy::ExitBlocked);
    }
    game_.Walking().ResetOwnerJump();
    ResetVehicleDriving(boarding);
    game_.UI().ResetStick();
    game_.UI().Refresh();

    game_.Play(GameSound::Door);
    game_.Play(boarding ? GameSound::EngineStart : GameSound::EngineStop);
    game_.UI().Toast(boarding ? Copy::Driving(game_.UI().Touch()) : Copy::Exited);
    game_.Save();
}

/// Not through a wall or a shop's glass, though over a table or a planter and past a passer-by.
bool VanDriving::WithinReach() {
    constexpr float Chest = 1.3f;  // above the feet
    const Vec3 owner = world_.Player().Position(), van = world_.Van().Position();
    if (Distance(owner, van) > BoardingReach) return false;
    // The line runs level at the owner's chest height, so a van standing higher or lower does not
    // tilt it into the ground.
    const Vec3 from = owner + Axis::Up * Chest, to = WithY(van, from.y);
    return Distance(from, to) < 0.01f || reach_.WayClear(from, to, 0, [&](const engine::Node& node) {
        return node.IsUnder(world_.Van()) || node.GetAbove<PersonAnimation>();
    });
}

const char* VanDriving::ToggleRefusal() {
    if (game_.HandsBusy()) return "Tunggu aktivitas di tangan selesai sebelum naik atau turun mobil.";
    if (game_.HoldingSupply()) return "Taruh barang di area muat mobil sebelum naik.";
    if (game_.InVehicle()) return Parked() ? nullptr : Copy::ParkFirst;
    return WithinReach() ? nullptr : Copy::ApproachCar(game_.UI().Touch());
}

void VanDriving::Board() {
    Seat(true);
    // The owner was standing beside the van; the capsule now has to take the van's place, since
    // each drive step starts from the owner's position.
    PutVan(world_.Site().ground.OnGround(world_.Van().Position(), 0.12f), world_.Van().Forward());
}

bool VanDriving::Alight() {
    // Asked for while still seated. Nothing has changed yet if there is no spot, so the caller
    // only has to say so.
    const std::optional<Vec3> spot = world_.Driving().TryVehicleExit();
    if (!spot) return false;
    world_.Player().SetPosition(*spot);
    Seat(false);
    return true;
}

void VanDriving::Seat(bool inVehicle) {
    game_.State().inVehicle = inVehicle;
    world_.Driving().SetVehicleOccupied(inVehicle);
    world_.Controller().SetRadius(inVehicle ? PositionResolver::DrivingRadius : PositionResolver::WalkingRadius);
    world_.PlayerVisual().SetActive(!inVehicle);
}

void VanDriving::PutVan(Vec3 position, Vec3 forward) {
    world_.Player().SetPosition(position);
    world_.Driving().GroundVehicle(world_.Van(), position, forward);
}

void VanDriving::ResetVehicleDriving(bool driving) {
    // Takes the heading from the van itself, so the van must already be in its final pose.
    model_.Reset(YawOf(world_.Van().Forward()));
    game_.Cameras().ResetChase();
    if (driving) game_.Cameras().yaw = model_.Heading();
}

void VanDriving::ResetTrip() {
    distanceTravelled_ = 0;
    recoveryUntil_ = 0;
}

// The driver's buttons

bool VanDriving::AtTheWheel() const {
    return game_.InControl() && game_.InVehicle();
}

bool VanDriving::CanUnstuckVehicle() const {
    return AtTheWheel() && game_.Time().elapsed >= recoveryUntil_;
}

void VanDriving::UnstuckVehicle() {
    if (!CanUnstuckVehicle()) return;
    const auto pose = world_.Driving().TryRecoverVehicle();
    if (!pose) return game_.UI().Toast(PlayerText::VehicleRecoveryCopy::NoSpace);

    // Kept before PutVan moves the van, for the distance reported below.
    const Vec3 stuckAt = world_.Van().Position();
    PutVan(pose->position, Along(pose->heading));
    ResetVehicleDriving(true);
    game_.UI().ResetStick();
    // The wait starts only after a successful recovery; a failed try can be repeated at once.
    recoveryUntil_ = game_.Time().elapsed + RecoveryWaitSeconds;
    game_.Stations().FindNearby();
    game_.UI().Toast(PlayerText::VehicleRecoveryCopy::Recovered(Distance(stuckAt, world_.Van().Position())));
    game_.SaveAndRefresh();
}

void VanDriving::RecenterVehicleCamera() {
    if (!AtTheWheel()) return;
    game_.Cameras().yaw = model_.Heading();
    game_.Cameras().ResetChase();
}

void VanDriving::SoundVehicleHorn() {
    if (AtTheWheel()) world_.Driving().SoundVehicleHorn();
}

}  // namespace lumora
