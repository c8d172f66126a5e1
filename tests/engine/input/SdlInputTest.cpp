/*
 * Feeds SDL events through the translator into Input and checks the state that comes out. Mouse,
 * wheel and touch events are handed over directly, one to a frame, while the gamepad goes through
 * SDL's own queue because the translator has to see it arrive and leave.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace lumora::engine {
namespace {

/// SDL with no window: its events are made by hand, a gamepad is a virtual one.
class SdlInputTest : public testing::Test {
protected:
    SdlInputTest() {
        // Without a window SDL never has the focus, and would drop joystick events if this were
        // not set before it starts.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_Init(SDL_INIT_GAMECONTROLLER);
        translator_.emplace(input);
        // Two pixels to each window unit, so that a forgotten scale shows up.
        translator_->SetWindowSize({640, 360}, {1280, 720});
    }
    ~SdlInputTest() override {
        // Members are destroyed only after this body, which would be too late: the translator must
        // go while SDL is still running.
        translator_.reset();
        SDL_Quit();
    }

    /// Hands SDL's pending events to the translator and starts a frame.
    void Frame() {
        for (SDL_Event event; SDL_PollEvent(&event);) translator_->Translate(event);
        input.BeginFrame();
    }
    void Send(SDL_Event event) {
        translator_->Translate(event);
        input.BeginFrame();
    }

    Input input;

private:
    std::optional<SdlInput> translator_;
};

TEST_F(SdlInputTest, PointersWheelAndSticksReadInPixelsWithYUp) {
    Send({.motion = {.type = SDL_MOUSEMOTION, .x = 10, .y = 20, .xrel = 3, .yrel = 4}});
    // The middle of the window unit is taken: (10 + 0.5) * 2 = 21 across and (20 + 0.5) * 2 = 41
    // down from the top.
    EXPECT_EQ(input.MousePosition(), Vec2(21, 720 - 41));
    EXPECT_EQ(input.MouseDelta(), Vec2(6, -8));

    Send({.wheel = {.type = SDL_MOUSEWHEEL, .y = 1, .preciseY = 1}});
    EXPECT_EQ(input.Wheel(), WheelNotch);

    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 77, .x = 0.25f, .y = 0.1f}});
    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 78, .x = 0.5f, .y = 0.5f}});
    ASSERT_EQ(input.Events().size(), 1u);
    const auto& second = std::get<TouchEvent>(input.Events()[0]);
    // SDL's ids 77 and 78 become 0 and 1 in order of touching, and a finger keeps its number until
    // it lifts.
    EXPECT_EQ(second.finger, 1);
    Send({.tfinger = {.type = SDL_FINGERUP, .fingerId = 77, .x = 0.25f, .y = 0.1f}});
    const auto& first = std::get<TouchEvent>(input.Events()[0]);
    EXPECT_EQ(first.finger, 0);
    EXPECT_EQ(first.phase, TouchPhase::Ended);
    // Touches come as fractions of the window: 0.25 * 1280 = 320, and 720 - 0.1 * 720 = 648.
    EXPECT_EQ(first.position, Vec2(320, 648));

    const int pad = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(pad, 0) << SDL_GetError();
    Frame();
    // SDL finds only opened joysticks this way, so the frame before must have let the translator
    // open the pad.
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(pad));
    ASSERT_TRUE(stick);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, -SDL_JOYSTICK_AXIS_MAX);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickUpdate();
    Frame();
    EXPECT_EQ(input.LeftStick(), Vec2(0, 1)) << "pushed away from the player";
    EXPECT_TRUE(input.Pressed(PadButton::South));

    // Stick and button are still pushed here; taking the pad away has to release both.
    SDL_JoystickDetachVirtual(pad);
    Frame();
    EXPECT_EQ(input.LeftStick(), Vec2(0));
    EXPECT_FALSE(input.Held(PadButton::South));
}

}  // namespace
}  // namespace lumora::engine
