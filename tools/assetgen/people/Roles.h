#pragma once

#include <span>

#include "people/Body.h"

namespace lumora::assetgen {

/// Someone the game asks for by a role id.
struct Role {
    const char* id;
    const char* title;
    Body (*dress)();
    bool child = false;
};

std::span<const Role> Roles();

/// The cook who dances in front of the main menu.
Body Dancer();

}  // namespace lumora::assetgen
