#pragma once

#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"
#include "support/TempFolder.h"
#include "village/VillageWorld.h"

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

}  // namespace lumora::test
