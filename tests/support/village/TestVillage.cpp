#include "support/village/TestVillage.h"

#include "engine/render/Camera.h"
#include "world/WorldSectors.h"

namespace lumora::test {

void ShowAround(VillageWorld& world, Vec3 place) {
    world.Camera().Owner().SetPosition(place);
    world.Site().kit.Sectors().UpdateLandscapeVisibility(world.Camera(), true);
}

}  // namespace lumora::test
