#include "control/SaveStore.h"

#include <system_error>

#include "core/Files.h"
#include "core/Log.h"
#include "rules/SaveCheck.h"

namespace lumora {

/// One file read as a save.
struct SaveStore::Reading {
    enum class Verdict { Sound, Missing, Damaged, Unreadable } verdict = Verdict::Sound;
    std::string bytes;
    GameState state;
    std::string failure;
};

namespace {

namespace fs = std::filesystem;

constexpr auto InvalidSave = "Save tidak sesuai versi atau isinya tidak lengkap.";
constexpr auto InvalidBackup = "Backup tidak valid.";

GameState ReadChecked(std::string_view text, const char* rejection) {
    GameState state = ReadGameState(text);
    if (!ValidSave(state)) throw std::runtime_error(rejection);
    return state;
}

bool Passes(std::string_view text) {
    try {
        ReadChecked(text, InvalidSave);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

/// The bytes of a file that may be a save, or none when there is no file. Throws `UnfitFile` for what cannot be a save,
/// and `std::system_error` when the disk refuses it every time.
std::optional<std::string> ReadSaveFile(const fs::path& path) {
    try {
        return ReadFilePatiently(path, SaveStore::SizeLimit);
    } catch (const std::system_error& failure) {
        if (failure.code() == std::errc::no_such_file_or_directory) return std::nullopt;
        throw;
    }
}

using Reading = SaveStore::Reading;

Reading Read(const fs::path& path, const char* rejection) {
    using enum Reading::Verdict;
    Reading reading;
    try {
        std::optional<std::string> bytes = ReadSaveFile(path);
        if (!bytes)
            return {.verdict = Missing, .failure = "cannot open " + path.string() + ": No such file or directory"};
        reading.state = ReadChecked(*bytes, rejection);
        reading.bytes = std::move(*bytes);
    } catch (const UnfitFile&) {
        return {.verdict = Damaged, .failure = rejection};
    } catch (const std::system_error& failure) {
        return {.verdict = Unreadable, .failure = failure.what()};
    } catch (const std::exception& failure) {
        return {.verdict = Damaged, .failure = failure.what()};
    }
    return reading;
}

}  // namespace

fs::path SaveStore::BackupPath() const {
    return WithSuffix(path_, ".bak");
}

fs::path SaveStore::TemporaryPath() const {
    return WithSuffix(path_, ".tmp");
}

fs::path SaveStore::RejectedPath() const {
    return WithSuffix(path_, ".rejected");
}

bool SaveStore::Exists() const {
    if (FileExists(path_) || FileExists(BackupPath())) return true;
    // A save cut off before its last step, which loading resumes.
    return Read(TemporaryPath(), InvalidSave).verdict == Reading::Verdict::Sound;
}

bool SaveStore::PutInPlace(const Reading& main) const {
    // Finishes the save that was cut off, before the next one writes its own temporary file over this one.
    try {
        if (main.verdict == Reading::Verdict::Damaged) {
            MoveFile(path_, RejectedPath());
        } else if (main.verdict == Reading::Verdict::Sound) {
            LinkOrCopyFile(path_, BackupPath(), main.bytes);
        }
        MoveFile(TemporaryPath(), path_);
        return true;
    } catch (const std::system_error& failure) {
        Log::Warning("Save tidak bisa dipindahkan: {}", failure.what());
        return false;
    }
}

LoadOutcome SaveStore::Load() {
    using enum Reading::Verdict;
    // A whole temporary file is the newest save of all: a save writes it first and renames it away last.
    Reading next = Read(TemporaryPath(), InvalidSave);
    Reading main = next.verdict == Unreadable ? Reading{} : Read(path_, InvalidSave);
    for (const Reading* reading : {&next, &main}) {
        if (reading->verdict == Unreadable) {
            Log::Warning("Save tidak bisa dimuat: {}", reading->failure);
            return {.unreadable = true};
        }
    }
    if (next.verdict == Sound) {
        if (main.verdict != Sound) Log::Warning("Save tidak bisa dimuat: {}", main.failure);
        if (PutInPlace(main)) known_ = std::move(next.bytes);
        return {LoadedGame{std::move(next.state)}};
    }
    if (main.verdict == Sound) {
        known_ = std::move(main.bytes);
        return {LoadedGame{std::move(main.state)}};
    }
    Log::Warning("Save tidak bisa dimuat: {}", main.failure);

    Reading backup = Read(BackupPath(), InvalidBackup);
    if (backup.verdict == Sound) return {LoadedGame{std::move(backup.state), true}};
    Log::Warning("Backup tidak dapat dimuat: {}", backup.failure);
    return {.unreadable = backup.verdict == Unreadable};
}

void SaveStore::Write(const GameState& state, bool keepBackup) {
    // The text is what the next start will judge, so it is the text that is checked.
    std::string text = WriteGameState(state, JsonStyle::Indented);
    ReadChecked(text, InvalidSave);

    // What lies at the file's place decides what becomes of it. A file that the disk will not give up stops the save
    // before anything is written, since it may well be sound.
    std::optional<std::string> current;
    bool damaged = false;
    try {
        current = ReadSaveFile(path_);
        damaged = current && current != known_ && !Passes(*current);
    } catch (const UnfitFile&) {
        damaged = true;
    }

    fs::create_directories(path_.parent_path());
    WriteFile(TemporaryPath(), text);
    if (damaged) {
        // For the moment until the next step, the temporary file is the newest whole save, and loading knows that.
        MoveFile(path_, RejectedPath());
    } else if (current && !keepBackup) {
        // The file stays in place until the new one replaces it; the backup becomes a second name of it.
        LinkOrCopyFile(path_, BackupPath(), *current);
    }
    MoveFile(TemporaryPath(), path_);
    known_ = std::move(text);
}

}  // namespace lumora
