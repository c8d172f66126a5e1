#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>

#include "rules/GameState.h"

namespace lumora {

/// A larger file is not worth reading for a preview.
inline constexpr std::size_t MaxPreviewBytes = 512 * 1024;

/// The saved game that resuming would take, for display only, from files of at most `MaxPreviewBytes`. Nothing is said
/// of a file that is wrong; resuming reports it.
std::optional<GameState> ReadSavePreview(const std::filesystem::path& savePath);

}  // namespace lumora
