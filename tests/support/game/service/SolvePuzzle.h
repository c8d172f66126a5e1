#pragma once

#include "online/MultiplayerClient.h"

namespace lumora::test {

/// Turns the tiles of the open theft puzzle into place, which submits it.
inline void SolvePuzzle(MultiplayerClient& client) {
    const LocalHexPuzzle board = client.LocalPuzzle().Board.value();
    for (int cell = 0; cell < LocalHexPuzzle::CellCount; ++cell) {
        client.RotatePuzzle(cell, board.GetSolutionRotations()[cell] - board.GetRotation(cell));
    }
}

}  // namespace lumora::test
