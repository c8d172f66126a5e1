#pragma once

#include <vector>

#include "modelling/Model.h"

namespace lumora::assetgen {

/// The looping clips idle, walk, run, carry and work for a figure of `scale` times a grown one's size. Whatever its
/// size, the planted foot passes at 1.6 m/s in the walk and 5.5 m/s in the run: a child takes quicker steps.
std::vector<Clip> PersonClips(float scale);

}  // namespace lumora::assetgen
