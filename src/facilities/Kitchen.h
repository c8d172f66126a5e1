#pragma once

#include <vector>

#include "engine/scene/Handle.h"

namespace lumora {

struct WorldSite;

namespace engine {
class WorldText;
}

/// What the packing room can show of the finished food. It all starts hidden, the caption empty.
struct ReadyMealDisplay {
    engine::NodeRef readyMealRoot;                ///< A child of the world's root, at its origin.
    std::vector<engine::NodeRef> readyMealTrays;  ///< Ten filled trays on the packing table, row by row.
    std::vector<engine::NodeRef> readyMealBoxes;  ///< Two boxes on the trolley, the lower first.
    engine::Handle<engine::WorldText> readyMealCaption;
};

struct Kitchen {
    engine::NodeRef building;
    engine::NodeRef roof;  ///< With the ceiling, the canopies and all that stands on it.
    ReadyMealDisplay readyMeals;
};

/// Builds the player's kitchen with its work points and map label, and lists its roof and steam with the site.
Kitchen BuildKitchen(WorldSite& site);

}  // namespace lumora
