/*
 * Checks on a captured picture that the route arrow and the owner's view arrow look brightest
 * towards their tips. The test turns the player to three headings, finds both arrows among the
 * widgets and measures the pixels each one covers.
 */
#include <gtest/gtest.h>

#include "control/RouteGuidance.h"
#include "engine/canvas/Image.h"
#include "region/FacilityLayout.h"
#include "support/engine/Studio.h"
#include "support/game/TestGame.h"

namespace lumora {
namespace {

/// How far ahead of the arrow's middle its bright part lies, in the arrow's units. The eye takes that part for the
/// head.
float BrightAhead(const Bitmap& picture, const engine::Widget& arrow, int brightest) {
    const engine::WidgetFrame frame = arrow.Frame();
    const Rect box = arrow.ScreenRect();
    float sum = 0;
    int count = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y) {
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x) {
            // The middle of the pixel is taken into the arrow's own frame, so the arrow's turn on
            // the screen drops out and a larger y lies nearer the tip. Corners of the screen box
            // outside the turned arrow are skipped below.
            const Vec2 local = frame.ToLocal({x + 0.5f, y + 0.5f});
            const Pixel p = picture.At(x, y);
            if (!frame.rect.Contains(local) || std::max({p.r, p.g, p.b}) < brightest) continue;
            sum += local.y - frame.rect.Center().y;
            ++count;
        }
    }
    // Without a single bright pixel the result is below any threshold, so an arrow that was not
    // drawn fails the test instead of dividing by zero.
    return count > 0 ? sum / static_cast<float>(count) : -Infinity;
}

TEST(DirectionArrow, ItsBrightPartLiesAtItsTipOnTheMinimapAndTheNavigationPanel) {
    test::TestGame play([](engine::ApplicationSettings& settings) {
        settings.windowed = true;
        settings.screen.size = {1280, 720};
    });
    play.App().SetDrawing(true);
    play.Game().SetIsolated(true);  // other windows on the display take the focus
    play.NewGame();
    for (const float heading : {0.f, 135.f, 270.f}) {
        const Vec3 spawn = FacilityLayout::PlayerSpawn;
        // The player looks at a point 10 units away along the heading and a little above the
        // ground.
        play.Stand(spawn, spawn + Yaw(heading) * Axis::Forward * 10.f + Axis::Up * 1.5f);
        ASSERT_TRUE(play.Game().Navigation().StartNavigation("school0"));
        play.Step(10);
        const Bitmap picture = play.App().Capture();
        test::KeepPicture(picture, fmt::format("direction-arrows-{}", heading));
        for (const char* name : {"Arah rute", "Arah pandang owner"}) {
            const engine::Image* arrow =
                play.UI().Root().FindIf<engine::Image>([&](const engine::Image& image) { return image.name == name; });
            ASSERT_NE(arrow, nullptr) << name;
            ASSERT_TRUE(arrow->ActiveInHierarchy()) << name;
            EXPECT_GT(BrightAhead(picture, *arrow, 200), 1) << name << " facing " << heading << " degrees";
        }
    }
}

}  // namespace
}  // namespace lumora
