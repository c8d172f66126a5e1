/*
 * Drives the widget toolkit, the touch controls and the modal host with synthetic input on a bare
 * canvas, with no game behind them. Sounds, refreshes, closings and button actions are written as
 * words into one shared list, so a test can check their order as well as their number. Positions
 * are in screen pixels with y counted upward from the bottom left.
 */
#include <gmock/gmock.h>

#include "support/engine/CanvasRig.h"
#include "ui/ModalHost.h"
#include "ui/TouchControls.h"

namespace lumora {
namespace {

using enum engine::TouchPhase;
using testing::ElementsAre;

/// The toolkit without a game, on a screen of 1600 x 900 pixels.
struct ToolkitTest : testing::Test, test::CanvasRig {
    ToolkitTest() { scene.System<engine::Screen>().size = {1600, 900}; }

    // Copies the word into the action, which runs long after the argument is gone.
    Action Noting(std::string what) {
        return [this, what] { events.push_back(what); };
    }
    // A hint that is not in the tree counts as hidden too, so this can be asked before one was
    // ever shown.
    bool HintShows() {
        const Widget* hint = hud.Find("Petunjuk ikon saat ditahan");
        return hint && hint->ActiveSelf();
    }

    // Declared ahead of the toolkit and the modal host, whose callbacks write into it: members are
    // built in this order and destroyed in reverse.
    std::vector<std::string> events;
    Toolkit toolkit{scene,
                    {[this](GameSound sound) { events.emplace_back(sound == GameSound::UiBack ? "back" : "click"); },
                     Noting("refresh")}};
    Widget& hud = toolkit.Hud();
    ModalHost modals{toolkit, Noting("close")};
};

struct FakeTablet final : ModalFrame {
    bool IsOpen() const override { return open; }
    void Decorate(Image&, float) override {}
    // The count is at least 1 after the increment, so the step is reported as taken.
    bool TryBack() override { return ++steps; }
    void Reset() override { open = false; }

    bool open = true;
    int steps = 0;
};

TEST_F(ToolkitTest, AButtonSoundsByItsLabelThenActsThenRefreshes) {
    Click(toolkit.Btn(hud, "Batalkan", {0, 0, 200, 50}, Noting("act")).ScreenCenter());
    // Containing the word "Tutup" does not earn the back sound here. Without an action the click
    // still sounds and refreshes.
    Click(toolkit.Btn(hud, "Jangan Tutup", {0, 100, 200, 50}, nullptr).ScreenCenter());
    EXPECT_THAT(events, ElementsAre("back", "act", "refresh", "click", "refresh"));
}

TEST_F(ToolkitTest, AButtonsLabelSuitsItsFaceAndItsRoom) {
    // Green is asked for, yet the face comes out blue with a white caption.
    Button& green = toolkit.Btn(hud, "Beli", {0, 0, 200, 48}, nullptr, Palette::Green);
    EXPECT_EQ(green.color, Palette::ButtonBlue);
    EXPECT_EQ(green.Caption()->color, Palette::White);
    EXPECT_EQ(green.Caption()->fontSize, 20);

    // The same height at half the width brings the caption from 20 down to 17, and fitting it as a
    // value takes it to 13.
    Label& crowded = *toolkit.Btn(hud, "Mulai permainan baru", {0, 0, 100, 48}, nullptr).Caption();
    EXPECT_EQ(crowded.color, Palette::Ink);
    EXPECT_EQ(crowded.fontSize, 17);
    EXPECT_EQ(FitValueText(crowded).fontSize, 13);
}

TEST_F(ToolkitTest, ArrowsThatTheFontsLackComeFromTheFallback) {
    engine::Font& display = *toolkit.Text(hud, "", 20, {}, Palette::Ink, Bold).font;
    // Glyph index 0 is what a font gives for a character it lacks.
    for (const char32_t arrow : std::u32string_view(U"←↑→↓↗")) EXPECT_NE(display.Find(arrow).index, 0u);
}

TEST_F(ToolkitTest, EveryPictogramLooksDifferent) {
    std::set<std::vector<std::uint8_t>> pictures;
    for (int kind = 0; kind < HudActionIconCount; ++kind) {
        const auto bytes = toolkit.HudIconSprite(static_cast<HudActionIcon>(kind))->Bytes();
        // Equal pictures fall together in the set, so one duplicate leaves it smaller than the
        // number of icons.
        pictures.emplace(bytes.begin(), bytes.end());
    }
    EXPECT_EQ(std::ssize(pictures), HudActionIconCount);
}

TEST_F(ToolkitTest, AHeldRoundButtonShowsItsHintInsideTheHud) {
    const Vec2 center = toolkit.IconActionButton(hud, "", HudActionIcon::Horn, {1520, 400}, 80, nullptr).ScreenCenter();
    Touch(0, Began, center);
    Frame(0.6f);
    EXPECT_FALSE(HintShows());
    // Holding for 0.6 s is still too short; the next 0.05 s brings the hint out.
    Frame(0.05f);
    ASSERT_TRUE(HintShows());
    // The right edge is 1352 + 240 = 1592, which keeps the hint 8 pixels inside the screen of
    // 1600.
    EXPECT_EQ(hud.Find("Petunjuk ikon saat ditahan")->ScreenRect(), (Rect{1352, 510, 240, 54}));
    Touch(0, Ended, center);
    EXPECT_FALSE(HintShows());

    // A mouse over the button gets the hint at once, with no wait.
    Send(engine::MouseMoveEvent{center});
    EXPECT_TRUE(HintShows());
}

TEST_F(ToolkitTest, StickAndLookPadEachFollowTheirOwnFinger) {
    TouchLook& look = Stretch<TouchLook>(hud, "Look");
    TouchStick& stick = At<TouchStick>(hud, "Stick", Anchor::BottomLeft, {0, 0}, {200, 200});
    // The stick's square runs from 0 to 200, so its centre is (100, 100). The point (5, 5) lies
    // about 134 from there, outside the circle of radius 100, and falls through to the look pad.
    EXPECT_EQ(system.TopHit({5, 5}), &look) << "the corners of the stick's square are not the stick";

    Touch(0, Began, {127, 100});
    Touch(1, Began, {900, 400});
    // A third finger on a stick that is already held neither moves it nor, on lifting, releases
    // it.
    Touch(2, Began, {100, 50});
    Touch(2, Ended, {100, 50});
    EXPECT_NEAR(stick.Value().x, 0.5f, 1e-4);

    Touch(1, Moved, {930, 390});
    // The finger is now 600 above the centre and far outside the square: the stick still follows
    // it, with its value capped at length 1.
    Touch(0, Moved, {100, 700});
    EXPECT_EQ(stick.Value(), Vec2(0, 1));
    EXPECT_EQ(look.Consume(), Vec2(30, -10));
    // Consuming empties the pad, so a drag is counted once.
    EXPECT_EQ(look.Consume(), Vec2(0));

    // Switching the input off drops the finger, and switching it on does not take it back: its
    // next move is ignored.
    stick.SetInputEnabled(false);
    stick.SetInputEnabled(true);
    Touch(0, Moved, {100, 600});
    EXPECT_EQ(stick.Value(), Vec2(0));
}

TEST_F(ToolkitTest, AHoldButtonLetsGoAtAnyInterruption) {
    auto& brake = toolkit.IconActionButton<TouchHoldButton>(hud, "", HudActionIcon::Brake, {0, 800}, 100, nullptr);
    // Hiding the HUD has to come last, since nothing shows it again and the next round could not
    // press the button.
    const Action interruptions[] = {
        [&] {
            Touch(0, Moved, {500, 500});
        },
        [&] { Send(engine::CancelEvent{}); },
        [&] { hud.SetActive(false); },
    };
    for (const Action& interrupt : interruptions) {
        Touch(0, Began, {50, 50});
        EXPECT_TRUE(brake.Held());
        interrupt();
        EXPECT_FALSE(brake.Held());
        Touch(0, Ended, {500, 500});
    }
}

TEST_F(ToolkitTest, AScreenFitsTheSafeAreaWhileItsShadeCoversTheNotch) {
    Image& panel = modals.OpenPanel("Tinggi", "", 900, true);
    for (const Vec2i size : {Vec2i(1024, 768), Vec2i(1920, 1080), Vec2i(2520, 1080)}) {
        engine::Screen& screen = scene.System<engine::Screen>();
        screen = {.size = size, .insets = {110, 30, 0, 0}};
        modals.Fit();
        EXPECT_TRUE(screen.SafeArea().Contains(panel.ScreenRect().Min()));
        EXPECT_TRUE(screen.SafeArea().Contains(panel.ScreenRect().Max()));
        // The point (1, 1) lies within the inset of 110 at the left, where the panel may not go
        // but its shade must.
        EXPECT_EQ(system.TopHit({1, 1}), modals.Layer().Find("Latar panel"));
    }
}

TEST_F(ToolkitTest, BackStepsRunOnceAndInTheirOrder) {
    modals.OpenPanel("Biasa", "", 400, false);
    EXPECT_EQ(engine::FindButton(modals.Layer(), "Kembali"), nullptr);
    modals.SetBack(Noting("stored"));
    // The stored step is used up here, so the button below finds none left and closes the modal.
    EXPECT_TRUE(modals.TryNavigateBack());
    Click(engine::FindButton(modals.Layer(), "Kembali")->ScreenCenter());
    EXPECT_THAT(events, ElementsAre("stored", "click", "close", "refresh"));

    FakeTablet tablet;
    modals.SetFrame(tablet);
    modals.OpenPanel("Tablet", "", 400, false);
    // This step goes ahead of the tablet's own and is spent after one use, which is why the tablet
    // counts nothing until the second time back.
    modals.SetFirstBack(Noting("detail"));
    modals.TryNavigateBack();
    EXPECT_EQ(events.back(), "detail");
    EXPECT_EQ(tablet.steps, 0);
    modals.TryNavigateBack();
    EXPECT_EQ(tablet.steps, 1);
    modals.Close();
    EXPECT_FALSE(tablet.open);
}

TEST_F(ToolkitTest, OnlyALightScreenLendsItsSubtitleToANotice) {
    Image& panel = modals.OpenPanel("Selesai sudah, hari 3.", "Sendiri", 400, true);
    EXPECT_EQ(modals.TitleLabel()->Text(), "Hasil hari 3");
    const Label& subtitle = *modals.SubtitleLabel();
    modals.RefreshSubtitle("Kabar");
    EXPECT_EQ(subtitle.Text(), "Kabar");

    modals.Darken(panel, HudActionIcon::Guide);
    // On a darkened panel the notice is not taken up and the panel's own subtitle returns;
    // feedback, set next, outranks both.
    modals.RefreshSubtitle("Kabar");
    EXPECT_EQ(subtitle.Text(), "Sendiri");
    modals.SetFeedback("Gagal");
    modals.RefreshSubtitle("Kabar");
    EXPECT_EQ(subtitle.Text(), "Gagal");
}

}  // namespace
}  // namespace lumora
