/*
 * Checks that the graphics settings take effect and last. Shadows and ambient occlusion are judged
 * by comparing captured frames, then by restarting the game and reading the switches back. The
 * frame rate is written straight into the preferences, to see that odd stored values still lead to
 * a rate on offer.
 */
#include <gtest/gtest.h>

#include <climits>

#include "control/StartupDiagnostics.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "region/FacilityLayout.h"
#include "support/engine/Studio.h"
#include "support/game/TestGame.h"

namespace lumora {
namespace {

TEST(GraphicsSwitches, ShadowsAndOcclusionChangeTheNextFrame) {
    test::DrawnGame play({640, 360});
    play.NewGame();
    play.Stand({-6, 0, -12}, FacilityLayout::RuloEntry + Vec3(0, 2, 0));
    play.Step(10);
    const Bitmap lit = play.App().Capture();
    play.Step();
    // Two frames with nothing switched show how much the picture changes by itself. At 640 by 360
    // that must stay under 1152 pixels, while each switch has to change more than 4608.
    const int still = test::ChangedPixels(lit, play.App().Capture());

    play.Game().SetShadows(false);
    play.Step();
    const Bitmap unshadowed = play.App().Capture();
    play.Game().SetAmbientOcclusion(false);
    play.Step();
    const Bitmap plain = play.App().Capture();

    test::KeepPicture(lit, "switches-both-on");
    test::KeepPicture(unshadowed, "switches-no-shadows");
    test::KeepPicture(plain, "switches-both-off");

    const int pixels = lit.width * lit.height;
    EXPECT_LT(still, pixels / 200);
    EXPECT_GT(test::ChangedPixels(lit, unshadowed), pixels / 50);
    // Compared with the frame that already lacks shadows, so the difference is down to occlusion
    // alone.
    EXPECT_GT(test::ChangedPixels(unshadowed, plain), pixels / 50);
}

TEST(GraphicsSwitches, ShadowsAndOcclusionOutliveARestart) {
    test::TestGame play;
    // The moon comes with the time of day, before the stored switch is applied to every directional light.
    ASSERT_NE(play.World().DayNight(), nullptr);
    EXPECT_TRUE(play.World().DayNight()->Moon()->shadows);
    play.Game().SetShadows(false);
    play.Game().SetAmbientOcclusion(false);
    EXPECT_FALSE(play.World().DayNight()->Moon()->shadows);
    play.Restart();
    EXPECT_FALSE(play.Game().ShadowsEnabled());
    EXPECT_FALSE(play.World().DayNight()->Moon()->shadows);
    EXPECT_FALSE(play.Game().AmbientOcclusionEnabled());
    EXPECT_FALSE(play.Game().GetScene().System<engine::Environment>().shadows);
    // Switched back on and restarted once more, so that a stored "off" is shown not to stick.
    play.Game().SetShadows(true);
    play.Game().SetAmbientOcclusion(true);
    play.Restart();
    EXPECT_TRUE(play.Game().ShadowsEnabled());
    EXPECT_TRUE(play.Game().AmbientOcclusionEnabled());
}

TEST(GraphicsSwitches, AStoredFrameRateIsOneThatTheSettingsOffer) {
    test::TestGame play;
    engine::Preferences& stored = play.App().GetPreferences();
    // The nearer of 30 and 60 wins, and the midpoint 45 goes up. The two integer limits show that
    // choosing does not overflow.
    const std::pair<int, int> cases[] = {{1, 30},  {0, 30},  {-60, 30}, {30, 30},      {44, 30},
                                         {45, 60}, {60, 60}, {144, 60}, {INT_MAX, 60}, {INT_MIN, 30}};
    for (const auto& [value, rate] : cases) {
        stored.SetInt("TargetFPS", value);
        EXPECT_EQ(play.Game().TargetFrameRate(), rate) << value;
    }
    // Fractions count as they are: 44.9 rounded first would become 45 and end at 60.
    for (const auto& [value, rate] : {std::pair{44.9f, 30}, std::pair{29.5f, 30}, std::pair{45.1f, 60}}) {
        stored.SetFloat("TargetFPS", value);
        EXPECT_EQ(play.Game().TargetFrameRate(), rate) << value;
    }
    // Text in place of a number falls back to 60.
    stored.SetString("TargetFPS", "fast");
    EXPECT_EQ(play.Game().TargetFrameRate(), 60);

    // One frame a second would have kept the loading screen up for a minute and a half.
    stored.SetInt("TargetFPS", 1);
    // Saved before the restart, so that the value is read from storage as the game starts.
    ASSERT_TRUE(stored.Save());
    play.Restart();
    EXPECT_EQ(play.App().TargetFrameRate(), 30);
    EXPECT_EQ(play.Game().Diagnostics().FrameBudgetMilliseconds, 20);
}

}  // namespace
}  // namespace lumora
