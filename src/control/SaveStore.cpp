#include "control/SaveStore.h"

#include <system_error>

#include "core/Files.h"
#include "core/Log.h"
#include "rules/SaveCheck.h"

namespace lumora {

/// One file read as a save.
struct SaveStore::Reading {
    enum class Verdict { Sound, Missing, Damaged, Unreadable } verdict = Verdict::Missing;  // until it is read
    std::string bytes;
    GameState state;
    std::string failure;
};

/// The files in the order in which a save leaves them, newest first. One that was not read is `Missing`.
struct SaveStore::Choice {
    Reading next;
    Reading main;
    Reading backup;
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
std::optional<std::string> ReadSaveFile(const fs::path& path, std::size_t limit = SaveStore::SizeLimit) {
    try {
        return ReadFilePatiently(path, limit);
    } catch (const std::system_error& failure) {
        if (failure.code() == std::errc::no_such_file_or_directory) return std::nullopt;
        throw;
    }
}

using Reading = SaveStore::Reading;

Reading Read(const fs::path& path, const char* rejection, std::size_t limit = SaveStore::SizeLimit) {
    using enum Reading::Verdict;
    Reading reading{.verdict = Sound};
    try {
        std::optional<std::string> bytes = ReadSaveFile(path, limit);
        if (!bytes)
            return {.verdict = Missing, .failure = "cannot open " + path.string() + ": No such file or directory"};
        reading.state = ReadChecked(*bytes, rejection);
        reading.bytes = std::move(*bytes);
    } catch (const UnfitFile& unfit) {
        // Not a save at all, which says more than that its contents are wrong.
        return {.verdict = Damaged, .failure = unfit.what()};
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

void SaveStore::SetAside(const fs::path& file) const {
    // Only the last file set aside is kept, whatever it was.
    RemoveEntry(RejectedPath());
    MoveFile(file, RejectedPath());
}

void SaveStore::KeepAsBackup(std::string_view bytes) const {
    std::error_code unknown;
    const fs::file_type kind = fs::symlink_status(BackupPath(), unknown).type();
    // A folder there would refuse every backup, and with it every save.
    if (kind != fs::file_type::regular && kind != fs::file_type::not_found && kind != fs::file_type::none) {
        SetAside(BackupPath());
    }
    LinkOrCopyFile(path_, BackupPath(), bytes);
}

bool SaveStore::PutInPlace(const Reading& main) const {
    // Finishes the save that was cut off, before the next one writes its own temporary file over this one.
    try {
        if (main.verdict == Reading::Verdict::Damaged) {
            SetAside(path_);
        } else if (main.verdict == Reading::Verdict::Sound) {
            KeepAsBackup(main.bytes);
        }
        MoveFile(TemporaryPath(), path_);
        return true;
    } catch (const std::system_error& failure) {
        Log::Warning("Save tidak bisa dipindahkan: {}", failure.what());
        return false;
    }
}

SaveStore::Choice SaveStore::Choose(std::size_t limit) const {
    using enum Reading::Verdict;
    Choice files;
    // A whole temporary file is the newest save of all: a save writes it first and renames it away last. It is the
    // game's own, so whatever else stands at its name is none, a link least of all: finished, it would put the file it
    // names, or a loop, in the save's place. The next save replaces it.
    std::error_code unknown;
    const bool own = fs::symlink_status(TemporaryPath(), unknown).type() == fs::file_type::regular;
    files.next = own ? Read(TemporaryPath(), InvalidSave, limit) : Reading{.verdict = Reading::Verdict::Missing};
    if (files.next.verdict == Unreadable) return files;
    files.main = Read(path_, InvalidSave, limit);
    if (files.main.verdict == Unreadable || files.next.verdict == Sound || files.main.verdict == Sound) return files;
    files.backup = Read(BackupPath(), InvalidBackup, limit);
    return files;
}

LoadOutcome SaveStore::Load() {
    using enum Reading::Verdict;
    Choice files = Choose(SizeLimit);
    Reading& next = files.next;
    Reading& main = files.main;
    for (const Reading* reading : {&next, &main}) {
        if (reading->verdict == Unreadable) {
            Log::Warning("Save tidak bisa dimuat: {}", reading->failure);
            return {.unreadable = true};
        }
    }
    if (next.verdict == Sound) {
        // No file beside it is what a first save leaves when it is cut off, and nothing is amiss.
        if (main.verdict == Damaged) Log::Warning("Save tidak bisa dimuat: {}", main.failure);
        if (PutInPlace(main)) known_ = std::move(next.bytes);
        return {LoadedGame{std::move(next.state)}};
    }
    if (main.verdict == Sound) {
        known_ = std::move(main.bytes);
        return {LoadedGame{std::move(main.state)}};
    }
    Log::Warning("Save tidak bisa dimuat: {}", main.failure);

    if (files.backup.verdict == Sound) return {LoadedGame{std::move(files.backup.state), true}};
    Log::Warning("Backup tidak dapat dimuat: {}", files.backup.failure);
    return {.unreadable = files.backup.verdict == Unreadable};
}

std::optional<GameState> SaveStore::Peek(std::size_t limit) const {
    using enum Reading::Verdict;
    Choice files = Choose(limit);
    if (files.next.verdict == Unreadable || files.main.verdict == Unreadable) return std::nullopt;
    for (Reading* reading : {&files.next, &files.main, &files.backup}) {
        if (reading->verdict == Sound) return std::move(reading->state);
    }
    return std::nullopt;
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
    WriteNewFile(TemporaryPath(), text);
    if (damaged) {
        // For the moment until the next step, the temporary file is the newest whole save, and loading knows that.
        SetAside(path_);
    } else if (current && !keepBackup) {
        // The file stays in place until the new one replaces it; the backup becomes a second name of it.
        KeepAsBackup(*current);
    }
    MoveFile(TemporaryPath(), path_);
    known_ = std::move(text);
}

}  // namespace lumora
