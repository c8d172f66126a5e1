#pragma once

#include <memory>

#include "control/GameController.h"

namespace lumora {

/// A game set aside for the online kitchen or a visit. Its simulation lives on in here, untouched.
class OnlineWorldSnapshot {
public:
    explicit OnlineWorldSnapshot(const GameController& game);

    /// Brings the game back as it stood, or the main menu if none was started.
    void RestoreOnlineWorld(GameController& game) const;

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    std::shared_ptr<Simulation> simulation_;
    SessionFlags session_;
    Pose player_;
    Pose van_;
    float yaw_;
    float pitch_;
    bool controllerEnabled_;
};

/// Starts play in a kitchen of the game service, on foot and with no screen open. It moves nobody.
void TakeOverWorld(GameController& game, std::shared_ptr<Simulation> kitchen);

}  // namespace lumora
