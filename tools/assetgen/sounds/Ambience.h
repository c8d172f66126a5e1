#pragma once

#include "sounds/Wave.h"

namespace lumora::assetgen::sounds {

/// A village morning as a seamless loop: wind in the palms, insects, songbirds and a dove.
Stereo VillageAmbience();

}  // namespace lumora::assetgen::sounds
