#include "world/VisualTypography.h"

#include "engine/assets/Resources.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Scene.h"

namespace lumora {
namespace {

using engine::Effect;

constexpr int SmallestDisplaySize = 14;
constexpr int HeadlineSize = 22;
constexpr float DarkTextLuminance = 0.57f;

constexpr Effect SmallShadow{{0.22f, 0.14f, 0.065f, 0.85f}, {0.8f, -1}};
constexpr Effect HeadlineShadow{{0.22f, 0.14f, 0.065f, 0.72f}, {1.6f, -2.1f}};
constexpr Effect HeadlineOutline{{0.24f, 0.16f, 0.075f, 0.6f}, {0.8f, -0.8f}};
constexpr Effect ButtonShadow{{0.015f, 0.025f, 0.045f, 0.48f}, {0, -3}};

}  // namespace

VisualTypography::VisualTypography(engine::Scene& scene) {
    const std::filesystem::path& assets = scene.System<engine::Resources>().Folder();
    // Each font also lends the next one the characters that it lacks.
    const auto load = [&](const char* file, const engine::FontPtr& fallback) {
        const engine::FontPtr font = engine::Font::Load(assets / file, fallback);
        return font ? font : fallback;
    };
    body_ = load("Typography/Nunito-SemiBold.ttf", load("LumoFont.ttf", engine::Font::BuiltIn()));
    display_ = load("Typography/LilitaOne-Regular.ttf", body_);
}

void VisualTypography::Apply(engine::Label& text, bool emphasized, bool overlay) const {
    text.font = emphasized && text.fontSize >= SmallestDisplaySize ? display_ : body_;

    const float luminance = 0.299f * text.color.r + 0.587f * text.color.g + 0.114f * text.color.b;
    if (luminance <= DarkTextLuminance && !overlay) return;
    const bool headline = emphasized && text.fontSize >= HeadlineSize;
    text.shadow = headline ? HeadlineShadow : SmallShadow;
    if (headline) text.outline = HeadlineOutline;
}

void VisualTypography::ButtonDepth(engine::Graphic& face) {
    face.shadow = ButtonShadow;
}

}  // namespace lumora
