#pragma once

#include <optional>
#include <vector>

#include "ui/MapWidgets.h"

namespace lumora {

/// The cards that float over the places while the village is seen from above.
class OverviewMarkers final : public UiConcern {
public:
    explicit OverviewMarkers(GameUI& ui);

    void Update(float seconds) override;

private:
    struct Marker {
        MapLocation location;
        MapLine& connector;
        Button& card;
        engine::Graphic& icon;
        Label& status;
        std::optional<bool> shownOpen;
    };

    Marker BuildMarker(MapLocation location);
    void ShowService(Marker& marker) const;
    /// From the layer's top left corner; nothing when the place is not on the screen.
    std::optional<Vec2> AnchorOf(const MapLocation& location) const;

    GameUI& ui_;
    Widget& connectors_;  // behind the rest of the HUD, which they may have to cross
    Widget& layer_;
    std::vector<Marker> markers_;
    std::vector<Rect> occupied_;  // by this frame's cards
};

}  // namespace lumora
