#pragma once

#include "ui/HudActionIcon.h"

namespace lumora {

/// Pictograms are designed on a square of this side, x right and y up.
inline constexpr float PictogramGrid = 32;

/// Whether a point of the design grid is inked.
bool HudIconPixel(HudActionIcon kind, float x, float y);
bool MinimapGlyphPixel(MinimapIconKind kind, float x, float y);
bool MinimapArrowPixel(float x, float y);

}  // namespace lumora
