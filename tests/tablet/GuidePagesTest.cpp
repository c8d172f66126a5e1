/*
 * Opens the guide from the main menu and again from the pause menu, and checks that it explains
 * the controls in use and returns to where it was opened.
 */
#include "support/game/ScreenTest.h"

namespace lumora {
namespace {

using GuideBook = test::ScreenTest;

TEST_F(GuideBook, SuitsTheControlsAndLeadsBackToTheMenuThatOpenedIt) {
    const std::string mainMenu = Title();
    ASSERT_TRUE(Press("Panduan"));
    Inspect("guide-work");
    ASSERT_TRUE(Press("Lihat kontrol"));
    EXPECT_TRUE(Shows("WASD / panah"));
    Inspect("guide-keys");
    Tap(engine::Key::Escape);
    EXPECT_EQ(Title(), mainMenu);

    NewGame();
    // Switched on before the guide opens, so its control page describes the touch stick instead of
    // the keys.
    UI().SetScreenControls(true);
    Tap(engine::Key::Escape);
    const std::string pauseMenu = Title();
    ASSERT_TRUE(Press("Panduan"));
    ASSERT_TRUE(Press("Kontrol"));
    EXPECT_TRUE(Shows("Analog kiri"));
    Inspect("guide-touch");
    ASSERT_TRUE(Press("Alur kerja"));
    EXPECT_TRUE(Shows("01  Menu & belanja"));
    ASSERT_TRUE(Press("Kembali"));
    EXPECT_EQ(Title(), pauseMenu);
}

}  // namespace
}  // namespace lumora
