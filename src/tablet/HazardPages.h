#pragma once

#include "tablet/Screens.h"

/// The screens that the HUD opens when the village, or the van, makes news.
namespace lumora {

/// Today's village event: put it off, or hold it now.
void ShowEvent(GameUI& ui);
/// The viral points and their causes; the one place where a road incident is settled. Never framed.
void ShowViralDetails(GameUI& ui);

}  // namespace lumora
