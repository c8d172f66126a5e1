#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "audio/GameSound.h"
#include "core/Signal.h"
#include "engine/scene/Behaviour.h"
#include "rules/Simulation.h"

namespace lumora {

namespace engine {
class Application;
class AudioSource;
class Input;
}  // namespace engine

class CameraRig;
class DeliveryAlerts;
class EnvironmentAlerts;
class GameAudio;
class GameUI;
class Interactions;
class LitterCleaning;
class MultiplayerClient;
class OnboardingGuide;
class OnlinePlay;
class OwnerOnFoot;
class ProtestTalks;
class RouteGuidance;
class SaveStore;
class ScreenAwake;
class SecurityBaton;
class StartupDiagnostics;
class SupplyCarrying;
class VanDriving;
class VillageWorld;
struct DayNightSettings;

/// Where a play session stands. None of it is saved.
struct SessionFlags {
    bool started = false;  ///< False on the main menu.
    bool paused = false;
    bool overview = true;  ///< The map overview shows in place of the owner's view.
    int speed = 1;         ///< 1, 3 or 5.
};

/// The root of the game: the one thing that a scene must be given. It builds everything else behind the loading
/// screen, runs the main loop and owns the concerns of player control.
class GameController final : public engine::Behaviour {
public:
    /// A verification session keeps its own save file.
    explicit GameController(bool verificationSession = false);
    ~GameController() override;

    // ---- Start-up (GameControllerStartup.cpp) ----

    /// Raised once, when everything below stands.
    Signal<> StartupCompleted;

    bool StartupReady() const { return startup_ == Startup::Ready; }
    bool StartupFailed() const { return startup_ == Startup::Failed; }
    const StartupDiagnostics& Diagnostics() const;

    // ---- What it owns. Only the application's services exist before start-up has made the rest. ----

    engine::Application& App() const { return *application_; }
    const engine::Input& Controls() const;

    /// Replaced by a new game, a resume and the online kitchen: keep neither it nor anything inside it.
    Simulation& Sim() const { return *sim_; }
    GameState& State() const { return sim_->State(); }
    /// For setting a game aside; `SetSim` takes it back.
    const std::shared_ptr<Simulation>& SharedSim() const { return sim_; }
    /// From now on the notices of this simulation, and of no other, become toasts.
    void SetSim(std::shared_ptr<Simulation> sim);

    VillageWorld& World() const { return *world_; }
    GameUI& UI() const { return *ui_; }
    /// Null until start-up has succeeded.
    GameAudio* Audio() const { return audio_.Get(); }
    const DayNightSettings& EnvironmentSettings() const;

    OwnerOnFoot& Walking() const;
    VanDriving& Driving() const;
    CameraRig& Cameras() const;
    Interactions& Stations() const;
    SupplyCarrying& Parcels() const;
    LitterCleaning& Litter() const;
    SecurityBaton& Baton() const;
    ProtestTalks& Protests() const;
    RouteGuidance& Navigation() const;
    OnboardingGuide& Guide() const;
    EnvironmentAlerts& ConditionAlerts() const;
    DeliveryAlerts& DeadlineAlerts() const;
    ScreenAwake& ScreenHold() const;
    /// These two come last, once `StartupReady`.
    OnlinePlay& Online() const { return *online_; }
    MultiplayerClient& Multiplayer() const;

    // ---- The session ----

    bool Started() const { return session_.started; }
    bool Paused() const { return session_.paused; }
    bool Overview() const { return session_.overview; }
    int Speed() const { return session_.speed; }
    /// For what suspends or takes over a session: the overview, the pause menu, online play, the scripted run.
    SessionFlags& Session() { return session_; }

    /// The game service decides this kitchen's state, and the offline game is set aside. Also during a visit from it.
    bool OnlineKitchen() const;
    /// The player is in another player's kitchen.
    bool OnlineVisiting() const;

    bool InVehicle() const { return State().inVehicle; }
    bool FirstPerson() const { return Started() && !Overview() && !InVehicle(); }
    /// A game is started, its day is open, and neither a pause nor a screen holds it up.
    bool Playing() const;
    /// Playing, and seeing the world through the owner's eyes or from behind the van.
    bool InControl() const { return Playing() && !Overview(); }
    bool HoldingSupply() const;
    /// A litter cleaning or a baton swing is under way.
    bool HandsBusy() const;

    /// One turn of the main loop, for whoever has switched the controller off to step it by hand.
    void StepFrame() { Update(); }

    // ---- Game flow (GameControllerFlow.cpp) ----

    /// Starts a new game, or resumes the saved one.
    void Begin(bool resume);
    void EndDay();
    void NextDay();
    /// Refused, with a notice, when the game cannot be saved first.
    void ReturnToMenu();
    void ResumeGameplay();
    void TogglePause();
    void ToggleSpeed();
    void HandleEscape();
    /// Whether the window may close: a started game must be saved first, as before "Keluar".
    bool MayClose();
    /// True when the kitchen is closed for good; its screen has then taken over.
    bool HandleOperationalClosure();
    /// Hands the rules' clock to the sky.
    void SyncServiceEnvironmentClock();

    // ---- Saving (GameControllerSaving.cpp) ----

    static constexpr auto PlayerSaveName = "lumora-save-v1.json";
    static constexpr auto VerificationSaveName = "lumora-verification.json";

    static bool ValidSave(const GameState& state);

    bool VerificationSession() const { return verificationSession_; }
    void SetVerificationSession(bool own) { verificationSession_ = own; }
    /// A run that nobody watches is not paused by losing the focus.
    void SetIsolated(bool isolated) { isolated_ = isolated; }

    /// The folder of the saves, the online session and the verification reports.
    const std::filesystem::path& PersistentDataPath() const;
    std::filesystem::path SavePath() const;
    bool HasSave() const;
    /// Saves a started offline game. A failure is shown as a notice and sets `SaveError`; nothing is thrown.
    void Save();
    bool SaveError() const { return saveError_; }
    /// What follows every change that the player makes to the game.
    void SaveAndRefresh();

    // ---- Settings and sound ----

    /// The stored frame rate, brought to the nearer of the two that the settings offer: 30 or 60, and 60 when none
    /// is stored.
    int TargetFrameRate() const;
    /// The rate as it is stored, 60 when none is: the settings mark it only when it is one they offer.
    float StoredFrameRate() const;
    /// Paces the game at once and stores the rate.
    void SetTargetFrameRate(int framesPerSecond);
    bool ShadowsEnabled() const;
    void SetShadows(bool enabled);
    bool AmbientOcclusionEnabled() const;
    void SetAmbientOcclusion(bool enabled);

    void Play(GameSound sound);
    /// A 2D source under the controller, whose volume follows the effects setting.
    engine::AudioSource& CreateSoundSource(std::string name);

private:
    enum class Startup { Loading, Ready, Failed };
    struct Shell;
    struct Concerns;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFocusChanged(bool focused);
    void OnPauseChanged(bool paused);
    void Interrupt();

    Sequence DriveStartup();
    Sequence InitializeStartup();
    void ReportStartupProgress(float progress, std::string_view stage);
    void CompleteStartup();

    // The main loop (GameControllerLoop.cpp)
    void Update() override;
    void ReadActionKeys();
    bool AdvanceGame(float dt);
    void MoveOwner(float dt);
    void HoldGame();
    void PresentFrame(float dt, bool running);

    void PlaceOwnerAndVan(bool resume);
    void ResetDayConcerns(bool keepDeliveryAlerts);
    void Greet();
    void RecordPoses();
    /// The store of `SavePath`, kept while the path stays, so that it knows the file that it read or wrote last.
    SaveStore& Store();

    engine::Application* application_ = nullptr;
    std::unique_ptr<Shell> shell_;
    std::shared_ptr<Simulation> sim_;
    Subscription noticeToasts_;
    std::unique_ptr<VillageWorld> world_;
    engine::Handle<GameUI> ui_;
    engine::Handle<GameAudio> audio_;
    std::unique_ptr<Concerns> concerns_;
    engine::Handle<OnlinePlay> online_;
    std::unique_ptr<SaveStore> store_;

    Startup startup_ = Startup::Loading;
    SessionFlags session_;
    float saveTimer_ = 0;  // seconds
    float uiTimer_ = 0;
    bool ranLastFrame_ = false;
    bool verificationSession_;
    bool isolated_ = false;
    bool recoveredBackup_ = false;  // until the first save of a game resumed from the backup
    bool saveError_ = false;
};

}  // namespace lumora
