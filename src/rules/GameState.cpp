#include "rules/GameState.h"

namespace lumora {

std::string WriteGameState(const GameState& state, JsonStyle style) {
    return WriteJson(state, style);
}

GameState ReadGameState(std::string_view text) {
    // A text that names no version must not pass for a new game.
    return ReadJson(text, GameState{.version = 0});
}

}  // namespace lumora
