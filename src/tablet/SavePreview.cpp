#include "tablet/SavePreview.h"

#include "control/SaveStore.h"
#include "core/Files.h"
#include "rules/SaveCheck.h"

namespace lumora {

std::optional<GameState> ReadSavePreview(const std::filesystem::path& savePath) {
    // In the order in which resuming takes them.
    const SaveStore store(savePath);
    for (const std::filesystem::path& file : {store.TemporaryPath(), savePath, store.BackupPath()}) {
        try {
            if (!FileExists(file) || std::filesystem::file_size(file) > MaxPreviewBytes) continue;
            GameState state = ReadGameState(ReadFile(file));
            if (ValidSave(state)) return state;
        } catch (const std::exception&) {
            // Resuming will report it.
        }
    }
    return std::nullopt;
}

}  // namespace lumora
