/*
 * Writes the running game to disk and picks the file it goes to. Save first brings the supplies,
 * the clock and the poses into the state, then hands the state to a SaveStore. A failure that is
 * thrown on the way ends as a flag, a log line and a toast, and play goes on.
 */
#include "audio/GameAudio.h"
#include "control/GameController.h"
#include "control/OwnerOnFoot.h"
#include "control/SaveStore.h"
#include "core/Log.h"
#include "engine/app/Application.h"
#include "engine/scene/Node.h"
#include "rules/SaveCheck.h"
#include "ui/GameUI.h"
#include "village/VillageWorld.h"

namespace lumora {

bool GameController::ValidSave(const GameState& state) {
    return lumora::ValidSave(state);
}

const std::filesystem::path& GameController::PersistentDataPath() const {
    return App().Settings().dataFolder;
}

std::filesystem::path GameController::SavePath() const {
    // A verification session has a file name of its own, so it does not write over the player's
    // save.
    return PersistentDataPath() / (verificationSession_ ? VerificationSaveName : PlayerSaveName);
}

bool GameController::HasSave() const {
    return SaveStore(SavePath()).Exists();
}

SaveStore& GameController::Store() {
    // The store is kept between saves and replaced only when the path changes, as it does when the
    // kind of session changes.
    if (!store_ || store_->Path() != SavePath()) store_ = std::make_unique<SaveStore>(SavePath());
    return *store_;
}

void GameController::Save() {
    // On the menu, in an online kitchen and on a visit this does nothing, so the local save stays
    // as it was.
    if (!Started() || OnlineKitchen() || OnlineVisiting()) return;
    Sim().UpdateOnboarding();
    Audio()->ObserveState();
    try {
        World().SyncSupplies(Sim());
        SyncServiceEnvironmentClock();
        RecordPoses();
        Store().Write(State(), recoveredBackup_);
        // Cleared only once the write has returned; after a failure the next attempt still passes
        // the flag on.
        recoveredBackup_ = false;
        saveError_ = false;
    } catch (const std::exception& failure) {
        saveError_ = true;
        Log::Warning("Save gagal: {}", failure.what());
        UI().Toast("Permainan belum tersimpan. Periksa ruang penyimpanan perangkat.");
    }
}

void GameController::SaveAndRefresh() {
    Save();
    UI().Refresh();
}

void GameController::RecordPoses() {
    // Both positions go through InsideWorld before they are stored. Only x and z are kept, not the
    // height.
    const Vec3 owner = InsideWorld(World().Player().Position());
    const Vec3 van = InsideWorld(World().Van().Position());
    GameState& state = State();
    state.playerX = owner.x;
    state.playerZ = owner.z;
    state.vehiclePoseSaved = true;
    state.vehicleX = van.x;
    state.vehicleZ = van.z;
    // Repeat wraps the heading into one turn, so -90 is stored as 270.
    state.vehicleHeading = Repeat(YawOf(World().Van().Forward()), 360);
}

}  // namespace lumora
