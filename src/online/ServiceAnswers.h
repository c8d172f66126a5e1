#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "online/MultiplayerModels.h"
#include "rules/GameState.h"

/// The gate for everything the game service says: what has passed it is safe to show and to compute with.
namespace lumora {

inline constexpr std::size_t MaxServiceMessageLength = 400;  ///< Longer than any sentence of the rules.
inline constexpr std::size_t MaxServiceNameLength = 48;
inline constexpr std::size_t MaxServiceFigures = 16;  ///< Guests, and guards, in one kitchen.
inline constexpr std::size_t MaxServiceRows = 500;    ///< Of any other list.

/// One trimmed line of at most `max` UTF-16 units, ending in "…" when it had to be cut.
std::string CleanMultiplayerText(std::string_view value, std::size_t max);

/// Nothing when the text is not JSON of the record. Otherwise messages and names are cleaned, lists cut and positions
/// brought into the world, and a profile or visit without its identifier is dropped.
/// For `MultiplayerStateResponse`, `ProvincesResponse` and `RankingsResponse`.
template <class Answer>
std::optional<Answer> ReadServiceAnswer(std::string_view json);

/// A kitchen's record, when it passes the same check as a save file.
std::optional<GameState> ReadOnlineGameState(std::string_view json);

/// Not empty, and fit to stand in a header.
bool UsableToken(std::string_view token);

}  // namespace lumora
