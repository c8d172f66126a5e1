/*
 * Runs one frame of play. Update first lets an online visit or a closure take the frame, then
 * reads the action keys, and then either advances the game or holds it before the frame is
 * presented. AdvanceGame ticks the simulation before it moves the owner, because the tick can end
 * the game and the owner's new place decides what is in reach. PresentFrame follows both branches,
 * so the menu and open screens keep a living world behind them. The timers for saving and for the
 * UI add up across frames, and ranLastFrame_ carries the state of one frame into the key handling
 * of the next.
 */
#include "control/GameControllerParts.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/scene/Scene.h"
#include "online/OnlinePlay.h"
#include "tablet/Screens.h"
#include "ui/GameUI.h"
#include "village/VillageWorld.h"

namespace lumora {
namespace {

using engine::Key;
using engine::PadButton;

constexpr float AutosaveSeconds = 20;
constexpr float UiRefreshSeconds = 0.12f;
// Negative, so that a positive wheel value lowers the zoom: a wheel value of 2 passes -0.05 to
// ZoomMap.
constexpr float ZoomPerWheelUnit = -0.025f;

Vec2 MovementStick(const engine::Input& input, GameUI& ui) {
    // The sources add up instead of overriding each other, so opposite pushes cancel: (0, 1) from
    // the keys and (0, -1) from a stick give (0, 0).
    return ui.StickValue() + input.DirectionKeys() + input.LeftStick();
}

DrivingInput ReadDrivingInput(const engine::Input& input, GameUI& ui) {
    DrivingInput driving{
        .stick = MovementStick(input, ui),
        .brake = ui.VehicleBrakeHeld() || input.Held(Key::Space) || input.LeftTrigger() > 0.15f,
        .handbrake = ui.VehicleHandbrakeHeld() || input.ShiftHeld() || input.Held(PadButton::South),
    };
    // The trigger can only raise the forward value: stick 0.4 and trigger 0.7 give 0.7. The
    // threshold matters for reversing, since a resting trigger of 0 would otherwise lift a stick
    // of -1 to 0.
    if (input.RightTrigger() > 0.1f) driving.stick.y = std::max(driving.stick.y, input.RightTrigger());
    return driving;
}

/// True once in every `period` seconds.
bool Elapsed(float& timer, float dt, float period) {
    timer += dt;
    if (timer < period) return false;
    // The overshoot is dropped, so the period is the least spacing and not an exact rate. With a
    // period of 0.12 and steps of 0.05 this fires on the third call, at 0.15, and starts again
    // from 0.
    timer = 0;
    return true;
}

}  // namespace

void GameController::Update() {
    if (!StartupReady()) return;
    const float dt = Time().delta;

    if (Online().Visit().UpdateOnlineVisit(dt)) return;
    Online().Kitchen().TrackOnlineDeliveryRoute();
    // Set on every frame, so a changed setting reaches the simulation without a separate notice.
    if (Started() && !OnlineKitchen()) Sim().SetServiceDayLength(EnvironmentSettings().dayLengthMinutes);
    if (HandleOperationalClosure()) return;
    ReadActionKeys();

    // Stored only after ReadActionKeys, which must still see the value of the previous frame.
    const bool running = ranLastFrame_ = Playing();
    if (!running) {
        HoldGame();
    } else if (!AdvanceGame(dt)) {
        return;
    }
    // A closure in the simulation counts as not running, even if the frame began as play.
    PresentFrame(dt, running && !Sim().OperationalClosure());
}

void GameController::ReadActionKeys() {
    const engine::Input& input = Controls();
    // While text is typed, letters such as M or V belong to the text field. Escape is left to it
    // as well.
    if (GetScene().System<engine::CanvasSystem>().Navigation().Typing()) return;

    // Stands before the check for a started game, so that Escape also works on the menu.
    if (input.Pressed(Key::Escape)) HandleEscape();
    if (!Started()) return;

    if (input.Pressed(Key::Tab) && !State().dayClosed) UI().ModalOpen() ? UI().CloseToOwner() : ShowTablet(UI());
    if (input.Pressed(Key::M) && !UI().ModalOpen()) ShowMenu(UI());

    // Each of these knows when it is allowed.
    if (input.Pressed(Key::V)) Cameras().ToggleCamera();
    if (input.Pressed(Key::E)) Stations().Interact();
    if (input.Pressed(Key::F)) Driving().ToggleVehicle();
    if (input.Pressed(Key::C)) Driving().RecenterVehicleCamera();
    if (input.Pressed(Key::H)) Driving().SoundVehicleHorn();
    if (input.Pressed(Key::R)) Driving().UnstuckVehicle();
    // One press either stirs or tries to jump, never both; stirring wins where it is possible.
    if (input.Pressed(Key::Space)) Stations().CanStirCooking() ? Stations().StirCooking() : Walking().TryJump();
    // The press that closed a screen is not a jump as well.
    if (input.Pressed(PadButton::South) && ranLastFrame_) Walking().TryJump();
}

/// False when the kitchen was closed for good meanwhile.
bool GameController::AdvanceGame(float dt) {
    // MoveOwner returns before it reaches MoveVehicle in this view, so the vehicle is stopped here
    // and not left rolling without input.
    if (Overview()) {
        Driving().Stop();
        Cameras().ZoomMap(Controls().Wheel() * ZoomPerWheelUnit);
    }

    concerns_->workContext.UpdateEmployeeWorkContext();
    // An online kitchen does not advance the local simulation.
    if (!OnlineKitchen()) Sim().TickRealSeconds(dt, Speed(), true);
    SyncServiceEnvironmentClock();
    Protests().RefreshFoodProtests();
    // Asked a second time because the tick above may have brought the closure about. Leaving here
    // keeps the owner from moving and the autosave from running after it.
    if (HandleOperationalClosure()) return false;

    MoveOwner(dt);
    // Comes after the move, so that distances are measured from where the owner stands now.
    Stations().FindNearby();
    // Goes before the autosave, so that a save due on the same frame follows the end of the day.
    if (Sim().ServiceTimeElapsed()) EndDay();
    if (Elapsed(saveTimer_, dt, AutosaveSeconds)) Save();
    return true;
}

void GameController::MoveOwner(float dt) {
    CameraRig& view = Cameras();
    // Position and angles are taken before anything moves; the onboarding measures at the end
    // compare against them.
    const Vec3 position = World().Player().Position();
    const float yaw = view.yaw, pitch = view.pitch;

    view.Look(dt);
    if (Overview()) return;
    if (InVehicle()) return Driving().MoveVehicle(ReadDrivingInput(Controls(), UI()), dt);

    // The van's doors take the pose the rules give them before the owner moves: one swung open onto him, by a load or a
    // helper at the van, pushes him out of its way as he moves, before the eye is placed, rather than standing in him.
    World().SyncSupplies(Sim());
    Walking().Walk(MovementStick(Controls(), UI()), dt);
    // Yaw goes through DeltaAngle so that passing the full-turn mark counts as the small turn it
    // is.
    const float looked = std::abs(DeltaAngle(yaw, view.yaw)) + std::abs(view.pitch - pitch);
    // Movement is the distance really covered, not the push on the stick, so leaning against an
    // obstacle adds little or nothing.
    Sim().RecordOnboardingMovement(FlatDistance(position, World().Player().Position()), looked);
}

// The counterpart of AdvanceGame for frames without play: nothing ticks and the vehicle stops, but
// the clock and the protests are still brought in line with the state.
void GameController::HoldGame() {
    Sim().EmployeeSecurityAccessIds().clear();
    Driving().Stop();
    SyncServiceEnvironmentClock();
    Protests().RefreshFoodProtests();
}

/// What goes on in every state: on the menu and behind a screen too.
void GameController::PresentFrame(float dt, bool running) {
    VillageWorld& world = World();
    const GameState& state = State();
    // Runs from 0 at departure to 1 when no time remains: 15 left of 60 gives 0.75. The cast keeps
    // the division in floating point.
    const float courierProgress =
        1 - state.courierRemaining / static_cast<float>(Sim().CourierDuration(state.courierSchool));

    world.SetRegionLevel(state.ruloLevel);
    world.SetDriving(state.inVehicle);
    world.UpdateSecurityArt(state);
    world.Animate(static_cast<float>(Time().elapsed), state.cookingRemaining > 0, state.courierSchool, courierProgress,
                  running);
    world.UpdateSidewalkPedestrians(dt, running);
    world.UpdateTraffic(dt, running);
    // The camera follows after the owner and the world have moved, so it does not trail them by a
    // frame.
    Cameras().UpdateCamera(dt);

    // These are called in every state and are told through the flag whether play goes on, so each
    // can still tidy up or update its view while the game is held.
    Parcels().UpdateSupplyLogistics(running);
    Litter().UpdateLitterGameplay(dt, running);
    Baton().UpdateSecurityGameplay(dt, running);
    ConditionAlerts().UpdateEnvironmentAlerts(dt, running);
    DeadlineAlerts().UpdateDeliveryAlerts(dt, running);
    world.SyncEmployees(Sim(), running, dt, Speed());
    Online().Kitchen().UpdateOnlineRoom(dt);

    Navigation().UpdateNavigation();
    Guide().RefreshOnboardingGuide(true);
    // Refreshing is throttled; code that needs the UI to change at once calls Refresh itself, as
    // SaveAndRefresh does.
    if (Elapsed(uiTimer_, dt, UiRefreshSeconds)) UI().Refresh();
}

}  // namespace lumora
