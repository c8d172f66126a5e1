#include "control/MainMenuDancer.h"

#include "village/VillageWorld.h"

namespace lumora {
namespace {

constexpr Vec3 CourtyardPosition{-9, 0, 0.9f};

}  // namespace

Vec3 MainMenuDancer::Position(const VillageWorld& world) {
    return world.Site().ground.OnGround(CourtyardPosition, 0.015f);
}

}  // namespace lumora
