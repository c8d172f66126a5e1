#pragma once

#include <array>

#include "engine/render/Texture.h"
#include "ui/HudActionIcon.h"

namespace lumora {

namespace engine {
class Resources;
}

/// The white pictures of the pictograms, each made when it is first asked for.
class Pictograms {
public:
    explicit Pictograms(engine::Resources& resources) : resources_(resources) {}

    /// From "UI/GameIcons/<name>" when that picture exists, else drawn.
    const engine::TexturePtr& HudIconSprite(HudActionIcon kind);
    const engine::TexturePtr& MinimapGlyph(MinimapIconKind kind);
    /// An arrowhead that points up.
    const engine::TexturePtr& MinimapArrow();

private:
    engine::Resources& resources_;
    std::array<engine::TexturePtr, HudActionIconCount> icons_;
    std::array<engine::TexturePtr, MinimapIconKindCount> mapGlyphs_;
    engine::TexturePtr mapArrow_;
};

}  // namespace lumora
