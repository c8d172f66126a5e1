#pragma once

#include "engine/canvas/Font.h"

namespace lumora {

namespace engine {
class Graphic;
class Label;
class Scene;
}  // namespace engine

/// The game's lettering, for the interface and the world's signs: `scene.System<VisualTypography>()`.
class VisualTypography {
public:
    explicit VisualTypography(engine::Scene& scene);

    // Neither is ever null: a missing font gives way to the next plainer one.
    const engine::FontPtr& Body() const { return body_; }
    const engine::FontPtr& Display() const { return display_; }

    /// Picks the font for the text's size, and gives a light text, or one laid over the scene, its warm shadow.
    /// Set the size and colour first.
    void Apply(engine::Label& text, bool emphasized, bool overlay = false) const;
    /// Lifts a button's face off its panel.
    static void ButtonDepth(engine::Graphic& face);

private:
    engine::FontPtr body_;
    engine::FontPtr display_;
};

}  // namespace lumora
