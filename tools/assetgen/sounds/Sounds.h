#pragma once

#include "Pack.h"

namespace lumora::assetgen::sounds {

/// The one-shot effects, the visit cues and the engine's loop.
void WriteEffects(const Pack& pack);
void WriteAmbience(const Pack& pack);
void WriteMusic(const Pack& pack);

}  // namespace lumora::assetgen::sounds
