#pragma once

#include "sounds/Wave.h"

namespace lumora::assetgen::sounds {

/// The menu's tune as a seamless loop of 16-beat phrases at 135 beats a minute, the first beat on the first sample.
/// The menu dancer counts on that tempo.
Stereo MenuMusic();

}  // namespace lumora::assetgen::sounds
