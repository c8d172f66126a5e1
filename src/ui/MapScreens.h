#pragma once

#include <string_view>

#include "ui/Toolkit.h"

/// The atlas and its pages. Their titles all begin with `RegionCopy::AtlasTitle`.
namespace lumora {

class GameUI;

/// The map of town 1 to 4, or for 0 of the town that the owner is in.
void ShowRegionalAtlas(GameUI& ui, int selected);
/// The whole region. It leads back to the map of `returnTown`.
void ShowAtlasRegionalOverview(GameUI& ui, int returnTown);
/// What a place is, and directions to it. Without `back`, the step back closes the screen.
void ShowMapLocation(GameUI& ui, std::string_view id, Action back = {});

}  // namespace lumora
