#include <gtest/gtest.h>

#include "engine/physics/CharacterController.h"
#include "facilities/Vans.h"
#include "support/village/TestVillage.h"
#include "world/PersonAnimation.h"

namespace lumora::test {
namespace {

TEST(ActorsTest, BuiltVillageHasItsOwnerVansAndPeople) {
    TestVillage village;
    VillageWorld& world = village.world;

    EXPECT_NEAR(world.PlayerEyeHeight(), 1.59f, 1e-3f);
    EXPECT_NEAR(world.Controller().Height(), 1.72f - 2 * world.Controller().skinWidth, 1e-3f);
    EXPECT_EQ(world.PlayerVisual().Position(), world.Player().Position());

    const Vec3 parked = world.Van().Position();
    EXPECT_TRUE(world.Van().Get<RuloTruckBody>());
    EXPECT_NEAR(parked.y, world.GroundHeight(parked.x, parked.z) + 0.025f, 0.06f);
    EXPECT_FALSE(world.Courier().ActiveSelf());
    EXPECT_TRUE(world.Driving().TryVehicleExit());
    EXPECT_TRUE(world.Driving().TryRecoverVehicle());

    for (const char* name :
         {"Petugas Kopdes • kopdes", "Guru • teacher_m", "Siswa • student_f", "Warga desa • citizen_m"}) {
        const engine::Node* figure = world.Root().FindChild(name);
        ASSERT_TRUE(figure) << name;
        for (const bool running : {false, true}) {
            world.Animate(0, false, -1, 0, running);
            EXPECT_EQ(figure->Get<PersonAnimation>()->Suspended(), !running) << name;
        }
    }
}

}  // namespace
}  // namespace lumora::test
