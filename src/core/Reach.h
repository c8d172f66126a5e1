#pragma once

#include <array>

#include "core/Math.h"

/// How high what moves about the village reaches above the ground: what stands within that reach is in its way.
namespace lumora::reach {

/// What stands higher stops the owner and the van alike: the van rolls over kerbs up to 0.3 m, the owner steps up
/// 0.35 m.
inline constexpr float KneeHeight = 0.35f;
/// What hangs higher is passed under: the van's box, the tallest thing that moves, ends at 2.6 m.
inline constexpr float Headroom = 2.7f;
/// Above the head of the owner, who stands 2.1 m tall with room to spare, over the floor he stands on: what begins
/// higher stops only the van.
inline constexpr float OverTheOwner = 2.2f;

/// The box around the part of a triangle whose corners stand `heights` high that lies between the heights `low` and
/// `high`, in the corners' own space; empty where none of it does.
Bounds SliceBetween(const std::array<Vec3, 3>& corners, const std::array<float, 3>& heights, float low, float high);

}  // namespace lumora::reach
