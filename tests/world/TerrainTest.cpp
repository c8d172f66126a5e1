#include "world/Terrain.h"

#include <gtest/gtest.h>

#include "region/WorldMapLayout.h"
#include "support/engine/Studio.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

TEST(Water, ShowsBothFromTheBankAndFromBelowItsSurface) {
    test::Studio studio;
    WorldSite site(studio.scene.CreateNode("World"));
    BuildWater(site.kit);
    studio.AddSun(Euler(50, 30, 0));

    // Looking down at the river, then up at it with the eyes of an owner who waded in.
    const Vec3 river = WorldMapLayout::River()[WorldMapLayout::River().size() / 2];
    for (const float height : {1.6f, -1.4f}) {
        studio.camera.Owner().SetPosition(WithY(river, height));
        studio.camera.Owner().SetRotation(Euler(height > 0 ? 45.f : -45.f, 0, 0));
        studio.Shoot();
        const Pixel middle = studio.picture.At(studio.picture.width / 2, studio.picture.height / 2);
        EXPECT_GT(middle.r + middle.g + middle.b, 40) << "the black background shows at eye height " << height;
    }
}

}  // namespace
}  // namespace lumora
