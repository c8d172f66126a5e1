#pragma once

#include <array>
#include <optional>
#include <vector>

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

/// The body of what is drawn, a box for each band of height over the ground: what is drawn up to over the owner's
/// head stops the owner and the van; what hangs from there up to the headroom stops only the van, and the owner
/// passes under it. So a tree's lower box is its trunk and the upper one its low crown, and a house's eaves do not
/// reach down to the ground.
class BandedBody {
public:
    /// Takes in a triangle whose corners, in the body's own space, stand `heights` high over the ground.
    void Include(const std::array<Vec3, 3>& corners, const std::array<float, 3>& heights);

    /// The boxes in the body's own space, the lower band's first; a band where nothing is drawn has none.
    std::vector<Bounds> Boxes() const;
    /// The middle of what is drawn in the lowest band that reaches above knee height, where its box stops what
    /// runs into it; nothing when all of it lies below knee height or above the headroom.
    std::optional<Vec3> Middle() const;

private:
    Bounds lower_, upper_;
    Bounds lowerAboveKnee_;  ///< What the lower band draws above knee height.
};

}  // namespace lumora::reach
