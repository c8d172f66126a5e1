#pragma once

#include "engine/canvas/Graphic.h"
#include "ui/HudActionIcon.h"

namespace lumora {

/// A square tile in its colour, with a small cream drawing of a kind of place.
class FacilityBadge final : public engine::Graphic {
public:
    MinimapIconKind kind = MinimapIconKind::Kitchen;

private:
    void Draw(engine::Painter& painter) override;
};

/// The colour of the badge of an open place.
Color MapLocationColor(MinimapIconKind kind);

}  // namespace lumora
