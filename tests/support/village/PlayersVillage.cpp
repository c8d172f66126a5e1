/*
 * Keeps the village in a static pointer that is set only while the suite runs; the tests share it,
 * so a change made by one is seen by the next.
 */
#include "support/village/PlayersVillage.h"

#include <utility>

#include <fmt/format.h>

namespace lumora::test {

TestVillage* PlayersVillage::village_ = nullptr;

void PlayersVillage::SetUpTestSuite() {
    village_ = new TestVillage;
    village_->world.InitializeSupplyFacilities();
}

void PlayersVillage::TearDownTestSuite() {
    delete std::exchange(village_, nullptr);
}

std::string PlayersVillage::Where(std::string_view what, Vec3 point) {
    return fmt::format("{} at ({:.2f}, {:.2f}, {:.2f})", what, point.x, point.y, point.z);
}

}  // namespace lumora::test
