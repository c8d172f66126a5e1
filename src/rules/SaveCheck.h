#pragma once

#include "rules/GameState.h"

namespace lumora {

/// The gate for every record from a file or the game service: true when the rules could have produced it, in this
/// version of the game or an older one. A rejected record is not used at all.
bool ValidSave(const GameState& state);

}  // namespace lumora
