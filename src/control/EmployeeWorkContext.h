#pragma once

#include "control/OwnerProbe.h"

namespace lumora {

class GameController;

/// Tells the rules what only the world knows about the staff's work: whether the van is within reach of the hand-off
/// points, which parcel the owner holds, and which guards are at their post.
class EmployeeWorkContext {
public:
    explicit EmployeeWorkContext(GameController& game);

    void UpdateEmployeeWorkContext();

private:
    bool EmployeeHandoffClear(Vec3 station);

    GameController& game_;
    OwnerProbe probe_;
};

}  // namespace lumora
