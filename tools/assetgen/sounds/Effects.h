#pragma once

#include <span>
#include <string_view>

#include "sounds/Wave.h"

namespace lumora::assetgen::sounds {

/// A sound that is played once.
struct Effect {
    std::string_view path;
    Wave (*make)();
    float loudness;  ///< dB; see `Wave::Loudness`. What sounds often is quiet, what warns is loud.
};

std::span<const Effect> Effects();

}  // namespace lumora::assetgen::sounds
