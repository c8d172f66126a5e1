/*
 * Picks or builds sign and interaction texts, replacing known titles and ids with fixed wording
 * and passing others through.
 */
#include "text/PlayerTextWorld.h"

#include <fmt/format.h>

namespace lumora::PlayerText::WorldCopy {

std::string BuildingSign(std::string_view title) {
    // The match is exact, down to the double spaces around the slash; a building title spelled
    // differently keeps its own text.
    return std::string(title == "RULO  /  DAPUR SUKARASA" ? KitchenSign : title);
}

std::string DistrictSign(std::string_view district, int level) {
    return fmt::format("{} • Level {}", district, level);
}

std::string PointTitle(std::string_view id, std::string_view original) {
    if (id == "cook") return CookTitle;
    if (id == "pack") return PackTitle;
    if (id == "clean") return CleanTitle;
    if (id == "office") return OfficeTitle;
    return std::string(original);
}

std::string ActionLabel(std::string_view title, int lockedLevel) {
    return lockedLevel <= 0 ? std::string(title) : fmt::format("Terkunci level {} • {}", lockedLevel, title);
}

}  // namespace lumora::PlayerText::WorldCopy
