#pragma once

#include <array>
#include <string>

/// The texts of the on-screen controls.
namespace lumora::PlayerText {

namespace HudCopy {

/// Up, left, down, right.
constexpr std::array<const char*, 4> DirectionLabels(bool mobile) {
    return mobile ? std::array<const char*, 4>{"↑", "←", "↓", "→"} : std::array<const char*, 4>{"W", "A", "S", "D"};
}

/// The caption under the stick. It is built hidden and never shown: the keys on the stick say enough.
constexpr const char* MoveCaption(bool mobile) {
    return mobile ? "Gerak" : "Gerak di layar";
}

}  // namespace HudCopy

namespace DrivingCopy {

/// Whole kilometres an hour in either direction, with at least two digits.
std::string Speed(float kph);

constexpr const char* GearLetter(int gear) {
    return gear < 0 ? "R" : gear > 0 ? "D" : "N";
}

}  // namespace DrivingCopy
}  // namespace lumora::PlayerText
