#pragma once

#include "modelling/Solids.h"

/// Building pieces on a 4 m module, which the game gives one colour each. Walls stand on the middle of the edge they
/// close and face -z; floors and roofs lie on the middle of their square.
namespace lumora::assetgen {

Shape StraightWallModule();
Shape WindowWallModule();
Shape DoorwayWallModule();
Shape FloorModule();
Shape FlatRoofModule();
Shape PitchedRoofModule();
Shape DoorModule();

}  // namespace lumora::assetgen
