#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/GameUI.h"

/// What the main menu and the pause menu are both made of.
namespace lumora {

struct MenuChoice {
    std::string_view label;
    HudActionIcon glyph;
    Action action;
    std::string_view subtitle;
    bool primary = false;
    bool enabled = true;
};

/// Leaves the tablet and empties the modal layer for a screen that lays itself out.
Widget& OpenFrontEnd(GameUI& ui, std::string title);

/// One row of a menu: pictogram, label of that font size, subtitle and chevron.
Button& FrontEndChoice(GameUI& ui, Widget& parent, const Rect& box, int size, const MenuChoice& choice);

/// Links the interactable buttons up and down in a cycle, and selects one.
void FrontEndNavigation(std::vector<Control*> buttons, std::size_t selected);

}  // namespace lumora
