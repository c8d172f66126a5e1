/*
 * Loads a body and a display font and dresses labels with them. Apply reads the label's size and
 * colour, so both must be set before it is called, and it must be called again when either
 * changes.
 */
#include "world/VisualTypography.h"

#include "engine/assets/Resources.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Scene.h"

namespace lumora {
namespace {

using engine::Effect;
using engine::FontPtr;

constexpr int MinDisplaySize = 14;
constexpr int MinLargeSize = 22;
constexpr float MaxDarkLuminance = 0.57f;

constexpr Effect SmallShadow{{0.22f, 0.14f, 0.065f, 0.85f}, {0.8f, -1}};
constexpr Effect LargeShadow{{0.22f, 0.14f, 0.065f, 0.72f}, {1.6f, -2.1f}};
constexpr Effect LargeOutline{{0.24f, 0.16f, 0.075f, 0.6f}, {0.8f, -0.8f}};
constexpr Effect DepthShadow{{0.015f, 0.025f, 0.045f, 0.48f}, {0, -3}};

/// `fallback` supplies the characters that the font lacks, and stands in for it when it is missing.
FontPtr LoadFont(engine::Scene& scene, std::string_view path, const FontPtr& fallback) {
    const auto decode = [&](std::string bytes) { return engine::Font::Decode(std::move(bytes), fallback); };
    const FontPtr font = scene.System<engine::Resources>().Decode(path, ".ttf", decode);
    return font ? font : fallback;
}

}  // namespace

// `display_` falls back on `body_`, so `body_` must stay declared first in the class: members are
// initialized in that order.
VisualTypography::VisualTypography(engine::Scene& scene)
    : body_(LoadFont(scene, "Typography/Nunito-SemiBold", LoadFont(scene, "LumoFont", engine::Font::BuiltIn()))),
      display_(LoadFont(scene, "Typography/LilitaOne-Regular", body_)) {}

void VisualTypography::Apply(engine::Label& text, bool emphasized, bool overlay) const {
    text.font = emphasized && text.fontSize >= MinDisplaySize ? display_ : body_;
    // Cleared first, so a label that has turned dark loses its earlier effects.
    text.shadow = text.outline = std::nullopt;
    if (text.color.Luminance() <= MaxDarkLuminance && !overlay) return;

    // Emphasized text of size 18 gets the display font with the small shadow; from 22 it gets the
    // large shadow and the outline.
    const bool large = emphasized && text.fontSize >= MinLargeSize;
    text.shadow = large ? LargeShadow : SmallShadow;
    if (large) text.outline = LargeOutline;
}

void VisualTypography::ButtonDepth(engine::Graphic& face) {
    face.shadow = DepthShadow;
}

}  // namespace lumora
