#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "core/Math.h"

/// How high what moves about the village reaches above the ground: what stands within that reach is in its way.
namespace lumora::reach {

/// What stands higher stops the owner and the van alike: the van rolls over kerbs up to 0.3 m, the owner steps up
/// 0.35 m.
inline constexpr float KneeHeight = 0.35f;
/// What ends this much above the ground the van rolls over (metres): a kerb, a slab, a bed's edging, a lamp's foot.
inline constexpr float HighestKerb = 0.3f;
/// What hangs higher is passed under: the van's box, the tallest thing that moves, ends at 2.6 m.
inline constexpr float Headroom = 2.7f;
/// Above the head of the owner, who stands 2.1 m tall with room to spare, over the floor he stands on: what begins
/// higher stops only the van.
inline constexpr float OverTheOwner = 2.2f;

/// The box around the part of a triangle whose corners stand `heights` high that lies between the heights `low` and
/// `high`, in the corners' own space; empty where none of it does.
Bounds SliceBetween(const std::array<Vec3, 3>& corners, const std::array<float, 3>& heights, float low, float high);

/// How far the outline of a box may stand out past what it holds, seen from above: a box round a disc stands out at
/// its corners by two fifths of the radius, and a little more is left for what is not quite round.
float OutlineLeeway(const Bounds& box);

/// How far, seen from above, the outline of a piece of a body stands out past what it holds at most, wherever
/// `MostPiecesInABand` pieces allow it (metres): so the van driven at what is drawn stops no farther than this short of
/// it, where it would be drawn in reach of its box, and not before a wall between the sacks stacked out in front.
inline constexpr float CloseFit = 0.25f;

/// The most boxes a band of a body is cut into: every box is a hit of the van's queries, whose buffers are fixed.
inline constexpr std::size_t MostPiecesInABand = 5;

/// Cuts the slices of what a band draws, seen from above, into as few pieces as let each piece's box stand out no
/// further than its `OutlineLeeway` past what it holds: one piece where one box fits, more round the boughs of a crown
/// or the wings of an L-shaped house, at most `most`. Where pieces are left, it cuts on toward pieces that stand out no
/// further than `CloseFit`, as a porch's awning apart from the walls behind it, and keeps the cut that comes closest
/// while every piece keeps within its leeway. Answers the piece of each slice, counted from 0.
std::vector<int> PiecesSeenFromAbove(std::span<const Bounds> slices, std::size_t most = MostPiecesInABand);

/// How far, seen from above, what is drawn wholly below knee height may lie past what is drawn higher beside it and
/// still be taken for its foot, a plinth or a sill, rather than a step of its own (metres).
inline constexpr float FootReach = 0.1f;

/// The body of what is drawn, boxes for each band of height over the ground: what is drawn up to over the owner's
/// head stops the owner and the van; what hangs from there up to the headroom stops only the van, and the owner
/// passes under it. So a tree's lower box is its trunk and the upper one its low crown, and a house's eaves do not
/// reach down to the ground. A band whose one box would stand well beyond what it draws is boxed in a few pieces
/// (`PiecesSeenFromAbove`). The lower band is seen from above as it is drawn over the highest kerb, where it stops the
/// van, and reaches down as low as that is drawn, so that nothing is stopped short of what is drawn at its height.
/// What it draws wholly below knee height, seen from above beyond all it draws higher, a house's front steps or a
/// porch's landing, gets pieces of its own that reach no higher than it is drawn, so that it is stood on rather than
/// run into; so does what it draws wholly under the kerb and reaching farther than a foot's, a slab or a bed. A lamp's
/// foot or a plinth under the walls widens no box. A band drawn wholly under the kerb, or nowhere above knee height, is
/// boxed by what it draws. The lower band keeps at most `MostPiecesInABand` pieces in all. Horizontal distances in the
/// body's space are taken for metres.
class BandedBody {
public:
    /// Takes in a triangle whose corners, in the body's own space, stand `heights` high over the ground.
    void Include(const std::array<Vec3, 3>& corners, const std::array<float, 3>& heights);

    struct Cut {
        /// In the body's own space, the lower band's first; a band that draws nothing has none.
        std::vector<Bounds> boxes;
        /// The middle of what is drawn above knee height in the lower band's largest piece, where its box stops what
        /// runs into it, else the middle of the upper band's first; nothing when all of it lies below knee height or
        /// above the headroom.
        std::optional<Vec3> middle;
    };
    /// Leaves out what `held` answers already stands in bodies about it, each slice of what a band draws in the body's
    /// space, so that the rest is boxed as it is drawn and not over the gaps between those bodies.
    Cut Boxes(const std::function<bool(const Bounds&)>& held = {}) const;

private:
    std::vector<Bounds> lower_, upper_;   ///< What each triangle draws in either band.
    std::vector<Bounds> lowerAboveKerb_;  ///< Beside `lower_`: what the same triangle draws there over the kerb.
    std::vector<Bounds> lowerAboveKnee_;  ///< Beside `lower_`: what the same triangle draws there above knee height.
};

}  // namespace lumora::reach
