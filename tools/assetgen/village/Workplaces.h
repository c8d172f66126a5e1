#pragma once

#include "village/Joinery.h"

/// The public buildings and the farms.
namespace lumora::assetgen {

Building Shop();
Building Warehouse();
Building SecurityPost();

/// A pair of thatched granaries on stilts.
Building RiceBarns();
/// An open shed with a water buffalo and a haystack.
Building BuffaloShed();
/// A boarded barn with a drying floor.
Building RiceMill();

}  // namespace lumora::assetgen
