#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/Math.h"

/// Keeping what is pinned on a map from covering each other.
namespace lumora {

inline constexpr Vec2 MapCardSize{170, 50};

/// The box inside `bounds` for the card of a point: of those that cover the fewest occupied boxes, the nearest.
Rect MapLabelRect(Vec2 point, const Rect& bounds, std::span<const Rect> occupied);
Vec2 NearestMapCardPoint(const Rect& card, Vec2 point);

/// Finds the minimap's markers a spot beside the owner and each other, and holds them there while the map slides.
/// Positions are from the middle of the view, y north.
class MinimapMarkerLayout {
public:
    static constexpr Vec2 ViewSize{220, 164};
    static constexpr float MarkerSide = 34;  ///< Of the square that takes a tap.

    explicit MinimapMarkerLayout(std::size_t markers) : markers_(markers) {}

    /// Where the marker of that point goes; nothing when it is out of view. Call it for every marker in order: each
    /// gives way to those before it.
    std::optional<Vec2> Place(std::size_t index, Vec2 point);
    /// Lets every marker find a spot afresh.
    void Reset();

private:
    struct Marker {
        bool placed = false;
        Vec2 offset{0};  // from its point, as of its last search
        Vec2 position{0};
    };

    bool Clear(std::size_t index, Vec2 position, float clearance) const;
    Vec2 Search(std::size_t index, Vec2 point, Vec2 preferred) const;

    std::vector<Marker> markers_;
};

}  // namespace lumora
