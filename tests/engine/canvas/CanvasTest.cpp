/*
 * Drives a canvas with synthetic touch, mouse, key and gamepad events and checks what is hit,
 * clicked, scrolled, typed and drawn. Widgets are placed by rectangles measured down from the top
 * left, while pointers count up from the bottom left: on the 720-high screen a box at y = 620, 100
 * tall, is touched at y = 0 to 100. A counter in the fixture collects clicks, and some tests run a
 * frame so that changed widgets are taken in before the next event or check.
 */
#include <gmock/gmock.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Slider.h"
#include "support/engine/CanvasRig.h"

namespace lumora::engine {
namespace {

using enum TouchPhase;

struct CanvasTest : testing::Test, test::CanvasRig {
    Button& CountingButton(Widget& parent, const Rect& box) {
        Button& button = Add<Button>(parent, box);
        button.onClick = [this] { ++clicks; };
        return button;
    }

    int clicks = 0;
};

TEST_F(CanvasTest, TheSafeAreaKeepsItsReferenceWidthBesideANotch) {
    canvas.scaler = {.reference = {1600, 900}, .bySafeArea = true};
    Widget& corner = canvas.SafeArea().Add("Corner");
    corner.Pin(Anchor::TopRight, {-20, -20});
    corner.size = {100, 100};

    // Without the inset 2280 pixels are left for 1600 units, a scale of 1.425. The corner's margin
    // of 20 and its size of 100 put its lower edge 120 units from the top.
    scene.System<Screen>() = {.size = {2400, 1080}, .insets = {0, 0, 120, 0}};
    EXPECT_NEAR(canvas.SafeArea().Extent().x, 1600, 0.01);
    EXPECT_NEAR(corner.ScreenRect().Max().x, 2280 - 20 * 1.425, 0.01);
    EXPECT_NEAR(corner.ScreenRect().y, 1080 - 120 * 1.425, 0.01);
}

TEST_F(CanvasTest, HitsFollowDrawingOrderMasksGroupsAndRotation) {
    Image& below = Add<Image>(canvas, {0, 0, 1280, 720});
    Widget& group = Add<Widget>(canvas, {0, 620, 100, 100});
    Image& clear = Add<Image>(group, {0, 0, 300, 100});
    clear.color = Colors::Clear;
    EXPECT_EQ(system.TopHit({200, 50}), &clear);
    EXPECT_EQ(system.Draw().Vertices().size(), 4u) << "a transparent image is hit but not drawn";

    // Clipping cuts the 300-wide image to the group's 100, so x = 200 falls through and x = 50
    // does not.
    group.clips = true;
    EXPECT_EQ(system.TopHit({200, 50}), &below);
    EXPECT_EQ(system.TopHit({50, 50}), &clear);
    group.blocksPointer = false;
    EXPECT_EQ(system.TopHit({50, 50}), &below);

    Image& bar = Add<Image>(canvas, {600, 360, 200, 10});
    bar.rotation = 90;
    // The bar turns about its top left corner, standing at x 600 to 610 and y 360 to 560; (700,
    // 355), its middle before, is free.
    EXPECT_EQ(system.TopHit({605, 500}), &bar);
    EXPECT_EQ(system.TopHit({700, 355}), &below);
}

TEST_F(CanvasTest, PanelsAndTextsShareOneDraw) {
    for (int row = 0; row < 10; ++row) {
        Image& panel = Add<Image>(canvas, {0, row * 50.f, 300, 40});
        panel.shape = Shape::Rounded;
        Label& label = Add<Label>(panel, {0, 0, 300, 40});
        // Differing sizes must not split the batch, nor may the change from panel to text.
        label.fontSize = 12 + row;
        label.SetText("Dapur");
    }
    EXPECT_EQ(system.Draw().Batches().size(), 1u);
}

TEST_F(CanvasTest, OnlyALeftPressAndReleaseOnAnInteractableButtonClicks) {
    Button& button = CountingButton(canvas, {0, 620, 100, 100});
    Click({50, 50});
    EXPECT_EQ(clicks, 1);

    Click({50, 50}, MouseButton::Right);
    Touch(0, Began, {50, 50});
    Touch(0, Ended, {150, 50});
    Touch(1, Began, {50, 50});
    // Forgets the press under way, so the release after it completes nothing.
    Send(CancelEvent{});
    Touch(1, Ended, {50, 50});
    button.interactable = false;
    Click({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasTest, AButtonMayRemoveItsOwnScreenWhileAnotherFingerIsOnIt) {
    Widget& screen = Add<Widget>(canvas, {0, 0, 1280, 720});
    const Handle<Button> button = Add<Button>(screen, {0, 620, 100, 100});
    CountingButton(screen, {200, 620, 100, 100});
    // Clearing onClick destroys the function stored there while it runs, yet title is used
    // afterwards, so the call must keep its closure alive. A hundred characters exceed a string's
    // usual inline buffer, which puts the text on the heap.
    button->onClick = [&, title = std::string(100, 'x')] {
        button->onClick = nullptr;
        canvas.RemoveChildren();
        Add<Label>(canvas, {0, 0, 100, 100}).SetText(title);
    };
    button->Select();

    // This finger's button goes with the screen; neither its release nor Enter, with the selected
    // button gone, may click.
    Touch(1, Began, {250, 50});
    Click({50, 50});
    Touch(1, Ended, {250, 50});
    Press(Key::Enter);
    EXPECT_FALSE(button.Alive());
    EXPECT_EQ(canvas.Children().size(), 1u);
    EXPECT_EQ(clicks, 0);
}

TEST_F(CanvasTest, APressOutlivesARebuildOfItsScreenButNotAnotherControlInItsPlace) {
    const auto build = [&](std::string_view name) {
        canvas.RemoveChildren();
        Widget& screen = Add<Widget>(canvas, {0, 0, 1280, 720});
        Button& button = screen.Add<Button>(std::string(name));
        button.Place({0, 620, 100, 100});
        button.onClick = [this] { ++clicks; };
    };
    build("Kirim");
    Send(MouseButtonEvent{MouseButton::Left, true, {50, 50}});
    // The new button has the old one's name and place and so inherits the press; Batal below, in
    // the same place, does not.
    build("Kirim");
    Frame();
    Send(MouseButtonEvent{MouseButton::Left, false, {50, 50}});
    EXPECT_EQ(clicks, 1);

    Touch(0, Began, {50, 50});
    build("Batal");
    Frame();
    Touch(0, Ended, {50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasTest, TwoFingersDriveTwoSlidersAndEachSettlesOnce) {
    Slider& left = Add<Slider>(canvas, {0, 620, 100, 100});
    Slider& right = Add<Slider>(canvas, {200, 620, 100, 100});
    int settled = 0;
    right.onSettled = [&] { ++settled; };

    Touch(0, Began, {10, 50});
    Touch(1, Began, {290, 50});
    Touch(0, Moved, {250, 50});
    Touch(1, Moved, {225, 400});
    EXPECT_EQ(left.Value(), 1);
    // (225 - 200) / 100; the height does not matter once the drag has begun.
    EXPECT_NEAR(right.Value(), 0.25, 1e-4);
    EXPECT_EQ(settled, 0);

    Touch(1, Ended, {225, 400});
    EXPECT_EQ(settled, 1);
    Press(Key::RightArrow);
    EXPECT_NEAR(right.Value(), 0.35, 1e-4);
    right.SetActive(false);
    Frame();
    EXPECT_EQ(settled, 2);
}

TEST_F(CanvasTest, DraggingAListFromAButtonScrollsItInsteadOfClicking) {
    ScrollView& list = Add<ScrollView>(canvas, {0, 520, 200, 200});
    list.spacing = 0;
    for (int row = 0; row < 4; ++row) CountingButton(list.Content(), {0, 0, 0, 100});
    EXPECT_EQ(list.Scroll(), 1);

    Touch(0, Began, {50, 10});
    Touch(0, Moved, {50, 60});
    // Four rows of 100 in a view of 200 hide 200, so dragging by 50 moves 0.25 down from 1, the
    // top.
    EXPECT_NEAR(list.Scroll(), 0.75, 1e-4);
    Touch(0, Ended, {50, 60});
    EXPECT_EQ(clicks, 0);

    Send(MouseMoveEvent{{50, 50}});
    Send(WheelEvent{-20 * WheelNotch});
    EXPECT_EQ(list.Scroll(), 0);
    EXPECT_EQ(system.TopHit({50, 50}), list.Content().Children().back().get());
    Click({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasTest, KeysAndGamepadFollowTheLinksAndConfirm) {
    Button& first = Add<Button>(canvas, {0, 0, 100, 100});
    Button& second = CountingButton(canvas, {0, 200, 100, 100});
    first.links.down = second;
    second.links.up = first;
    first.Select();

    Press(Key::DownArrow);
    Press(Key::Enter);
    Send(PadButtonEvent{PadButton::South});
    EXPECT_EQ(clicks, 2);
    Send(PadAxisEvent{PadAxis::LeftY, 1});
    EXPECT_TRUE(first.Selected());
}

TEST_F(CanvasTest, AnInputFieldEditsWholeCharactersWithinItsLimit) {
    InputField& field = Add<InputField>(canvas, {0, 660, 400, 60});
    field.characterLimit = 5;
    field.masked = true;
    std::vector<std::string> changes;
    field.onChanged = [&](const std::string& text) { changes.push_back(text); };
    field.SetText("aé");
    Send(TextEvent{"unheard"});

    Click({390, 30});
    EXPECT_TRUE(system.Navigation().Typing());
    // The line break and the emoji stay out; bc goes in as one change.
    Send(TextEvent{"\nbc😀"});
    Press(Key::Home);
    Press(Key::RightArrow);
    Press(Key::Delete);
    EXPECT_EQ(field.TextLabel().Text(), "***");

    // Held down from here on: A selects everything, and Z brings back what Backspace cleared.
    Send(KeyEvent{Key::LeftControl});
    Press(Key::A);
    Press(Key::Backspace);
    Press(Key::Z);
    EXPECT_THAT(changes, testing::ElementsAre("aébc", "abc", "", "abc"));
    Click({600, 600});
    EXPECT_FALSE(system.Navigation().Typing());
}

}  // namespace
}  // namespace lumora::engine
