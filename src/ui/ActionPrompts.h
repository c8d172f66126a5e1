#pragma once

#include <string>

#include "ui/HudActionIcon.h"

/// What the owner can do on the spot, read from the game and changing nothing.
namespace lumora {

class GameController;
class Simulation;

struct ActionPrompt {
    std::string label;  ///< The button's hint, and the line above it while the action is not possible.
    bool enabled = false;
    const char* caption = nullptr;  ///< Under the button, in place of its pictogram's own.
};

/// Whether the work button has anything to offer, possible or not.
bool WorkOnOffer(const GameController& game);
ActionPrompt ContextualWorkPrompt(const GameController& game);
HudActionIcon ContextualHudIcon(const GameController& game);
ActionPrompt CookingActionPrompt(const Simulation& sim);
ActionPrompt PackingActionPrompt(const Simulation& sim);

/// The owner is in the van or beside it, with free hands.
bool VehicleOnOffer(const GameController& game);
ActionPrompt ContextualVehiclePrompt(const GameController& game);

}  // namespace lumora
