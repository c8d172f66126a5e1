#include "tablet/SavePreview.h"

#include "control/SaveStore.h"

namespace lumora {

std::optional<GameState> ReadSavePreview(const std::filesystem::path& savePath) {
    // Chosen as resuming chooses, so that the card shows the game that Continue goes on with.
    return SaveStore(savePath).Peek(MaxPreviewBytes);
}

}  // namespace lumora
