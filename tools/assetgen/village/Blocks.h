#pragma once

#include "modelling/Solids.h"

/// The tall buildings of the urban district, entered from -z. Their bounds become their collider.
namespace lumora::assetgen {

/// Flats with balconies under a tiled roof.
Shape ApartmentBlock(int floors, const Paint& wall, const Paint& accent);
/// Bands of glass between sun shades, with a stair core and a mast.
Shape OfficeTower(int floors, const Paint& accent);
/// Three narrow shop-houses side by side.
Shape ShopHouses();
/// A slender tower on a broad podium, crowned with a two-tier roof.
Shape Hotel();

}  // namespace lumora::assetgen
