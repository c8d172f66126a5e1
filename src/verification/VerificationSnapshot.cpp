/*
 * Records the player's saves, settings and session before the scripted run, then puts them back
 * and compares the result with the records. The order is fixed: construction takes the records,
 * Begin() switches the game over to the run, RequireNormalUnchanged() compares the player's own
 * saves while the run's effects are still in place, and Restore() undoes them. Restored() and
 * RestorationDiagnostics() are meant for afterwards. Each save is held as a SavedFile with its
 * bytes and times, and a file that was absent is recorded as absent.
 */
#include "verification/VerificationSnapshot.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <system_error>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "control/GameController.h"
#include "control/RouteGuidance.h"
#include "control/SupplyCarrying.h"
#include "core/Clock.h"
#include "core/Files.h"
#include "core/Text.h"
#include "engine/app/Platform.h"
#include "tablet/FrontEnd.h"
#include "ui/GameUI.h"
#include "village/VillageWorld.h"

namespace lumora {
namespace {

using Verification = PrototypeVerification;
namespace fs = std::filesystem;

constexpr auto ScreenControlsKey = "ScreenControls";
constexpr std::string_view PlayerSaveMark = "save-v1";

/// Android's external storage can spoil the other times when one of them is set, so there only write times are.
bool KeepsAccessTimes() {
    return engine::Platform::Name() != "Android";
}

std::timespec AccessTime(const fs::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) throw std::system_error(errno, std::generic_category(), path.string());
    return status.st_atim;
}

void SetAccessTime(const fs::path& path, const std::timespec& accessed) {
    // UTIME_OMIT leaves the write time as it is, which matters because Difference() compares it
    // exactly.
    const std::timespec times[2] = {accessed, {.tv_sec = 0, .tv_nsec = UTIME_OMIT}};
    if (utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) {
        throw std::system_error(errno, std::generic_category(), path.string());
    }
}

std::string Describe(fs::file_time_type time) {
    // The conversion serves the text alone; comparisons use the unconverted file times.
    const auto moment =
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::file_clock::to_sys(time));
    return fmt::format("{} (ticks={})", IsoUtcTicks(moment), UtcTicks(moment));
}

}  // namespace

// One file

Verification::SavedFile::SavedFile(fs::path path, bool normal) : path_(std::move(path)), normal_(normal) {
    // bytes_ then stays unset, which means that the file has to be absent at the end. An empty
    // file is different: its bytes_ is set and holds an empty string.
    if (!FileExists(path_)) return;
    written_ = fs::last_write_time(path_);
    // Taken before the read, which can itself move the access time; the last line puts it back.
    accessed_ = AccessTime(path_);
    bytes_ = ReadFile(path_);
    if (KeepsAccessTimes()) SetAccessTime(path_, accessed_);
}

std::string Verification::SavedFile::Difference() const {
    const std::string path = path_.string();
    const bool exists = FileExists(path_);
    if (!bytes_) return exists ? path + ": expected absent file, but it exists." : "";
    if (!exists) return fmt::format("{}: expected {} bytes, but the file is absent.", path, bytes_->size());

    std::string difference;
    try {
        const std::string bytes = ReadFile(path_);
        const fs::file_time_type written = fs::last_write_time(path_);
        // The write time counts even when the bytes match: the same 120 bytes written again a
        // second later are reported.
        if (bytes != *bytes_ || written != written_) {
            difference = fmt::format(
                "{}: bytesMatch={}; expectedBytes={}; actualBytes={}; expectedWriteUtc={}; actualWriteUtc={}.", path,
                bytes == *bytes_ ? "True" : "False", bytes_->size(), bytes.size(), Describe(written_),
                Describe(written));
        }
    } catch (...) {
        // The read above can have moved the access time, so it is put back on the failing path as
        // well.
        if (KeepsAccessTimes()) SetAccessTime(path_, accessed_);
        throw;
    }
    if (KeepsAccessTimes()) SetAccessTime(path_, accessed_);
    return difference;
}

void Verification::SavedFile::Restore() const {
    if (!bytes_) {
        // The file was absent at the start, so one made since then goes; remove() raises no error
        // when there is nothing to remove.
        fs::remove(path_);
        return;
    }
    // An unchanged file is not rewritten. The order below matters: a write moves the write time
    // and the comparing read can move the access time, so both are set after them.
    if (!FileExists(path_) || ReadFile(path_) != *bytes_) WriteFile(path_, *bytes_);
    if (fs::last_write_time(path_) != written_) fs::last_write_time(path_, written_);
    if (KeepsAccessTimes()) SetAccessTime(path_, accessed_);
}

// Taking it

std::vector<fs::path> Verification::Snapshot::SaveFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    // Two names with four suffixes give eight paths, recorded whether or not the files exist.
    for (const char* name : {GameController::PlayerSaveName, GameController::VerificationSaveName}) {
        // The save store sets a file that would not load aside as ".rejected".
        for (const char* suffix : {"", ".bak", ".tmp", ".rejected"}) files.push_back(WithSuffix(folder / name, suffix));
    }
    return files;
}

Verification::Snapshot::Snapshot(GameController& game)
    : game_(game),
      application_(game.App()),
      simulation_(game.SharedSim()),
      verification_(game.VerificationSession()),
      background_(application_.RunsInBackground()),
      sleep_(application_.SleepTimeout()),
      cursorVisible_(application_.CursorVisible()),
      cursorLock_(application_.GetCursorLock()) {
    const engine::Preferences& preferences = application_.GetPreferences();
    // A missing key is kept apart from a stored 0, so that Restore() can remove it instead of
    // writing a value.
    prefs_[ScreenControlsKey] =
        preferences.Has(ScreenControlsKey) ? std::optional(preferences.GetInt(ScreenControlsKey)) : std::nullopt;
    for (const fs::path& path : SaveFiles(game.PersistentDataPath())) {
        // The suffixes follow the name, so the backup and the other variants of a marked save
        // count as normal too.
        files_.emplace_back(path, Contains(path.filename().string(), PlayerSaveMark));
    }
}

void Verification::Snapshot::Begin() {
    game_.SetVerificationSession(true);
    game_.SetIsolated(true);
    game_.SetEnabled(false);
    application_.SetRunsInBackground(true);
    application_.SetSleepTimeout(engine::ScreenSleep::Never);
    // What the run sets stays off the player's file, so that a kill at any moment leaves it as it was.
    application_.GetPreferences().Hold();
    game_.UI().SetScreenControls(true);

    engine::Input& input = application_.GetInput();
    // A copy, so that switching devices cannot disturb the list being walked.
    const std::vector<engine::InputDevice> devices(input.Devices().begin(), input.Devices().end());
    for (const engine::InputDevice& device : devices) {
        // Devices that were off already are not noted, or Restore() would switch on something the
        // player had off.
        if (!device.enabled) continue;
        input.SetDeviceEnabled(device.id, false);
        disabled_.push_back(device.id);
    }
}

// Comparing

void Verification::Snapshot::RequireNormalUnchanged() const {
    std::vector<std::string> differences;
    for (const SavedFile& file : files_) {
        if (!file.Normal()) continue;
        if (std::string difference = file.Difference(); !difference.empty()) differences.push_back(difference);
    }
    if (!differences.empty()) {
        throw std::runtime_error("Normal player save integrity changed: " +
                                 fmt::format("{}", fmt::join(differences, " | ")));
    }
}

bool Verification::Snapshot::ControllerAsItWas() const {
    // The simulation must be the very same object, not merely an equal one.
    return !game_.Started() && game_.SharedSim() == simulation_ && game_.VerificationSession() == verification_;
}

bool Verification::Snapshot::PreferenceAsItWas(const std::string& key, const std::optional<int>& value) const {
    const engine::Preferences& preferences = application_.GetPreferences();
    // Presence and value both count: a key recorded as missing that now holds 1 is a difference.
    return preferences.Has(key) == value.has_value() && (!value || preferences.GetInt(key) == *value);
}

std::vector<std::string> Verification::Snapshot::DevicesLeftDisabled() const {
    std::vector<std::string> names;
    // Walks the devices present now, so one unplugged during the run does not fail the
    // restoration.
    for (const engine::InputDevice& device : application_.GetInput().Devices()) {
        if (!device.enabled && std::ranges::find(disabled_, device.id) != disabled_.end()) names.push_back(device.name);
    }
    return names;
}

bool Verification::Snapshot::Restored() const {
    return restored_ && ControllerAsItWas() &&
           std::ranges::all_of(files_, [](const SavedFile& file) { return file.Same(); }) &&
           std::ranges::all_of(prefs_,
                               [this](const auto& entry) { return PreferenceAsItWas(entry.first, entry.second); }) &&
           DevicesLeftDisabled().empty();
}

std::string Verification::Snapshot::RestorationDiagnostics() const {
    std::vector<std::string> lines;
    for (const SavedFile& file : files_) {
        if (std::string difference = file.Difference(); !difference.empty()) lines.push_back(difference);
    }
    if (!restored_) lines.emplace_back("Restore method did not complete.");
    if (!ControllerAsItWas()) lines.emplace_back("Original controller/menu state differs.");
    for (const auto& [key, value] : prefs_) {
        if (!PreferenceAsItWas(key, value)) lines.push_back("Preference differs: " + key);
    }
    for (const std::string& name : DevicesLeftDisabled()) lines.push_back("Input device remains disabled: " + name);
    return fmt::format("{}", fmt::join(lines, " | "));
}

// Putting it back

void Verification::Snapshot::Restore() {
    if (restored_) return;
    game_.Parcels().CancelSupplyDrag();
    game_.Navigation().CancelNavigation();
    game_.Session().started = false;
    game_.Session().paused = false;
    game_.SetEnabled(false);
    game_.UI().ResetStick();
    game_.SetSim(simulation_);
    game_.SetVerificationSession(verification_);
    game_.SetIsolated(false);

    for (const SavedFile& file : files_) file.Restore();
    engine::Preferences& preferences = application_.GetPreferences();
    // Ends the hold from Begin(). The Save() below follows once the recorded values are back in
    // place, so the run's own settings are not what it stores.
    preferences.Release();
    for (const auto& [key, value] : prefs_) {
        if (value) {
            preferences.SetInt(key, *value);
        } else {
            preferences.Remove(key);
        }
    }
    preferences.Save();

    engine::Input& input = application_.GetInput();
    for (const engine::DeviceId device : disabled_) input.SetDeviceEnabled(device, true);
    application_.SetRunsInBackground(background_);
    application_.SetSleepTimeout(sleep_);
    application_.SetCursorVisible(cursorVisible_);
    application_.SetCursorLock(cursorLock_);

    game_.World().Driving().SetVehicleOccupied(false);
    // Has to follow SetSim(), since it brings the parcels in the world in line with the simulation
    // the game holds now.
    game_.World().SyncSupplies(game_.Sim());
    ShowWelcome(game_.UI());
    game_.UI().Refresh();
    // Set last: if a step above throws, it stays false and Restored() does not report success.
    restored_ = true;
}

}  // namespace lumora
