#pragma once

#include "engine/scene/Scene.h"
#include "village/VillageWorld.h"

namespace lumora::test {

/// A scene with the asset pack and the builders' tools, in which nothing stands yet. Needs no window.
struct BareSite {
    BareSite() { site.kit.LoadArt(); }

    engine::Scene scene;
    WorldSite site{scene.CreateNode("World")};
};

/// The whole village, built from the asset pack. Needs no window. Building takes a moment, so ask it much at once.
struct TestVillage {
    engine::Scene scene;
    VillageWorld world{scene.Root()};
    WorldSite& site = world.Site();
};

}  // namespace lumora::test
