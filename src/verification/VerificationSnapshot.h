#pragma once

#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "verification/PrototypeVerification.h"

namespace lumora {

class Simulation;

/// One of the save files as it was: its bytes, or that it was absent, and its times. File creation times cannot be set
/// here, so they are neither kept nor put back.
class PrototypeVerification::SavedFile {
public:
    /// Reads the file, and leaves its access time as it was.
    SavedFile(std::filesystem::path path, bool normal);

    const std::filesystem::path& Path() const { return path_; }
    /// One of the player's own save files, which the run must never change.
    bool Normal() const { return normal_; }

    /// Empty when the file on disk has the same bytes and write time; else one line on what differs.
    std::string Difference() const;
    bool Same() const { return Difference().empty(); }
    /// Writes the bytes back only when they differ, then the times; deletes a file that was absent.
    void Restore() const;

private:
    std::filesystem::path path_;
    bool normal_;
    std::optional<std::string> bytes_;
    std::filesystem::file_time_type written_{};
    std::timespec accessed_{};
};

/// Everything of the player's that the run may change, from the saves to the input devices, set aside before it plays
/// and put back when it ends.
class PrototypeVerification::Snapshot {
public:
    /// The files of both saves, each with the suffixes that the save store writes.
    static std::vector<std::filesystem::path> SaveFiles(const std::filesystem::path& folder);

    explicit Snapshot(GameController& game);

    /// Keeps the game to the verification save file, stops the controller, which the run now steps, and every input
    /// device, and turns the on-screen controls on. The preferences stay in memory until `Restore`.
    void Begin();
    /// Throws when one of the player's save files is no longer as it was.
    void RequireNormalUnchanged() const;
    /// Puts everything back. Only the first call does anything.
    void Restore();
    bool Restored() const;
    /// What is not back, on one line.
    std::string RestorationDiagnostics() const;

private:
    bool ControllerAsItWas() const;
    bool PreferenceAsItWas(const std::string& key, const std::optional<int>& value) const;
    std::vector<std::string> DevicesLeftDisabled() const;

    GameController& game_;
    engine::Application& application_;
    std::shared_ptr<Simulation> simulation_;
    std::vector<SavedFile> files_;
    std::map<std::string, std::optional<int>> prefs_;
    std::vector<engine::DeviceId> disabled_;
    bool verification_;
    bool background_;
    engine::ScreenSleep sleep_;
    bool cursorVisible_;
    engine::CursorLock cursorLock_;
    bool restored_ = false;
};

}  // namespace lumora
