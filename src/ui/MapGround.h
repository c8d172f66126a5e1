#pragma once

#include <optional>
#include <span>
#include <vector>

#include "region/WorldMapLayout.h"
#include "ui/GameUI.h"
#include "ui/MapRaster.h"

namespace lumora {

/// The colours of a map.
struct MapStyle {
    Color land;
    Color water;
    Color roadCasing;
    Color road;
    Color building;
    Color buildingOutline;
    Color route;
    /// Sets the route off where it covers the road under it from edge to edge, as on narrow roads. None where the roads
    /// are wider than the route: a casing would cut the road into two thin strips beside the route, which read as a rim
    /// of the route and leave the road looking like bare ground.
    std::optional<Color> routeCasing;
    float routeRadius;  ///< Pixels.
};

/// What every map shows of the region. It is gathered once, as nothing is built after start-up.
class MapGround final : public UiConcern {
public:
    explicit MapGround(GameUI& ui);

    /// Land and water, roads, buildings, and the route over them.
    void Draw(MapRaster& raster, const MapView& view, const MapStyle& style, std::span<const Vec3> route) const;

private:
    struct Road {
        Polyline corners;
        float width;
    };

    void DrawRoads(MapRaster& raster, float addedWidth, Color color) const;
    void DrawBuildings(MapRaster& raster, Pixel fill, Pixel outline) const;

    std::vector<Road> roads_;
    std::vector<MapRaster::Block> buildings_;
};

}  // namespace lumora
