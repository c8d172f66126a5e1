#pragma once

#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"
#include "support/TempFolder.h"
#include "village/VillageWorld.h"
#include "world/BuildingPlots.h"

namespace lumora::test {

/// A scene with the asset pack and the builders' tools, in which nothing stands yet. Needs no window.
struct BareSite {
    BareSite() { site.kit.LoadArt(); }

    engine::Scene scene;
    WorldSite site{scene.CreateNode("World")};
};

/// As `BareSite`, with an empty asset pack.
struct ArtlessSite {
    TempFolder pack;
    engine::Resources resources{pack.Path()};
    engine::Scene scene;
    WorldSite site{CreateRoot()};

private:
    engine::Node& CreateRoot() {
        scene.Provide(resources);
        return scene.CreateNode("World");
    }
};

/// The whole village, built from the asset pack. Needs no window. Building takes a moment, so ask it much at once.
struct TestVillage {
    engine::Scene scene;
    VillageWorld world{scene.Root()};
    WorldSite& site = world.Site();
};

/// Shows the sectors round `place` at once, as the frame would soon after the camera came there: far from the camera
/// the village's parts are switched off, bodies and all, and a sweep there would go through an empty town.
void ShowAround(VillageWorld& world, Vec3 place);

/// A side of a lot's footprint: the way out of it, the way along it, half its length and how far out it stands from
/// the middle.
struct PlotSide {
    Vec3 out, along;
    float half, depth;
};

std::array<PlotSide, 4> SidesOf(const SettlementPlot& plot);
/// Those a player comes along: every side of a school or facility, but of a house only the side that faces its
/// street, since behind it lie the yards of the next street's houses.
std::vector<PlotSide> OpenSidesOf(const SettlementPlot& plot);

}  // namespace lumora::test
