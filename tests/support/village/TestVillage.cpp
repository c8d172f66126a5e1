/*
 * Puts the camera at a place and forces a sector visibility pass there, and works out a plot's
 * four sides in world space from its rotation and footprint. OpenSidesOf filters what SidesOf
 * yields.
 */
#include "support/village/TestVillage.h"

#include "engine/render/Camera.h"
#include "world/WorldSectors.h"

namespace lumora::test {

void ShowAround(VillageWorld& world, Vec3 place) {
    world.Camera().Owner().SetPosition(place);
    world.Site().kit.Sectors().UpdateLandscapeVisibility(world.Camera(), true);
}

std::array<PlotSide, 4> SidesOf(const SettlementPlot& plot) {
    std::array<PlotSide, 4> sides;
    for (int i = 0; i < 4; ++i) {
        const Vec3 out = plot.rotation * (Yaw(90.f * static_cast<float>(i)) * Axis::Back);
        const bool wide = i % 2 == 0;
        sides[i] = {out, RightOf(out), (wide ? plot.footprint.x : plot.footprint.y) / 2,
                    (wide ? plot.footprint.y : plot.footprint.x) / 2};
    }
    return sides;
}

std::vector<PlotSide> OpenSidesOf(const SettlementPlot& plot) {
    std::vector<PlotSide> open;
    for (const PlotSide& side : SidesOf(plot)) {
        const Vec3 toRoad = plot.roadEntry - plot.center;
        // The cosine limit of 0.7 admits about 45 degrees, so a road entry exactly off a corner
        // (0.707) opens both sides.
        if (plot.publicBuilding || Dot(side.out, toRoad) >= 0.7f * Length(toRoad)) open.push_back(side);
    }
    return open;
}

}  // namespace lumora::test
