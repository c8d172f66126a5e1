#pragma once

#include "sounds/Wave.h"

/// The van's small diesel engine.
namespace lumora::assetgen::sounds {

Wave EngineStart();
/// Running evenly, a little above idle; the game bends its pitch with the speed.
Wave EngineLoop();
Wave EngineStop();

}  // namespace lumora::assetgen::sounds
