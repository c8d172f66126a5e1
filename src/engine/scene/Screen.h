#pragma once

#include "core/Math.h"

namespace lumora::engine {

/// What a scene is shown on: `scene.System<Screen>()`. The application keeps it current; a headless test sets it.
struct Screen {
    Vec2i size{1280, 720};  ///< Pixels.
    /// Pixels lost to notches and rounded corners: left, bottom, right, top.
    Vec4 insets{0};
    bool mobile = false;  ///< A phone or a tablet.

    float Aspect() const { return static_cast<float>(size.x) / static_cast<float>(std::max(size.y, 1)); }
    /// In pixels from the lower left corner.
    Rect SafeArea() const { return Rect::Between({insets.x, insets.y}, Vec2(size) - Vec2(insets.z, insets.w)); }
};

}  // namespace lumora::engine
