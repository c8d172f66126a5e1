#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/Math.h"

namespace lumora::engine {
class Image;
class Node;
}  // namespace lumora::engine

namespace lumora::test {

class TestGame;

/// Whether a player sees a place's marker: the opaque triangles drawn near it, for asking whether the camera sees a
/// point past them, and the panels of the HUD that could lie over it.
class MarkerView {
public:
    /// The triangles drawn within `area`, but for those below one of `own`.
    MarkerView(TestGame& play, const Bounds& area, std::span<const engine::Node* const> own);

    /// What keeps the camera from seeing all of `samples` (off screen, under a panel of the HUD, behind a part), or
    /// empty.
    std::string Unseen(std::span<const Vec3> samples) const;

private:
    struct Piece {
        Bounds bounds;
        std::vector<Vec3> corners;  // three to a triangle
        std::string name;
    };

    /// The name of the first part found between the two points, or empty when the way is clear.
    std::string Blocking(Vec3 from, Vec3 to) const;
    /// The panel of the HUD drawn over that pixel, or none. Small marks like the crosshair do not count.
    const engine::Image* HudOver(Vec2 pixel) const;

    TestGame& play_;
    std::vector<Piece> pieces_;
};

}  // namespace lumora::test
