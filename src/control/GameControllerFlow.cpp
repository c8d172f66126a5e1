/*
 * Carries a session from one stage to the next: begin or resume, close the day, open the next one,
 * pause, and return to the menu. Begin and the next day share one pattern: settle the simulation,
 * place the owner and the van, reset the session flags, then clear the leftovers of the day, since
 * each step reads what the one before it set. Saves come before the screens that depend on their
 * result, and leaving is refused while `saveError_` is set. A permanent closure of the kitchen
 * overrides the normal flow and shows its own screen.
 */
#include "ambient/DayNightEnvironment.h"
#include "control/GameControllerParts.h"
#include "control/SaveStore.h"
#include "online/OnlinePages.h"
#include "online/OnlinePlay.h"
#include "region/FacilityLayout.h"
#include "tablet/Screens.h"
#include "text/PlayerTextFrontEnd.h"
#include "ui/GameUI.h"
#include "village/VillageWorld.h"

namespace lumora {
namespace {

// Compared with the title of the open modal to tell whether the closure screen is already up. If
// the two differed, each call would open the screen again.
constexpr auto ClosureTitle = "RULO ditutup";

}  // namespace

// Beginning

void GameController::Begin(bool resume) {
    if (!StartupReady()) return;
    // Done before the simulation is replaced, so that leaving online play cannot put the set-aside
    // game back over the new one.
    Online().ReturnFromOnlineKitchen();
    Parcels().CancelSupplyDrag();

    std::optional<LoadedGame> loaded;
    if (resume) {
        // Loaded before the current simulation is touched, so a failed resume leaves that in
        // place. An unreadable store may recover, so the player is asked to retry rather than to
        // start anew.
        LoadOutcome outcome = Store().Load();
        if (outcome.unreadable) {
            return UI().Toast("Simpanan belum bisa dibaca dari penyimpanan perangkat. Coba lagi sebentar lagi.");
        }
        if (!outcome.game) {
            return UI().Toast(
                "Permainan dan salinan cadangannya tidak bisa dibuka. Pilih Permainan baru di menu awal.");
        }
        loaded = std::move(outcome.game);
    }
    recoveredBackup_ = loaded && loaded->recoveredBackup;
    World().SyncFoodProtests(nullptr);
    SetSim(loaded ? std::make_shared<Simulation>(std::move(loaded->state)) : std::make_shared<Simulation>());
    Sim().ConfigureServiceClock(EnvironmentSettings().startHour, EnvironmentSettings().dayLengthMinutes, !resume);
    if (!resume) Sim().EnableOnboarding();
    Navigation().CancelNavigation();

    PlaceOwnerAndVan(resume);
    // Assigning the whole struct also clears the pause and returns the speed to 1.
    session_ = {.started = true, .overview = false};
    Cameras().yaw = 0;
    Cameras().pitch = CameraRig::RestPitch;
    ResetDayConcerns(resume);

    UI().CloseModal();
    UI().Refresh();
    // Must precede the save: the greeting depends on `recoveredBackup_`, which holds only until
    // the first save.
    Greet();
    Save();
    // The report says whether the game is saved, so it follows the save.
    if (State().dayClosed && !Sim().OperationalClosure()) ShowReport(UI());
    if (!resume && Sim().OnboardingActive()) ShowOnboardingHelp(UI());
}

/// Puts both where the record has them, or on the nearest clear spot.
void GameController::PlaceOwnerAndVan(bool resume) {
    VillageWorld& world = World();
    const GameState& state = State();
    const Vec3 owner{state.playerX, 0, state.playerZ};
    const Vec3 forward = state.vehiclePoseSaved ? Yaw(state.vehicleHeading) * Axis::Forward : world.Van().Forward();
    // Brings the angle into one turn, so -90 becomes 270.
    const float heading = Repeat(YawOf(forward), 360);

    Driving().Seat(state.inVehicle);
    if (state.inVehicle) {
        // While driving, the owner's recorded position stands for the van as well, so the spot is
        // resolved with the van's heading and the saved van position is not used.
        world.Player().SetPosition(world.Positions().ResolveVehiclePosition(owner, heading));
        world.Driving().GroundVehicle(world.Van(), world.Player().Position(), forward);
        return;
    }
    // A new game parks the van in its home bay and a resumed one at its saved pose. A resumed game
    // without a saved pose leaves the van where it stands.
    if (!resume) {
        world.Driving().GroundVehicle(world.Van(), FacilityLayout::VanHomeBay, Axis::Forward);
    } else if (state.vehiclePoseSaved) {
        const Vec3 parked = world.Positions().ResolveVehiclePosition({state.vehicleX, 0, state.vehicleZ}, heading);
        world.Driving().GroundVehicle(world.Van(), parked, forward);
    }
    world.Player().SetPosition(world.Positions().ResolvePlayerPosition(owner, false));
}

/// Clears what the last day, or the last game, left in the owner's hands and in the world.
void GameController::ResetDayConcerns(bool keepDeliveryAlerts) {
    World().DayNight()->ClearPreview();
    SyncServiceEnvironmentClock();

    Walking().ResetOwnerJump();
    // Reads the seat from the state, so both callers seat the owner before they come here.
    Driving().ResetVehicleDriving(InVehicle());
    Driving().ResetTrip();
    if (SidewalkPedestrianSystem* walkers = World().SidewalkPedestrians()) walkers->ResetContacts();
    Litter().ResetLitterGameplay();
    Baton().ResetSecurityGameplay();
    ConditionAlerts().ResetEnvironmentAlerts();
    DeadlineAlerts().ResetDeliveryAlerts(keepDeliveryAlerts);
    Protests().RefreshFoodProtests();
    // This asks `Playing()`, so the callers set `session_` first. In `Begin` a menu may still be
    // open, which leaves the guard list empty for now.
    concerns_->workContext.UpdateEmployeeWorkContext();
    World().SyncEmployees(Sim(), false, 0, 1);
    UI().ResetStick();
}

void GameController::Greet() {
    // The closure check runs first because it may take over the screen; a closed day gets its
    // report instead of a greeting.
    if (HandleOperationalClosure() || State().dayClosed) return;
    UI().Toast(recoveredBackup_ ? "Permainan dipulihkan dari simpanan cadangan terakhir."
                                : "Selamat datang di Sukarasa! Pilih menu di tablet, lalu beli bahan di Kopdes.");
}

// From day to day

void GameController::EndDay() {
    // Online, the close is only requested from the service, and the local day is left alone.
    if (OnlineKitchen()) return Multiplayer().KitchenAction({.action = "closeDay"});
    Driving().Stop();
    UI().ResetStick();
    Sim().CloseDay();
    SyncServiceEnvironmentClock();
    Save();
    ShowReport(UI());
}

void GameController::NextDay() {
    if (Sim().OperationalClosure()) return ShowOperationalClosure(UI());
    // When the rules refuse a next day, nothing has been moved or reset yet.
    if (!Sim().NextDay()) return;
    Sim().ConfigureServiceClock(EnvironmentSettings().startHour, EnvironmentSettings().dayLengthMinutes, true);
    UI().CloseModal();

    Driving().Seat(false);
    World().Player().SetPosition(FacilityLayout::PlayerSpawn);
    World().Driving().GroundVehicle(World().Van(), FacilityLayout::VanHomeBay, Axis::Forward);
    session_ = {.started = true, .overview = false};
    // Yesterday's directions started from where the owner and the van no longer are.
    Navigation().CancelNavigation();
    ResetDayConcerns(false);

    SaveAndRefresh();
    Play(GameSound::Success);
}

bool GameController::HandleOperationalClosure() {
    // May be called repeatedly: the day is closed and saved only the first time, while the guards
    // and staff are brought in line on every call.
    if (!Started() || !Sim().OperationalClosure()) return false;
    Driving().Stop();
    UI().ResetStick();
    if (!State().dayClosed) {
        Parcels().CancelSupplyDrag();
        Litter().ResetLitterGameplay();
        Baton().ResetSecurityGameplay();
        Sim().CloseDay();
        Save();
    }
    Sim().EmployeeSecurityAccessIds().clear();
    World().SyncEmployees(Sim(), false, 0, 1);
    if (!UI().ModalOpen() || UI().ActiveModalTitle() != ClosureTitle) ShowOperationalClosure(UI());
    return true;
}

void GameController::SyncServiceEnvironmentClock() {
    // The clock is recorded even when there is no sky to show it.
    Sim().RememberServiceClock();
    if (DayNightEnvironment* sky = World().DayNight()) sky->SyncHour(Sim().ClockHour());
}

// Pausing and leaving

void GameController::ReturnToMenu() {
    if (!StartupReady()) return;
    if (OnlineVisiting()) {
        ShowMultiplayerVisit(UI());
        return UI().Toast("Keluar dari lokasi kunjungan terlebih dahulu.");
    }
    // Brings the offline game back before the save, which covers that game only.
    Online().ReturnFromOnlineKitchen();
    Save();
    // Leaves before any flag changes, so the session goes on as it was.
    if (saveError_) return UI().Toast("Permainan belum tersimpan. Tetap di sini dan coba lagi sebelum keluar.");

    Driving().Stop();
    session_.started = false;
    session_.paused = false;
    Protests().RefreshFoodProtests();
    ShowWelcome(UI());
    UI().Refresh();

    Navigation().CancelNavigation();
    Litter().ResetLitterGameplay();
    Baton().ResetSecurityGameplay();
    ConditionAlerts().ResetEnvironmentAlerts();
    DeadlineAlerts().ResetDeliveryAlerts(true);
}

bool GameController::MayClose() {
    if (!Started()) return true;
    Save();
    if (!saveError_) return true;
    UI().Toast(PlayerText::FrontEnd::SaveFailed);
    return false;
}

void GameController::ResumeGameplay() {
    if (!StartupReady()) return;
    if (Sim().OperationalClosure()) return ShowOperationalClosure(UI());
    if (!Started() || State().dayClosed) return;
    session_.paused = false;
    UI().CloseModal();
}

void GameController::TogglePause() {
    if (!Started() || State().dayClosed) return;
    session_.paused = !session_.paused;
    Driving().Stop();
    UI().ResetStick();
    SaveAndRefresh();
}

void GameController::ToggleSpeed() {
    if (!StartupReady()) return;
    // Cycles 1, 3, 5 and back to 1; any other value also becomes 1.
    session_.speed = Speed() == 1 ? 3 : Speed() == 3 ? 5 : 1;
    UI().Refresh();
}

void GameController::HandleEscape() {
    if (!StartupReady()) return;
    // Each press undoes only the topmost thing: a held supply, then a page within the open modal,
    // then the modal or the pause.
    if (HoldingSupply()) return Parcels().CancelSupplyDrag();
    if (UI().ModalOpen() && UI().TryNavigateBack()) return;
    if (!Started()) return;
    // A closed day has no play to return to, so it leads to the pause menu even while a modal is
    // open.
    if (State().dayClosed || (!UI().ModalOpen() && !Paused())) {
        ShowPauseMenu(UI());
    } else {
        UI().CloseToOwner();
    }
}

}  // namespace lumora
