/*
 * Paints the ground of a map: water, roads, buildings and a route. The constructor gathers roads
 * and building blocks from the world in metres, and Draw turns them into pixels with the scale of
 * the view at hand, so one gathered set serves maps of different zoom. Later layers cover earlier
 * ones, which makes the order of the calls in Draw part of the picture.
 */
#include "ui/MapGround.h"

#include "control/GameController.h"
#include "engine/physics/Collider.h"
#include "village/VillageWorld.h"

namespace lumora {
namespace {

constexpr float CasingWidth = 2 * WorldMapLayout::SidewalkWidth;
constexpr float RouteCasingWidth = 1;  // pixels
/// Pixels a metre. On a smaller map a house is a speck whose outline only eats into the road beside it.
constexpr float MinBuildingScale = 0.2f;

void DrawInlandWater(MapRaster& raster, Pixel color) {
    raster.FillPolygon(WorldMapLayout::Lake(), color);
    raster.Path(WorldMapLayout::Lake(), MapRaster::MinRadius, color);  // softens the shore

    const Polyline& river = WorldMapLayout::River();
    for (std::size_t i = 1; i < river.size(); ++i) {
        // Each stretch takes the width at its second point, halved to a radius and turned from
        // metres into pixels.
        raster.Line(river[i - 1], river[i], WorldMapLayout::RiverWidth(river[i].z) / 2 * raster.Scale(), color);
    }
}

}  // namespace

MapGround::MapGround(GameUI& ui) {
    const std::span<const Polyline> paths = WorldMapLayout::AllRoadPaths();
    for (int i = 0; i < std::ssize(paths); ++i) {
        // The index ties a width to its path, so the loop must follow the order of AllRoadPaths.
        roads_.push_back({WorldMapLayout::Corners(paths[i]), WorldMapLayout::NetworkRoadWidth(i)});
    }

    VillageWorld& world = ui.Game().World();
    for (const SettlementPlot& plot : world.Site().plots.All()) {
        buildings_.push_back({plot.center, XZ(plot.rotation * Axis::Right), plot.footprint});
    }
    // The walls of the town's tall buildings show inside their lots.
    for (const UrbanBuildingLot& lot : world.Urban().UrbanLots()) {
        const engine::BoxCollider& walls = *lot.collider->Owner().Get<engine::BoxCollider>();
        buildings_.push_back({walls.WorldCenter(), XZ(walls.Owner().Rotation() * Axis::Right), XZ(walls.Size())});
    }
}

void MapGround::Draw(MapRaster& raster, const MapView& view, const MapStyle& style, std::span<const Vec3> route) const {
    // Must come first: it stores the view by which everything after it is projected, and repaints
    // the whole picture.
    raster.Begin(view, WorldMapLayout::CoastX, ToPixel(style.land), ToPixel(style.water));
    DrawInlandWater(raster, ToPixel(style.water));

    // All casings go first, so that none runs across a junction.
    DrawRoads(raster, CasingWidth, style.roadCasing);
    DrawRoads(raster, 0, style.road);
    DrawBuildings(raster, ToPixel(style.building), ToPixel(style.buildingOutline));

    if (style.routeCasing) raster.Path(route, style.routeRadius + RouteCasingWidth, ToPixel(*style.routeCasing));
    raster.Path(route, style.routeRadius, ToPixel(style.route));
}

void MapGround::DrawRoads(MapRaster& raster, float addedWidth, Color color) const {
    for (const Road& road : roads_) {
        // A road 6 wide at 2 pixels a metre gets a radius of 6. Halving puts one half of
        // `addedWidth` on either side, which for a casing is one sidewalk.
        raster.Path(road.corners, (road.width + addedWidth) / 2 * raster.Scale(), ToPixel(color));
    }
}

void MapGround::DrawBuildings(MapRaster& raster, Pixel fill, Pixel outline) const {
    if (raster.Scale() < MinBuildingScale) return;
    for (const MapRaster::Block& building : buildings_) raster.OutlinedBlock(building, fill, outline);
}

}  // namespace lumora
