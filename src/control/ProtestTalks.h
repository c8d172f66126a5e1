#pragma once

#include "control/OwnerProbe.h"

namespace lumora {

class GameController;

/// Facing the parents who protest before the kitchen.
class ProtestTalks {
public:
    explicit ProtestTalks(GameController& game);

    /// Shows the running game's protests, and none on the main menu.
    void RefreshFoodProtests();
    /// On foot with free hands, close, in front of the parent and in plain sight.
    bool CanApproachProtest(int id);
    bool PayProtestSettlement(int id);

private:
    GameController& game_;
    OwnerProbe sight_;
};

}  // namespace lumora
