#pragma once

#include "core/Math.h"

namespace lumora {

class VillageWorld;

class MainMenuDancer {
public:
    /// The spot in the kitchen's courtyard that the menu camera frames.
    static Vec3 Position(const VillageWorld& world);
};

}  // namespace lumora
