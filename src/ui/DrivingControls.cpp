/*
 * Builds the van's touch controls once, hidden, and then brings them in line with the game on
 * every Update, which just calls Refresh. Refresh settles whether the group is shown and whether
 * it is live, passes that on to the controls, and then fills in speed, gear and brake lights. The
 * stick and the two brakes are read through getters, while the other three buttons call the
 * driving code when tapped.
 */
#include "ui/DrivingControls.h"

#include "control/GameController.h"
#include "control/VanDriving.h"
#include "engine/input/Input.h"
#include "text/PlayerTextControls.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::DrivingCopy;

constexpr Color BrakeColor = ColorOf("A94B54");
constexpr float BrakeTriggerFrom = 0.15f;
constexpr float PulledHandbrakeTilt = -12;

void Light(ActionButton& button, bool lit, Color resting) {
    button.color = lit ? Palette::Orange : resting;
    button.Icon().color = lit ? Palette::Ink : Palette::Paper;
}

}  // namespace

DrivingControls::DrivingControls(GameUI& ui) : ui_(ui), group_(Hidden(Stretch(ui.Hud(), "Kontrol mengemudi"))) {
    Widget& holder = At(group_, "Analog kamera mengemudi", Anchor::BottomRight, {-24, 24}, {216, 258});
    lookStick_ = StickBase(holder, "Analog pandang", " kamera");
    StickKnob(*lookStick_, "Pegangan kamera", "Titik kamera");
    BuildButtons();
    BuildReadOut();
}

void DrivingControls::BuildButtons() {
    using enum HudActionIcon;
    // The lambdas below capture the controller itself through this reference, so they stay valid
    // after this function returns, for as long as the controller lives.
    GameController& game = ui_.Game();
    Widget& holder = At(group_, "Rem dan alat mobil", Anchor::BottomRight, {-260, 42}, {244, 358});
    // The two brakes get no click action, since what counts is whether they are down; that is read
    // through Held().
    brake_ = ui_.IconActionButton<TouchHoldButton>(holder, "Rem mobil", Brake, {140, 248}, 92, nullptr, BrakeColor);
    handbrake_ = ui_.IconActionButton<TouchHoldButton>(holder, "Rem tangan", Handbrake, {140, 120}, 92, nullptr);
    recenter_ = ui_.IconActionButton(holder, "Luruskan kamera", Recenter, {140, 0}, 80,
                                     [&game] { game.Driving().RecenterVehicleCamera(); });
    horn_ =
        ui_.IconActionButton(holder, "Klakson", Horn, {40, 198}, 80, [&game] { game.Driving().SoundVehicleHorn(); });
    unstuck_ = ui_.IconActionButton(holder, "Bebaskan mobil", Recover, {40, 82}, 80,
                                    [&game] { game.Driving().UnstuckVehicle(); });
}

void DrivingControls::BuildReadOut() {
    Image& panel =
        Passive(Panel(group_, "Kecepatan mobil", Anchor::BottomLeft, {250, 42}, {176, 68}, Palette::SimulatorGlass));
    speed_ = ui_.Text(panel, "00", 30, {10, 10, 62, 44}, Palette::White, Bold, Align::Right);
    ui_.Text(panel, "km/jam", 14, {78, 25, 48, 26}, Palette::SimulatorMuted).wraps = false;
    gear_ = ui_.Text(panel, "N", 23, {138, 14, 28, 36}, Palette::Orange, Bold, Align::Center);
}

void DrivingControls::ResetDrivingInput() {
    lookStick_->ResetInput();
    brake_->ResetInput();
    handbrake_->ResetInput();
}

void DrivingControls::Refresh() {
    GameController& game = ui_.Game();
    const bool shown =
        ui_.ScreenControlsEnabled() && game.Started() && game.InVehicle() && !game.Overview() && !ui_.ModalOpen();
    const bool live = shown && game.Playing();
    group_.SetActive(shown);
    SetLive(group_, live);
    lookStick_->SetInputEnabled(live);
    brake_->SetInputEnabled(live);
    handbrake_->SetInputEnabled(live);
    recenter_->interactable = horn_->interactable = live;
    unstuck_->interactable = live && game.Driving().CanUnstuckVehicle();
    // This return has to stay below the lines above, so that hiding the group also switches off
    // the stick and the brakes. Otherwise a brake held at that moment could go on counting.
    if (!shown) return;

    speed_->SetText(Copy::Speed(game.Driving().VehicleSpeedKph()));
    gear_->SetText(Copy::GearLetter(game.Driving().VehicleGear()));
    lookStick_->SetVisualInput(game.Controls().RightStick());
    ShowBrakes(live);
}

void DrivingControls::ShowBrakes(bool live) {
    const engine::Input& input = ui_.Game().Controls();
    const bool pulled = live && (HandbrakeHeld() || input.ShiftHeld() || input.Held(engine::PadButton::South));
    // The light follows the keyboard, the pad and the van's own braking as well as the touch
    // button. A left trigger at 0.15 leaves it dark, one at 0.2 lights it.
    const bool braking = live && (BrakeHeld() || ui_.Game().Driving().VehicleBraking() ||
                                  input.Held(engine::Key::Space) || input.LeftTrigger() > BrakeTriggerFrom);
    Light(*brake_, braking, BrakeColor);
    Light(*handbrake_, pulled, Palette::ControlFace);
    handbrake_->Icon().rotation = pulled ? PulledHandbrakeTilt : 0;
    gear_->color = braking || pulled ? Palette::Orange : Palette::Paper;
}

}  // namespace lumora
