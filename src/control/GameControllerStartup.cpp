/*
 * Brings the game up over many frames while a loading screen shows the progress. InitializeStartup
 * is a coroutine that does the work in small steps and pauses between them; DriveStartup resumes
 * it as often as the frame budget allows and turns an exception into the failed state. When the
 * steps are done, CompleteStartup swaps the loading screen for the world and adds the components
 * that need a finished game. The order within InitializeStartup matters, since later steps use the
 * objects that earlier ones made.
 */
#include "ambient/LightweightAmbientOcclusion.h"
#include "audio/GameAudio.h"
#include "audio/MainMenuMusic.h"
#include "control/GameControllerParts.h"
#include "control/MainMenuDancer.h"
#include "core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "online/OnlinePlay.h"
#include "tablet/Screens.h"
#include "ui/GameUI.h"
#include "village/VillageWorld.h"

namespace lumora {

/// Feeds the start-up as many steps a frame as the budget allows, and catches what it throws.
Sequence GameController::DriveStartup() {
    // The loading screen is on the display for two frames before the work begins.
    while (Time().frame < 3) co_yield Pause::Frame;

    StartupDiagnostics& diagnostics = shell_->diagnostics;
    StartupLoadingScreen& loading = *shell_->loading;
    Sequence steps = InitializeStartup();

    const auto runStep = [&] {
        // Read before the step, because the step may report new progress and so change the stage.
        // The time then counts for the stage in which the work began.
        const std::size_t stage = diagnostics.CurrentStage();
        const Stopwatch work;
        try {
            // The exception is caught around the single step, so that its time is still recorded
            // and the failure is shown on the loading screen below.
            steps.Step();
        } catch (const std::exception& failure) {
            startup_ = Startup::Failed;
            Log::Error("{}", failure.what());
        }
        diagnostics.RecordWork(stage, work.Milliseconds());
    };

    while (true) {
        // New progress ends the frame too, so that every stage is seen.
        const float shownProgress = loading.Progress();
        const Stopwatch slice;
        // At least one step runs in each frame, however long it takes. The budget is checked
        // between steps and does not cut one short: with a budget of 8 ms and steps of 3 ms, three
        // run and the slice ends at 9 ms.
        do {
            runStep();
        } while (!steps.Done() && steps.LastPause() == Pause::Slice && loading.Progress() == shownProgress &&
                 slice.Milliseconds() < diagnostics.FrameBudgetMilliseconds);
        diagnostics.RecordSlice(slice.Milliseconds());
        // Checked before the pause, so the end of the work does not cost another frame.
        if (steps.Done()) break;
        co_yield Pause::Frame;
    }

    if (StartupFailed()) {
        loading.ShowFailure();
        diagnostics.Complete(false);
    } else {
        CompleteStartup();
    }
}

/// Each report names the work that follows it.
Sequence GameController::InitializeStartup() {
    ReportStartupProgress(0.02f, "Menyiapkan permainan");
    co_yield Pause::Slice;

    // The simulation comes first and the world next, as the concerns built after them reach both
    // through the game.
    SetSim(std::make_shared<Simulation>());
    world_ = std::make_unique<VillageWorld>(Owner(), true, true);
    co_await World().BuildIncrementally(
        [this](float progress, std::string_view stage) { ReportStartupProgress(progress, stage); });
    // Waits for the world, which some of the concerns ask for in their constructors.
    concerns_ = std::make_unique<Concerns>(*this);
    DeadlineAlerts().ResetDeliveryAlerts(false);
    ReportStartupProgress(0.94f, "Menyiapkan bahan dan peralatan");
    co_yield Pause::Slice;

    co_await World().InitializeSupplyFacilitiesIncrementally();
    // Runs once the supply facilities are initialised, so that the stock in the simulation is
    // shown in them.
    World().SyncSupplies(Sim());
    ReportStartupProgress(0.96f, "Menyiapkan waktu dan pencahayaan");
    co_yield Pause::Slice;

    World().InitializeDayNight(EnvironmentSettings());
    SetShadows(ShadowsEnabled());
    LightweightAmbientOcclusion::LoadPreference(GetScene(), App().GetPreferences());
    // Without a renderer the preparation is skipped. Otherwise each unfinished call has been given
    // a whole frame's budget, so the loop waits for the next frame and not just for the next
    // slice.
    if (engine::Renderer* renderer = App().GetRenderer()) {
        while (!renderer->Prepare(GetScene(), Diagnostics().FrameBudgetMilliseconds)) co_yield Pause::Frame;
    }
    ReportStartupProgress(0.98f, "Menyiapkan menu");
    co_yield Pause::Slice;

    ui_ = Owner().Add<GameUI>(GetScene(), *this);
    ShowWelcome(UI());
    // A step of zero seconds places the camera without advancing any motion, before the camera is
    // enabled.
    Cameras().UpdateCamera(0);
    ReportStartupProgress(1, "Siap bermain");
    co_yield Pause::Slice;
}

void GameController::ReportStartupProgress(float progress, std::string_view stage) {
    // Diagnostics and loading screen get the same stage name, so the recorded times match what the
    // player saw. A changed progress value also ends the current slice in DriveStartup.
    shell_->diagnostics.ChangeStage(stage);
    shell_->loading->SetProgress(progress, stage);
}

void GameController::CompleteStartup() {
    // The world's camera is switched on before the loading screen goes, so there is a picture to
    // take its place.
    World().Camera().SetEnabled(true);
    shell_->loading->Complete();
    startup_ = Startup::Ready;
    shell_->diagnostics.Complete(true);

    // The order is fixed by use: the music takes the settings of the audio, and the dancer takes
    // the music.
    audio_ = Owner().Add<GameAudio>(*this);
    online_ = Owner().Add<OnlinePlay>(*this);
    const MainMenuMusic& music = Owner().Add<MainMenuMusic>(*this, audio_->Settings());
    Owner().Add<MainMenuDancer>(*this, music);
    // Comes last, so that listeners find the audio and the online play in place.
    StartupCompleted.Emit();
}

}  // namespace lumora
