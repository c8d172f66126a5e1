#pragma once

#include <optional>

#include "core/Color.h"
#include "engine/canvas/Widget.h"

namespace lumora::engine {

/// A copy of a graphic drawn beneath it. Its alpha is scaled by the graphic's own.
struct Effect {
    Color color;
    Vec2 offset{0};  ///< Units, y up.
};

/// A widget that shows something in a colour. For a shape of your own, override `Draw` and perhaps `Hits`.
class Graphic : public Widget {
public:
    Color color = Colors::White;
    Color tint = Colors::White;  ///< Multiplies `color`; the control whose face this is writes it.
    std::optional<Effect> shadow;
    std::optional<Effect> outline;  ///< Reaches as far as its offset on every side.

protected:
    Color ShownColor() const { return color * tint; }
    Color ShownColor(const Effect& effect) const { return effect.color.WithAlpha(effect.color.a * ShownColor().a); }
};

}  // namespace lumora::engine
