#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "rules/GameState.h"

namespace lumora {

struct LoadedGame {
    GameState state;
    bool recoveredBackup = false;
};

/// What came of loading: a game, or why there is none.
struct LoadOutcome {
    std::optional<LoadedGame> game;
    /// The disk would not give a file up, so neither was judged and both are as they were.
    bool unreadable = false;
};

/// One saved game on disk: the file, the save before it as ".bak", the next one as ".tmp" while it is written, and as
/// ".rejected" a file that would not load.
///
/// The file stays in place while a save runs, and only a whole one that passes `ValidSave` ever takes its place; the
/// backup only ever receives a second name or a copy of such a file. Of these, only a file that did not pass is ever
/// set aside.
class SaveStore {
public:
    /// The largest file read as a save. A played game saves 3 to 9 KB, and one with all five meal lists full at their
    /// smallest limit and a full staff 170 KB; anything beyond this is not a save of ours.
    static constexpr std::size_t SizeLimit = 8 << 20;

    explicit SaveStore(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path BackupPath() const;
    std::filesystem::path TemporaryPath() const;
    std::filesystem::path RejectedPath() const;
    /// The file or its backup is there, sound or not, or a whole temporary file.
    bool Exists() const;

    /// The game of a whole temporary file, which a save cut off before its last step leaves, and which is then put in
    /// the file's place; else the file's; else the backup's. Each file that fails logs a warning. A read that the disk
    /// refuses is tried again; when it still fails, nothing is loaded and nothing is set aside.
    LoadOutcome Load();

    /// The game that `Load` would resume, chosen and read the same way from files of at most `limit` bytes, for a
    /// look only: it changes nothing and says nothing.
    std::optional<GameState> Peek(std::size_t limit = SizeLimit) const;

    /// Throws when the state is not valid or the disk refuses. `keepBackup` is for the first save of a game that was
    /// recovered from the backup.
    void Write(const GameState& state, bool keepBackup = false);

    struct Reading;

private:
    struct Choice;

    /// Reads the temporary file, the file and the backup, each only while those before leave the choice open.
    Choice Choose(std::size_t limit) const;
    /// Makes the whole temporary file the save, next to a file that read as `main`. False when the disk refuses.
    bool PutInPlace(const Reading& main) const;
    /// Moves whatever lies at `file` to ".rejected", in place of what lay there.
    void SetAside(const std::filesystem::path& file) const;
    /// Makes the file, which holds `bytes`, the backup too; what stands there and is not a file is set aside first.
    void KeepAsBackup(std::string_view bytes) const;

    std::filesystem::path path_;
    /// The bytes of the file as this store last read or wrote them, which need no second check.
    std::optional<std::string> known_;
};

}  // namespace lumora
