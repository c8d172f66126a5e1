/*
 * Runs the application shell and its preferences store in a temporary folder, checking when scenes
 * are replaced, how the program quits, how the cursor is held and what happens to damaged or
 * unreadable settings. The fixture's scene builder leaves a reference to a node in the scene it
 * builds, and whether that reference still holds tells whether the scene stands. Quits are asked
 * for by a real SIGTERM or an SDL event, then carried out by a frame or by the run loop.
 */
#include "engine/app/Application.h"

#include <csignal>

#include <SDL.h>
#include <gtest/gtest.h>

#include "core/Files.h"
#include "engine/scene/Scene.h"
#include "support/DiskFaults.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace lumora::engine {
namespace {

class ApplicationTest : public testing::Test {
protected:
    ApplicationSettings Settings(bool windowed = false) const {
        return {.dataFolder = folder.Path(), .windowed = windowed, .screen = {.size = {320, 240}}};
    }

    test::TempFolder folder;
    NodeRef marker;
    Application::SceneBuilder build = [this](Scene& scene) { marker = scene.CreateNode("marker"); };
};

TEST_F(ApplicationTest, ReloadingReplacesTheSceneAtTheEndOfTheFrame) {
    Application application(Settings(), build);
    // Copied, since the rebuild points marker at the new scene's node.
    const NodeRef first = marker;
    application.ReloadScene();
    EXPECT_TRUE(first);
    application.Frame(0.01f);
    EXPECT_FALSE(first);
    EXPECT_TRUE(marker);
}

TEST_F(ApplicationTest, SigtermIsAnOrdinaryQuitWhileTheSceneStands) {
    Application application(Settings(true), build);
    EXPECT_TRUE(application.Focused());
    int notices = 0;
    // Adds 1 just when the node is alive, so a total of 1 proves a single notice, sent before the
    // scene is torn down.
    const Subscription listening = application.Quitting.Connect([&] { notices += marker.Alive(); });
    // The application must exist by now: unhandled, this signal would end the test process.
    std::raise(SIGTERM);
    EXPECT_EQ(application.Run(), 0);
    EXPECT_EQ(notices, 1);
}

TEST_F(ApplicationTest, ClosingTheWindowAsksFirstAndSigtermDoesNot) {
    Application application(Settings(true), build);
    int asked = 0;
    // Refuses the first close (1 > 1 is false) and allows the second (2 > 1).
    application.SetCloseGuard([&] { return ++asked > 1; });
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    for (const int expected : {1, 2}) {
        ASSERT_EQ(SDL_PushEvent(&close), 1);
        application.Frame(0.01f);
        EXPECT_EQ(asked, expected);
    }
    EXPECT_EQ(application.ExitCode(), 0);

    Application again(Settings(true), build);
    again.SetCloseGuard([&] { return ++asked, false; });
    std::raise(SIGTERM);
    EXPECT_EQ(again.Run(), 0);
    // Still 2 from the first application: this guard, which would refuse, was not consulted.
    EXPECT_EQ(asked, 2);
}

TEST_F(ApplicationTest, TheWindowHidesAndHoldsTheCursorWhenTold) {
    Application application(Settings(true), build);
    application.SetCursorVisible(false);
    application.SetCursorLock(CursorLock::Locked);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    EXPECT_TRUE(SDL_GetRelativeMouseMode());

    application.SetCursorVisible(true);
    application.SetCursorLock(CursorLock::None);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    EXPECT_FALSE(SDL_GetRelativeMouseMode());
}

TEST_F(ApplicationTest, PreferencesSurviveARestartAndKeepTheirKinds) {
    {
        Preferences preferences(folder / "preferences.json");
        preferences.SetInt("rate", 30);
        preferences.SetFloat("volume", 0.3f);
        preferences.SetString("gone", "soon");
        preferences.Remove("gone");
        EXPECT_TRUE(preferences.Save());
    }
    const Preferences preferences(folder / "preferences.json");
    EXPECT_EQ(preferences.GetInt("rate", 60), 30);
    EXPECT_EQ(preferences.GetFloat("volume", 1), 0.3f);
    // A stored number is not turned into text; the wrong kind counts as absent.
    EXPECT_EQ(preferences.GetString("rate", "fallback"), "fallback");
    EXPECT_FALSE(preferences.Has("gone"));
}

TEST_F(ApplicationTest, DamagedPreferencesGiveOneWarningAndTheDefaults) {
    std::string oversized = R"({"rate": 30})";
    // Valid JSON padded with blanks to one byte over the limit, so its length alone condemns it.
    oversized.resize(Preferences::SizeLimit + 1, ' ');
    for (const std::string& text : {std::string(R"({"rate": 3)"), std::string("[30]"), std::string(), oversized}) {
        WriteFile(folder / "preferences.json", text);
        test::LogCapture log;
        EXPECT_EQ(Preferences(folder / "preferences.json").GetInt("rate", 60), 60);
        EXPECT_EQ(log.warnings.size(), 1u) << text.size();
    }
}

TEST_F(ApplicationTest, PreferencesThatTheDiskWillNotGiveUpAreNeverWrittenOver) {
    const std::string stored = R"({"rate": 30})";
    WriteFile(folder / "preferences.json", stored);
    {
        test::DiskFaults disk;
        disk.Fail("preferences.json", "read", EIO);
        test::LogCapture log;
        Preferences preferences(folder / "preferences.json");
        EXPECT_EQ(preferences.GetInt("rate", 60), 60);
        EXPECT_EQ(log.warnings.size(), 1u);
        // With the file unread, saving would replace the stored rate by this one value, so the
        // save is refused and the change stays pending.
        preferences.SetInt("volume", 1);
        EXPECT_FALSE(preferences.Save());
        EXPECT_TRUE(preferences.Unsaved());
    }
    EXPECT_EQ(ReadFile(folder / "preferences.json"), stored);

    test::DiskFaults disk;
    // The last argument lets the fault strike once.
    disk.Fail("preferences.json", "open", EIO, 1);
    EXPECT_EQ(Preferences(folder / "preferences.json").GetInt("rate", 60), 30) << "a second try reads them";
}

}  // namespace
}  // namespace lumora::engine
