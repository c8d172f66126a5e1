#include "control/SaveStore.h"

#include "core/Files.h"
#include "core/Log.h"
#include "rules/SaveCheck.h"

namespace lumora {
namespace {

constexpr auto InvalidSave = "Save tidak sesuai versi atau isinya tidak lengkap.";
constexpr auto InvalidBackup = "Backup tidak valid.";

GameState ReadChecked(std::string_view text, const char* rejection) {
    GameState state = ReadGameState(text);
    if (!ValidSave(state)) throw std::runtime_error(rejection);
    return state;
}

}  // namespace

std::filesystem::path SaveStore::BackupPath() const {
    return WithSuffix(path_, ".bak");
}

bool SaveStore::Exists() const {
    return FileExists(path_) || FileExists(BackupPath());
}

std::optional<LoadedGame> SaveStore::Load() const {
    try {
        return LoadedGame{ReadChecked(ReadFile(path_), InvalidSave)};
    } catch (const std::exception& failure) {
        Log::Warning("Save tidak bisa dimuat: {}", failure.what());
    }
    try {
        return LoadedGame{ReadChecked(ReadFile(BackupPath()), InvalidBackup), true};
    } catch (const std::exception& failure) {
        Log::Warning("Backup tidak dapat dimuat: {}", failure.what());
    }
    return std::nullopt;
}

void SaveStore::Write(const GameState& state, bool keepBackup) const {
    // The text is what the next start will judge, so it is the text that is checked.
    const std::string text = WriteGameState(state, JsonStyle::Indented);
    ReadChecked(text, InvalidSave);

    const std::filesystem::path next = WithSuffix(path_, ".tmp");
    std::filesystem::create_directories(path_.parent_path());
    WriteFile(next, text);
    if (FileExists(path_)) {
        MoveFile(path_, !keepBackup && MainFileLoads() ? BackupPath() : WithSuffix(path_, ".rejected"));
    }
    MoveFile(next, path_);
}

bool SaveStore::MainFileLoads() const {
    try {
        return ValidSave(ReadGameState(ReadFile(path_)));
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace lumora
