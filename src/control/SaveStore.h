#pragma once

#include <filesystem>
#include <optional>

#include "rules/GameState.h"

namespace lumora {

struct LoadedGame {
    GameState state;
    bool recoveredBackup = false;
};

/// One saved game on disk: the file, the save before it as ".bak", and as ".rejected" a file that would not load.
///
/// At every instant of a save, the file or its backup is whole and passes `ValidSave`; nothing else is ever written to
/// either.
class SaveStore {
public:
    explicit SaveStore(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path BackupPath() const;
    /// The file or its backup is there, sound or not.
    bool Exists() const;

    /// The file's game, else the backup's. Each one that fails logs a warning.
    std::optional<LoadedGame> Load() const;

    /// Throws when the state is not valid or the disk refuses. `keepBackup` is for the first save of a game that was
    /// recovered from the backup.
    void Write(const GameState& state, bool keepBackup = false) const;

private:
    bool MainFileLoads() const;

    std::filesystem::path path_;
};

}  // namespace lumora
