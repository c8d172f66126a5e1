#pragma once

#include "engine/canvas/Font.h"

namespace lumora {

namespace engine {
class Graphic;
class Label;
class Scene;
}  // namespace engine

/// The lettering of the interface and of the world's signs: `scene.System<VisualTypography>()`.
class VisualTypography {
public:
    explicit VisualTypography(engine::Scene& scene);

    /// Never null: a missing display font gives way to the body font, and that to the fallback or the system's.
    const engine::FontPtr& Body() const { return body_; }
    const engine::FontPtr& Display() const { return display_; }

    /// Chooses the font by the text's size. Light text, and any `overlay` on the world, also gets a warm shadow.
    void Apply(engine::Label& text, bool emphasized, bool overlay) const;
    /// Raises a button's face by a shadow below it.
    static void ButtonDepth(engine::Graphic& face);

private:
    engine::FontPtr body_;
    engine::FontPtr display_;
};

}  // namespace lumora
