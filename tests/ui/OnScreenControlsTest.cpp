/*
 * Plays a real game on a mobile screen by posting touch events, then reads both what the controls
 * report and what the world did in answer. The fixture has started a new game before a test body
 * runs, and each touch is followed by a step. Fingers stay down until a test lifts them, so zeros
 * read later come from the lost focus or the changed setting.
 */
#include <gtest/gtest.h>

#include "control/CameraRig.h"
#include "support/game/TestGame.h"
#include "ui/TouchControls.h"

namespace lumora {
namespace {

using enum engine::TouchPhase;

/// A phone with a notch on the left.
struct OnScreenControlsTest : testing::Test, test::TestGame {
    OnScreenControlsTest()
        : TestGame([](engine::ApplicationSettings& settings) {
              settings.screen = {.size = {1260, 540}, .insets = {50, 0, 0, 0}, .mobile = true};
          }) {
        NewGame();
    }

    void Touch(int finger, engine::TouchPhase phase, Vec2 pixel) {
        Post(engine::TouchEvent{finger, phase, pixel});
        Step();
    }
    // The HUD must hold a widget of this name, for the result is dereferenced at once.
    Widget& Find(std::string_view name) { return *UI().Hud().Find(name); }
};

TEST_F(OnScreenControlsTest, TwoFingersWalkAndLookAtOnceUntilTheFocusIsLost) {
    const Vec3 start = World().Player().Position();
    const float yaw = Game().Cameras().yaw;
    const Vec2 stick = UI().Stick().ScreenCenter(), open(700, 300);
    EXPECT_TRUE(UI().AllowsWorldPointer(open));
    EXPECT_FALSE(UI().AllowsWorldPointer(stick));

    Touch(0, Began, stick + Vec2(0, -45));
    Touch(1, Began, open);
    Touch(1, Moved, open + Vec2(100, 0));
    Wait(0.3f);
    Photograph("walking-controls");
    EXPECT_GT(FlatDistance(World().Player().Position(), start), 1);
    // A drag of 100 pixels turns the view by 14, so 0.14 for each pixel on this screen.
    EXPECT_NEAR(Game().Cameras().yaw - yaw, 14, 0.1);

    // Neither finger has been lifted: losing the focus alone must centre the stick and close the
    // world to pointers.
    App().SetFocused(false);
    Step();
    EXPECT_EQ(UI().StickValue(), Vec2(0));
    EXPECT_FALSE(UI().AllowsWorldPointer(open));
}

TEST_F(OnScreenControlsTest, TheVanGetsItsOwnSetWhichGoesWithTheSetting) {
    GameState state = State();
    state.inVehicle = true;
    Resume(state);
    EXPECT_FALSE(Find("Lompat [Spasi]").ActiveInHierarchy());

    Touch(0, Began, Find("Rem tangan").ScreenCenter());
    Touch(1, Began, Find("Analog pandang").ScreenCenter() + Vec2(60, 0));
    Photograph("driving-controls");
    EXPECT_TRUE(UI().VehicleHandbrakeHeld());
    EXPECT_FALSE(UI().VehicleBrakeHeld());
    EXPECT_NEAR(UI().DrivingLookValue().x, 1, 1e-4);

    // Both fingers still rest on the brake and the look stick here.
    UI().SetScreenControls(false);
    EXPECT_FALSE(UI().VehicleHandbrakeHeld());
    EXPECT_EQ(UI().DrivingLookValue(), Vec2(0));
    EXPECT_FALSE(UI().Stick().ActiveInHierarchy());

    ASSERT_TRUE(Press("Ganti mode kamera [V]"));
    ASSERT_TRUE(Game().Overview());
    const float size = Game().Cameras().MapSize();
    ASSERT_TRUE(Press("+"));
    EXPECT_LT(Game().Cameras().MapSize(), size);
}

}  // namespace
}  // namespace lumora
