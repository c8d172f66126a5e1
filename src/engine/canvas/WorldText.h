#pragma once

#include <string>
#include <string_view>

#include "core/Color.h"
#include "engine/canvas/Font.h"
#include "engine/canvas/TextLayout.h"
#include "engine/render/MeshRenderer.h"

namespace lumora::engine {

struct WorldTextStyle {
    FontPtr font = Font::BuiltIn();
    int fontSize = 48;
    float characterSize = 0.1f;  ///< One em is `fontSize` x `characterSize` / 10 metres.
    Color color = Colors::White;
    Align align = Align::Center;  ///< The point of the text that lies on the node; lines are aligned the same way.

    bool operator==(const WorldTextStyle&) const = default;
};

/// Text in the plane of its node, read from the local -z side. Its bounds are valid as soon as the text is set.
class WorldText final : public MeshRenderer {
public:
    /// `material` must show the font's `WorldTexture`. None: the font's own, which draws on top of the scene.
    WorldText(std::string_view text, WorldTextStyle style, MaterialPtr material = nullptr);

    const std::string& Text() const { return text_; }
    const WorldTextStyle& Style() const { return style_; }

    // Each costs a comparison when nothing changes.
    void SetText(std::string_view text);
    void SetStyle(const WorldTextStyle& style);
    void SetColor(Color color);
    void SetCharacterSize(float characterSize);

    /// Of the lines' box, in the node's own metres. Zero for an empty text.
    Vec2 Size() const { return size_; }

private:
    void OnCreate() override;
    void Rebuild();

    std::string text_;
    WorldTextStyle style_;
    Vec2 size_{0};
};

}  // namespace lumora::engine
