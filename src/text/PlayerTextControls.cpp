/*
 * Formats the speed without its sign, so -7.2 in reverse reads "07".
 */
#include "text/PlayerTextControls.h"

#include <fmt/format.h>

#include "core/Numbers.h"

namespace lumora::PlayerText::DrivingCopy {

std::string Speed(float kph) {
    return fmt::format("{:02}", RoundToInt(std::abs(kph)));
}

}  // namespace lumora::PlayerText::DrivingCopy
