/*
 * Ties the game's root object to the application: it starts the loading sequence, reacts to focus,
 * pause and quit events, and hands out the parts that start-up builds. Those parts appear in
 * stages, so some methods test for a missing one while the plain accessors dereference at once and
 * need it to exist. Leaving the game by focus, pause or quit goes through `Save`, whose result is
 * read back from `saveError_`. The settings are kept in the application's preferences and take
 * effect as soon as they are changed.
 */
#include "control/GameController.h"

#include "ambient/LightweightAmbientOcclusion.h"
#include "audio/GameAudio.h"
#include "control/GameControllerParts.h"
#include "control/SaveStore.h"
#include "core/Log.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "engine/sound/AudioSource.h"
#include "online/OnlinePlay.h"
#include "ui/GameUI.h"
#include "village/VillageWorld.h"

namespace lumora {
namespace {

constexpr auto FrameRateKey = "TargetFPS";

}  // namespace

GameController::GameController(bool verificationSession) : verificationSession_(verificationSession) {}

// Defined here because the `unique_ptr` members need the complete types of `Shell`, `Concerns` and
// the others, which the header only declares.
GameController::~GameController() = default;

// Life

void GameController::OnCreate() {
    // Comes first: `App()` dereferences this pointer, and every step below uses `App()`.
    application_ = &engine::Application::Of(GetScene());
    // The stored rate is snapped before use: 44 gives 30, while 45 and 144 both give 60.
    App().SetTargetFrameRate(TargetFrameRate());

    shell_ = std::make_unique<Shell>(App(), Time());
    // The connections capture `this`, so they are held in the shell and cleared in `OnDestroy`.
    shell_->applicationEvents = {
        App().FocusChanged.Connect([this](bool focused) { OnFocusChanged(focused); }),
        App().PauseChanged.Connect([this](bool paused) { OnPauseChanged(paused); }),
        App().Quitting.Connect([this] {
            // Saving first brings `saveError_` up to date for the check below.
            Save();
            // A quit from the system cannot wait for a retry; the log keeps what is lost.
            if (Started() && saveError_) {
                Log::Warning(
                    "Keluar tanpa menyimpan: hari {} detik {:.0f} tidak tersimpan; {} tetap berisi simpanan "
                    "terakhir yang berhasil.",
                    State().day, State().elapsed, SavePath().string());
            }
            ScreenHold().ReleaseScreenAwake();
        }),
    };
    App().SetCloseGuard([this] { return MayClose(); });
    shell_->loading = StartupLoadingScreen::Show(Owner());
    StartSequence(DriveStartup());
}

void GameController::OnEnable() {
    ScreenHold().SetActive(true);
}

void GameController::OnDisable() {
    // The controller can be disabled before start-up has made a simulation.
    if (sim_) Sim().EmployeeSecurityAccessIds().clear();
    ScreenHold().SetActive(false);
}

void GameController::OnDestroy() {
    // The guard captures `this` and would otherwise outlive the controller inside the application.
    App().SetCloseGuard({});
    // Others may share the simulation through `SharedSim`, so its notices must be cut off here
    // rather than left to its destruction.
    noticeToasts_.reset();
    shell_->applicationEvents.clear();
}

void GameController::OnFocusChanged(bool focused) {
    ScreenHold().SetScreenAwakeFocus(focused);
    // Isolation only shields a run from losing the focus; a pause from the system still interrupts
    // it.
    if (!focused && !isolated_) Interrupt();
}

void GameController::OnPauseChanged(bool paused) {
    ScreenHold().SetScreenAwakePause(paused);
    if (paused) Interrupt();
}

/// The player has gone away, and the application may never be woken again.
void GameController::Interrupt() {
    if (!Started()) return;
    Sim().EmployeeSecurityAccessIds().clear();
    Driving().Stop();
    Save();
    // Regaining the focus does not undo this: the session stays paused until something else clears
    // the flag.
    session_.paused = true;
    UI().ResetStick();
}

// What it owns

const StartupDiagnostics& GameController::Diagnostics() const {
    return shell_->diagnostics;
}
const DayNightSettings& GameController::EnvironmentSettings() const {
    return shell_->environmentSettings;
}
ScreenAwake& GameController::ScreenHold() const {
    return shell_->screenAwake;
}
const engine::Input& GameController::Controls() const {
    return App().GetInput();
}
OwnerOnFoot& GameController::Walking() const {
    // This and the accessors below that go through `concerns_` are valid only once start-up has
    // created it.
    return concerns_->walking;
}
VanDriving& GameController::Driving() const {
    return concerns_->driving;
}
CameraRig& GameController::Cameras() const {
    return concerns_->cameras;
}
Interactions& GameController::Stations() const {
    return concerns_->stations;
}
SupplyCarrying& GameController::Parcels() const {
    return concerns_->parcels;
}
LitterCleaning& GameController::Litter() const {
    return concerns_->litter;
}
SecurityBaton& GameController::Baton() const {
    return concerns_->baton;
}
ProtestTalks& GameController::Protests() const {
    return concerns_->protests;
}
RouteGuidance& GameController::Navigation() const {
    return concerns_->navigation;
}
OnboardingGuide& GameController::Guide() const {
    return concerns_->guide;
}
EnvironmentAlerts& GameController::ConditionAlerts() const {
    return concerns_->conditionAlerts;
}
DeliveryAlerts& GameController::DeadlineAlerts() const {
    return concerns_->deadlineAlerts;
}
MultiplayerClient& GameController::Multiplayer() const {
    return Online().Client();
}

void GameController::SetSim(std::shared_ptr<Simulation> sim) {
    sim_ = std::move(sim);
    // Assigning the new subscription replaces the one to the previous simulation, so a game set
    // aside raises no toasts. The lambda tests `ui_` because a notice may come while there is no
    // interface.
    noticeToasts_ = Sim().Notice.Connect([this](const std::string& message) {
        if (ui_) UI().Toast(message);
    });
}

// The session

bool GameController::OnlineKitchen() const {
    // `online_` is made last, so until then the answer is simply no.
    return online_ && Online().OnlineKitchen();
}

bool GameController::OnlineVisiting() const {
    return online_ && Online().Visit().Active();
}

bool GameController::Playing() const {
    // The order matters: `Started()` is tested first, so that on the main menu neither the
    // interface nor the simulation is asked.
    return Started() && !Paused() && !UI().ModalOpen() && Sim().ServiceOpen();
}

bool GameController::HoldingSupply() const {
    return Parcels().HoldingSupply();
}

bool GameController::HandsBusy() const {
    return Litter().IsCleaningLitter() || Baton().SecuritySwinging();
}

// Settings and sound

int GameController::TargetFrameRate() const {
    // The nearer of the two that the settings offer, for any number stored: any other rate would slow the start-up to a
    // crawl or leave the frame rate unbounded.
    return StoredFrameRate() < 45 ? 30 : 60;
}

float GameController::StoredFrameRate() const {
    return App().GetPreferences().GetFloat(FrameRateKey, 60);
}

void GameController::SetTargetFrameRate(int framesPerSecond) {
    // The rate is applied and stored as given; only the next start-up snaps it to 30 or 60.
    App().SetTargetFrameRate(framesPerSecond);
    App().GetPreferences().SetInt(FrameRateKey, framesPerSecond);
    App().GetPreferences().Save();
}

bool GameController::ShadowsEnabled() const {
    // Shadows are on when nothing is stored, and any stored number other than 1 means off.
    return App().GetPreferences().GetInt("Shadows", 1) == 1;
}

void GameController::SetShadows(bool enabled) {
    GetScene().System<engine::Environment>().shadows = enabled;
    Owner().ForEachBelow<engine::Light>(
        [enabled](engine::Light& light) {
            // Other kinds of light keep their own shadow setting.
            if (light.type == engine::LightType::Directional) light.shadows = enabled;
        },
        engine::Search::Active);
    App().GetPreferences().SetInt("Shadows", enabled);
    App().GetPreferences().Save();
}

bool GameController::AmbientOcclusionEnabled() const {
    return LightweightAmbientOcclusion::UserEnabled(GetScene());
}

void GameController::SetAmbientOcclusion(bool enabled) {
    LightweightAmbientOcclusion::SetUserEnabled(GetScene(), enabled);
    App().GetPreferences().SetInt(LightweightAmbientOcclusion::PreferenceKey, enabled);
    App().GetPreferences().Save();
}

void GameController::Play(GameSound sound) {
    // Without audio, as before start-up has succeeded, the sound is dropped silently.
    if (audio_) audio_->Play(sound);
}

engine::AudioSource& GameController::CreateSoundSource(std::string name) {
    auto& source = Owner().CreateChild(std::move(name)).Add<engine::AudioSource>();
    // Unlike `Play`, this needs `audio_` to exist already, so sources can be created only after
    // the audio.
    audio_->RegisterLegacy(source);
    return source;
}

}  // namespace lumora
