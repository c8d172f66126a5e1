/*
 * Fills in the menu phrases that carry values, one fmt call apiece; day, level and rate are
 * printed as given, without clamping or padding.
 */
#include "text/PlayerTextFrontEnd.h"

#include <fmt/format.h>

namespace lumora::PlayerText::FrontEnd {

std::string SaveSummary(int day, int level) {
    return fmt::format("Hari {}  /  RULO Level {}", day, level);
}

std::string PauseSummary(int day, std::string_view mode) {
    return fmt::format("Hari {}  /  {}", day, mode);
}

std::string FrameRate(int rate, bool selected) {
    return fmt::format("{} FPS{}", rate, selected ? " • aktif" : "");
}

}  // namespace lumora::PlayerText::FrontEnd
