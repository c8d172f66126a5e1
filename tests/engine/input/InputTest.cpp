/*
 * Posts events by hand and checks the state that Input shows once BeginFrame has taken them in.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace lumora::engine {
namespace {

TEST(Input, ATapWithinOneFrameCountsAsPressedForThatFrameOnly) {
    Input input;
    input.Post(KeyEvent{Key::E, true});
    // Both events land in one frame: the key is up again by its end, yet the press must not be
    // lost.
    input.Post(KeyEvent{Key::E, false});
    input.BeginFrame();
    EXPECT_TRUE(input.Pressed(Key::E));
    EXPECT_FALSE(input.Held(Key::E));

    // A key event is a key going down unless told otherwise, so only the repeat flag keeps this
    // from being a new press.
    input.Post(KeyEvent{.key = Key::E, .repeat = true});
    input.BeginFrame();
    EXPECT_FALSE(input.Pressed(Key::E));
}

TEST(Input, DisablingADeviceLetsGoOfItsKeysButKeepsScriptedEvents) {
    Input input;
    const DeviceId keyboard = input.AddDevice(DeviceKind::Keyboard, "Keyboard");
    input.Post(KeyEvent{Key::W}, keyboard);
    input.BeginFrame();
    ASSERT_EQ(input.DirectionKeys(), Vec2(0, 1));

    input.SetDeviceEnabled(keyboard, false);
    input.Post(KeyEvent{Key::S}, keyboard);
    // Posted without a device, so disabling the keyboard does not touch it.
    input.Post(KeyEvent{Key::D});
    input.BeginFrame();
    EXPECT_EQ(input.DirectionKeys(), Vec2(1, 0));
}

TEST(Input, SticksRestInTheirDeadZoneAndStayInTheUnitDisc) {
    Input input;
    input.Post(PadAxisEvent{PadAxis::LeftX, 0.12f});
    input.Post(PadAxisEvent{PadAxis::RightX, 1});
    // Both axes at 1 make a length of 1.41, which must come back as 1.
    input.Post(PadAxisEvent{PadAxis::RightY, 1});
    input.BeginFrame();
    EXPECT_EQ(input.LeftStick(), Vec2(0));
    EXPECT_NEAR(Length(input.RightStick()), 1, 1e-5);
}

}  // namespace
}  // namespace lumora::engine
