#pragma once

#include <string_view>

namespace lumora {

// clang-format off
/// The pictograms of buttons, apps and menus.
enum class HudActionIcon {
    Brake, Handbrake, Recenter, Horn, Recover, EnterVehicle, ExitVehicle, Reverse, Forward,
    Tablet, Pause, Resume, Speed1, Speed3, Speed5, Overview, FirstPerson,
    Interact, Cook, Stir, Clean, Load, Deliver, Shop, Warehouse, Security,
    Drop, Pickup, Talk, News, Attack, Jump, EquipTool, StoreTool,
    NewGame, Settings, Guide, Credits, Quit, Skip, SaveMenu,
    Summary, Production, Equipment, Finance, Employees,
    Back, Report, Chevron, Close, Wash, Save,
};
// clang-format on

/// The pictograms of places on the maps.
enum class MinimapIconKind { School, Shop, Kitchen, Warehouse, Office, Security };

inline constexpr int HudActionIconCount = static_cast<int>(HudActionIcon::Save) + 1;
inline constexpr int MinimapIconKindCount = static_cast<int>(MinimapIconKind::Security) + 1;

/// The member's own name, which is also that of its picture file.
std::string_view NameOf(HudActionIcon kind);
std::string_view NameOf(MinimapIconKind kind);

/// The caption under a round button.
std::string_view HudIconLabel(HudActionIcon kind);
/// The hint shown while a round button is held or hovered.
std::string_view HudIconDescription(HudActionIcon kind, bool mobile);

}  // namespace lumora
