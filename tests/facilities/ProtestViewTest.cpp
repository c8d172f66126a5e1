/*
 * Checks that protests in the game state become figures and interaction points in the world, and
 * that a spot counts as taken when it is, or may be, occupied. The tests change the state, let a
 * frame or the view's own check bring the figures up to date, and then compare the two.
 */
#include "facilities/ProtestView.h"

#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "facilities/ProtestPlaces.h"
#include "support/village/ShownKitchen.h"
#include "world/ZoduzorCharacterActions.h"

namespace lumora::test {
namespace {

TEST(ProtestViewTest, TheSixOldestProtestsStandOnTheSidewalkAndMakeWayWhenSettled) {
    ShownKitchen kitchen(GameAfterPoisoning());
    auto& protests = kitchen.state.schoolProtests;
    // Copies of the first protest with ids 2 to 7 make seven in all, one more than may be shown.
    for (int id = 2; id <= 7; ++id) protests.emplace_back(protests.front()).id = id;
    ProtestView& view = kitchen.world.Protests();
    const InteractionPoints& points = kitchen.site.points;

    std::string report;
    kitchen.Frame();
    ASSERT_TRUE(view.ValidateFoodProtests(kitchen.sim, report)) << report;
    EXPECT_EQ(view.TryGetFoodProtestAvatar(7), nullptr);
    engine::Node& second = *view.TryGetFoodProtestAvatar(2);
    const Vec3 place = second.Position();
    EXPECT_EQ(second.GetBelow<ZoduzorCharacterActions>()->Action(), ZoduzorBodyAction::Carry);
    EXPECT_EQ(points.Find("protest2")->title, "Orang tua: SD Tunas Bangsa");

    // Puts the clock 7 seconds before the escalation of protest 2, which is the time its subtitle
    // has to give.
    kitchen.state.protestClock = protests[1].nextEscalationAt - 7;
    protests[0].settled = true;
    // No frame has run since the change, so this call itself brings the view up to date. Protest 7
    // may now appear, but protest 2 must not be moved to make room.
    ASSERT_TRUE(view.ValidateFoodProtests(kitchen.sim, report)) << report;
    EXPECT_THAT(points.Find("protest2")->subtitle, testing::HasSubstr(" 7 detik"));
    EXPECT_EQ(points.Find("protest1"), nullptr);
    EXPECT_NE(view.TryGetFoodProtestAvatar(7), nullptr);
    EXPECT_EQ(second.Position(), place);

    second.SetPosition(place + second.Right() * 3.f);
    // A figure pushed out of its place is reported, not quietly put back.
    EXPECT_FALSE(view.ValidateFoodProtests(kitchen.sim, report));

    kitchen.world.SyncFoodProtests(nullptr);
    EXPECT_EQ(view.TryGetFoodProtestAvatar(2), nullptr);
    EXPECT_EQ(points.Find("protest2"), nullptr);
}

TEST(ProtestViewTest, ASpotUnderMoreThingsThanOneQueryCountsIsTaken) {
    ShownKitchen kitchen(GameAfterPoisoning());
    kitchen.Frame();
    const Vec3 place = kitchen.world.Protests().TryGetFoodProtestAvatar(1)->Position();
    // Takes the figure away first, or it could itself occupy the place asked about.
    kitchen.world.SyncFoodProtests(nullptr);
    ASSERT_FALSE(FoodProtestPoseOccupied(kitchen.site, place));

    // Each pebble is too low to stand in the way, but so many hide whatever else may be there.
    for (int i = 0; i < 40; ++i) {
        kitchen.world.Root().CreateChild("Kerikil", place).Add<engine::BoxCollider>(Vec3(0, 0.05f, 0), Vec3(0.1f));
    }
    EXPECT_TRUE(FoodProtestPoseOccupied(kitchen.site, place));
}

}  // namespace
}  // namespace lumora::test
