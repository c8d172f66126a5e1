#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "region/FacilityLayout.h"
#include "support/engine/Studio.h"
#include "support/game/TestGame.h"
#include "tablet/Screens.h"
#include "ui/GameUI.h"

namespace lumora {
namespace {

using engine::Key;

/// The pixels of the picture that the van's parts make, its shadow included: the picture as it is, against one
/// with the van's parts switched off, and on again before anything else happens.
int VanPixels(test::TestGame& play) {
    const Bitmap with = play.App().Capture();
    std::vector<engine::MeshRenderer*> shown;
    play.World().Van().ForEachBelow<engine::MeshRenderer>([&](engine::MeshRenderer& part) {
        if (part.Enabled()) shown.push_back(&part);
    });
    for (engine::MeshRenderer* part : shown) part->SetEnabled(false);
    const Bitmap without = play.App().Capture();
    for (engine::MeshRenderer* part : shown) part->SetEnabled(true);
    return test::ChangedPixels(with, without);
}

// The van stands in the middle of the picture in the van, and wherever the owner looks at it, which is where every
// screen's panel stands: a light panel, or the pause menu's dark body, all but opaque. The world beneath is drawn as
// in play, so taking the panel away, and only it, shows the van again.
TEST(ModalLayer, TheVanIsDrawnBeneathEveryScreenAndOnlyThePanelHidesIt) {
    test::DrawnGame play({640, 360});
    play.NewGame();
    struct Screen {
        const char* name;
        const char* body;
        std::function<void()> open;
    };
    const Screen screens[] = {
        {"pause", "Menu jeda", [&] { play.Tap(Key::Escape); }},
        {"skip-day", "Panel",
         [&] {
             play.Tap(Key::Escape);
             ASSERT_TRUE(play.Press("Lewati sisa hari"));
         }},
        {"school", "Panel", [&] { ShowSchool(play.UI(), 0); }},
    };
    const int pixels = 640 * 360;
    for (const bool driving : {false, true}) {
        if (driving) {
            ASSERT_TRUE(play.GetIntoTheVan());
        } else {
            play.Stand(FacilityLayout::VanHomeBay + Vec3(-8, 0, -6), FacilityLayout::VanHomeBay);
        }
        play.Step(30);
        const int inPlay = VanPixels(play);
        ASSERT_GT(inPlay, pixels / 20) << "the van fills much of the picture";

        for (const Screen& screen : screens) {
            const std::string where = fmt::format("{} {}", screen.name, driving ? "in the van" : "on foot");
            screen.open();
            play.Step(3);
            ASSERT_TRUE(play.UI().ModalOpen()) << where;
            play.Photograph(fmt::format("screen-over-van-{}-{}", screen.name, driving ? "driving" : "on-foot"));
            Widget* body = play.UI().Modals().Layer().Find(screen.body);
            ASSERT_NE(body, nullptr) << where;
            body->SetActive(false);
            EXPECT_GT(VanPixels(play), inPlay / 3) << where;
            body->SetActive(true);
            play.UI().CloseToOwner();
            play.Step(3);
        }
    }
}

}  // namespace
}  // namespace lumora
