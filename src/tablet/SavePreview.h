#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "rules/GameState.h"

namespace lumora {

/// A larger file is not worth reading for a preview.
inline constexpr std::uintmax_t MaxPreviewBytes = 512 * 1024;

/// The saved game, else its backup, for display only. Whatever is wrong with a file just skips it, silently.
std::optional<GameState> ReadSavePreview(const std::filesystem::path& savePath);

}  // namespace lumora
