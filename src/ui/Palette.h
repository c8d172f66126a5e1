#pragma once

#include <string_view>

#include "core/Color.h"

namespace lumora {

/// From "RRGGBB" or "RRGGBBAA".
constexpr Color ColorOf(std::string_view hex) {
    return Color::Hex(hex);
}

namespace Palette {

inline constexpr Color White = Colors::White;

// Light screens
inline constexpr Color Paper = ColorOf("F5F3ED");
inline constexpr Color Ink = ColorOf("1C2A3B");
inline constexpr Color Muted = ColorOf("637185");
inline constexpr Color Green = ColorOf("2F8C70");  ///< A button that asks for it is drawn in `ButtonBlue`.
inline constexpr Color ButtonBlue = ColorOf("386A99");
inline constexpr Color Orange = ColorOf("FFC05A");
inline constexpr Color Line = ColorOf("DEE5ED");  ///< Secondary buttons.
inline constexpr Color Danger = ColorOf("A44230");
inline constexpr Color Warning = ColorOf("94631E");
inline constexpr Color Hazard = ColorOf("AC6248");  ///< The button of a hazardous choice.
inline constexpr Color SpoiledRow = ColorOf("F4E0D7");
inline constexpr Color ListRow = ColorOf("F6EBCD");

// The HUD
inline constexpr Color ControlFace = ColorOf("263D57");
inline constexpr Color ControlEdge = ColorOf("8AA3BD");
inline constexpr Color SimulatorGlass{0.078f, 0.141f, 0.227f, 0.86f};
inline constexpr Color SimulatorMuted{0.75f, 0.82f, 0.9f};

// The tablet's frame
inline constexpr Color OwnerShell = ColorOf("14243A");
inline constexpr Color OwnerRow = ColorOf("263D57");
inline constexpr Color OwnerDim = ColorOf("C1CCD9");

// Dark pages
inline constexpr Color UtilityShell = ColorOf("14243A");
inline constexpr Color UtilityCard = ColorOf("1D3249");
inline constexpr Color UtilityMuted = ColorOf("C1CCD9");
inline constexpr Color UtilityEdge = ColorOf("3E566F");

/// What reads best on a face of that colour.
constexpr Color InkOn(Color face) {
    return face.Luminance() > 0.56f ? Ink : White;
}

}  // namespace Palette
}  // namespace lumora
