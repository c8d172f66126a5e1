#pragma once

#include "Pack.h"

namespace lumora::assetgen::pictures {

/// The seamless detail of grass and of soil: nearly grey, since the ground shader brings the colour.
void WriteGround(const Pack& pack);
/// The seamless colour, normal and mask maps of the facilities' building materials.
void WriteSurfaces(const Pack& pack);
void WriteLogo(const Pack& pack);
/// One meal tray for each menu.
void WriteMeals(const Pack& pack);
/// The pictograms that the interface does not draw itself, white for tinting.
void WritePictograms(const Pack& pack);

}  // namespace lumora::assetgen::pictures
