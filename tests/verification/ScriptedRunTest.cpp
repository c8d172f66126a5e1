/*
 * Tests the scripted verification run from its parts up to the whole: its tap on a button, its
 * snapshot of the player's files and settings, its report, and the launch options that ask for it.
 * The sequences are stepped in turn with the game, so a tap gets the frames it needs. Files are
 * given known contents and old write times first, so that anything the run touched and failed to
 * put back shows up.
 */
#include <gmock/gmock.h>

#include "core/Files.h"
#include "engine/app/Application.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "rules/GameState.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/game/TestGame.h"
#include "tablet/FrontEnd.h"
#include "text/PlayerTextFrontEnd.h"
#include "ui/Layout.h"
#include "verification/VerificationSnapshot.h"

namespace lumora::test {
namespace {

using Verification = PrototypeVerification;
using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

namespace fs = std::filesystem;

/// The run's drivers on a game that stands on its main menu; the run itself has not begun.
class ScriptedRun : public testing::Test {
protected:
    /// Steps the sequence and the game frame by frame to the sequence's end, and passes up what it throws.
    void Drive(Sequence sequence) {
        while (sequence.Step()) play.Step();
    }

    fs::path Saved(std::string_view name) const { return play.DataFolder() / name; }

    /// Old enough to tell from any write of the run, and finer than a second.
    static fs::file_time_type LongAgo() {
        using namespace std::chrono;
        // The seconds stand for 2020-09-13T12:26:40 UTC. With the fraction added, a report that
        // prints seven places shows .1234567.
        return file_clock::from_sys(sys_seconds(seconds(1'600'000'000)) + nanoseconds(123'456'789));
    }

    // Comes before the run, which is added to the node of this game and held here by reference.
    TestGame play;
    Verification& run = play.Game().Owner().Add<Verification>(play.Game());
};

TEST_F(ScriptedRun, APanelOverAButtonFailsTheTapAndIsNamedAsWhatWasHit) {
    // The same tap works while nothing covers the button, so the failure further down can be laid
    // to the curtain.
    Drive(run.Click(PlayerText::FrontEnd::NewGame));
    EXPECT_TRUE(play.UI().ModalOpen());
    EXPECT_TRUE(play.Shows(PlayerText::FrontEnd::StartFirstDay));

    // Goes back to the menu, where the first-day button is not shown; the last check of this test
    // relies on that.
    ShowWelcome(play.UI());
    play.Step();
    // Half transparent, the curtain leaves the button visible but still takes the hit.
    Stretch<engine::Image>(play.UI().Root(), "Tirai gelap").color = {0, 0, 0, 0.5f};
    try {
        Drive(run.Click(PlayerText::FrontEnd::NewGame));
        // Reached only when the tap did not throw. It records a failure without throwing, so the
        // handler below does not swallow it.
        ADD_FAILURE() << "the covered button was tapped";
    } catch (const std::runtime_error& failure) {
        EXPECT_THAT(failure.what(), StartsWith("Native Canvas ray reaches production button Permainan Baru;"));
        // The hit is given with its path, ending in the curtain's name. An image takes no clicks,
        // hence no click target.
        EXPECT_THAT(failure.what(), testing::MatchesRegex(".*; top hit=[^;]*/Tirai gelap#[^;]*; click target=none\\."));
    }
    EXPECT_FALSE(play.Shows(PlayerText::FrontEnd::StartFirstDay));
}

TEST_F(ScriptedRun, AButtonThatIsNotOnOfferFailsByItsLabel) {
    EXPECT_THAT([&] { Drive(run.Click("Mulai hari 2")); },
                testing::ThrowsMessage<std::runtime_error>("Production button is available: Mulai hari 2."));
}

TEST_F(ScriptedRun, ALongLabelIsFoundByItsTextAndOnlyAButtonThatCanBePressedIs) {
    // Longer than the 24 characters that name a text object.
    const std::string label = "Tetap salurkan makanan berisiko";
    // The label has 31 characters; cut to 24 it would read "Tetap salurkan makanan b", so a search
    // by object name would miss it.
    Image& page = play.UI().Modal("Uji tombol", "", 400);
    std::vector<int> pressed;
    std::vector<engine::Button*> buttons;
    for (int i = 0; i < 3; ++i) {
        // The buttons start at 120, 200 and 280 and are 56 high, so none covers another. Each
        // action keeps its own copy of the index.
        buttons.push_back(
            &play.UI().Btn(page, label, {35, 120 + 80.f * i, 400, 56}, [&pressed, i] { pressed.push_back(i); }));
    }
    // The first is hidden and the second cannot be pressed, which leaves index 2 although all
    // three carry the label.
    buttons[0]->SetActive(false);
    buttons[1]->interactable = false;

    Drive(run.Click(label));
    EXPECT_THAT(pressed, testing::ElementsAre(2));
}

TEST_F(ScriptedRun, TheSnapshotPutsBackTheSavesTheirTimesThePreferenceAndTheDevices) {
    WriteFile(Saved(GameController::PlayerSaveName), "the player's own");
    // A leftover of an earlier run has to survive as well, not just the player's save.
    WriteFile(Saved("lumora-verification.json.bak"), "an earlier run's");
    for (const char* name : {GameController::PlayerSaveName, "lumora-verification.json.bak"}) {
        fs::last_write_time(Saved(name), LongAgo());
    }
    engine::Input& input = play.App().GetInput();
    const engine::DeviceId pad = input.AddDevice(engine::DeviceKind::Gamepad, "Pad");
    const engine::DeviceId unplugged = input.AddDevice(engine::DeviceKind::Keyboard, "Keyboard");
    // The preference must be absent at first: putting it back then means removing it, not writing
    // some value.
    ASSERT_FALSE(play.App().GetPreferences().Has("ScreenControls"));
    // Set to hidden here and to visible during the run, so the final check can tell a restored
    // cursor from an untouched one.
    play.App().SetCursorVisible(false);

    Verification::Snapshot snapshot(play.Game());
    // From here the controls are forced on in memory, while the game and every input device are
    // switched off.
    snapshot.Begin();
    EXPECT_TRUE(play.UI().ScreenControlsEnabled());
    // Reads the file afresh at each call, as opposed to the preferences the application holds in
    // memory.
    const auto onDisk = [&] { return engine::Preferences(play.DataFolder() / "preferences.json"); };
    EXPECT_FALSE(onDisk().Has("ScreenControls")) << "a kill from here on leaves the player's preferences alone";
    EXPECT_FALSE(play.Game().Enabled());
    EXPECT_TRUE(std::ranges::none_of(input.Devices(), &engine::InputDevice::enabled));
    // A device that goes away during the run must neither upset the restoring nor come back with
    // it.
    input.RemoveDevice(unplugged);
    play.App().SetCursorVisible(true);
    play.App().SetCursorLock(engine::CursorLock::Locked);

    play.Game().Begin(false);
    play.Step();
    play.App().SetFocused(false);
    EXPECT_FALSE(play.Game().Paused()) << "the run plays on behind other windows";
    play.App().SetFocused(true);
    // Saves twice, so that the second save finds a file already in its place.
    play.Game().Save();
    play.Game().Save();
    EXPECT_EQ(play.Game().SavePath(), Saved("lumora-verification.json"));
    // The saves went to the run's own file, so the player's are still as the snapshot found them.
    EXPECT_NO_THROW(snapshot.RequireNormalUnchanged());
    // A file that was absent at the start is guarded too: its mere appearance counts as a change.
    WriteFile(Saved("lumora-save-v1.json.tmp"), "stray");
    EXPECT_THAT([&] { snapshot.RequireNormalUnchanged(); },
                testing::ThrowsMessage<std::runtime_error>(
                    HasSubstr("lumora-save-v1.json.tmp: expected absent file, but it exists.")));
    // Finding a difference repairs nothing; that is left to the restoring step.
    EXPECT_FALSE(snapshot.Restored());

    snapshot.Restore();
    EXPECT_TRUE(snapshot.Restored()) << snapshot.RestorationDiagnostics();
    EXPECT_EQ(ReadFile(Saved(GameController::PlayerSaveName)), "the player's own");
    EXPECT_EQ(ReadFile(Saved("lumora-verification.json.bak")), "an earlier run's");
    // The write time has to return with its fraction of a second, not just the contents.
    EXPECT_EQ(fs::last_write_time(Saved("lumora-verification.json.bak")), LongAgo());
    // Files that did not exist before the run are deleted, the stray one included.
    EXPECT_FALSE(FileExists(Saved("lumora-verification.json")));
    EXPECT_FALSE(FileExists(Saved("lumora-save-v1.json.tmp")));
    EXPECT_FALSE(play.App().GetPreferences().Has("ScreenControls"));
    EXPECT_FALSE(onDisk().Has("ScreenControls"));
    // With a window there are the real keyboard and mouse as well; every device still there is back on.
    EXPECT_TRUE(std::ranges::all_of(input.Devices(), &engine::InputDevice::enabled));
    EXPECT_TRUE(
        std::ranges::any_of(input.Devices(), [pad](const engine::InputDevice& device) { return device.id == pad; }));
    EXPECT_TRUE(std::ranges::none_of(
        input.Devices(), [unplugged](const engine::InputDevice& device) { return device.id == unplugged; }));
    EXPECT_FALSE(play.App().CursorVisible());
    EXPECT_EQ(play.App().GetCursorLock(), engine::CursorLock::None);
    EXPECT_FALSE(play.Game().Started());
    EXPECT_FALSE(play.Game().VerificationSession());
}

TEST_F(ScriptedRun, ADifferenceIsToldByBytesAndWriteTime) {
    WriteFile(Saved(GameController::PlayerSaveName), "mine");
    fs::last_write_time(Saved(GameController::PlayerSaveName), LongAgo());
    // Takes down the bytes and the write time now, as the measure for every later comparison.
    const Verification::SavedFile kept(Saved(GameController::PlayerSaveName), true);

    // One microsecond is ten ticks of 100 ns, so the tick count goes from ...4567 to ...4577 while
    // the four bytes still match.
    fs::last_write_time(Saved(GameController::PlayerSaveName), LongAgo() + std::chrono::microseconds(1));
    EXPECT_THAT(kept.Difference(),
                HasSubstr("lumora-save-v1.json: bytesMatch=True; expectedBytes=4; actualBytes=4; "
                          "expectedWriteUtc=2020-09-13T12:26:40.1234567Z (ticks=637355968001234567); "
                          "actualWriteUtc=2020-09-13T12:26:40.1234577Z (ticks=637355968001234577)."));
    // Writing the bytes alone would not do, since a later write time is a difference by itself.
    kept.Restore();
    EXPECT_TRUE(kept.Same());
}

TEST_F(ScriptedRun, QuittingMidwayRestoresThePlayersThingsAndReportsAFailure) {
    WriteFile(Saved(GameController::PlayerSaveName), "the player's own");
    // The preference exists this time, with a value that must come back as 0 and not be dropped.
    play.App().GetPreferences().SetInt("ScreenControls", 0);
    run.Begin();
    play.Step(3);
    // An error logged while the run is active ends up in its report.
    Log::Error("A sound could not be decoded.");
    play.App().Quit();
    // The run is cut off well before its end, and this step follows the quit before the report is
    // read.
    play.Step();

    const auto report =
        ReadJson<Verification::Report>(ReadFile(play.DataFolder() / Verification::FolderName / "runtime-results.json"));
    EXPECT_FALSE(report.passed);
    // Restoring and passing are separate verdicts: a failed run must still put everything back.
    EXPECT_TRUE(report.restored);
    EXPECT_THAT(report.errors, Contains("Error: A sound could not be decoded."));
    EXPECT_THAT(report.errors, Contains("The scripted run ended before its last step."));
    EXPECT_THAT(report.results, Contains(StartsWith("PASS: Original menu, changed preferences/input")));
    EXPECT_EQ(report.checks, 2);
    EXPECT_EQ(play.App().ExitCode(), 1);
    EXPECT_EQ(ReadFile(Saved(GameController::PlayerSaveName)), "the player's own");
    // The fallback of -1 tells a stored 0 from a missing preference.
    EXPECT_EQ(play.App().GetPreferences().GetInt("ScreenControls", -1), 0);

    const std::string text = ReadFile(play.DataFolder() / Verification::FolderName / "runtime-results.txt");
    // The two errors are the logged one and the early end.
    EXPECT_THAT(text, HasSubstr("\nCHECKS: 2\nERRORS: 2\nRESULT: FAILED\n"));
}

TEST(LaunchOptions, OnlyTheExactArgumentsAndTrueExtrasAskAndTheExtrasAreUsedUp) {
    struct Extras final : engine::LaunchExtras {
        std::map<std::string, bool, std::less<>> values;
        // When set, reading an extra throws, as a platform that cannot supply them might.
        bool broken = false;
        bool GetBool(std::string_view name, bool fallback) override {
            if (broken) throw std::runtime_error("no activity");
            const auto value = values.find(name);
            // A missing name gives the caller's fallback, so absent and false can be told apart.
            return value == values.end() ? fallback : value->second;
        }
        std::optional<std::string> GetString(std::string_view) override { return std::nullopt; }
        void Remove(std::string_view name) override { values.erase(std::string(name)); }
    };
    struct Case {
        std::vector<std::string> arguments;
        std::map<std::string, bool, std::less<>> extras;
        bool run, manual;
    };
    // The fourth case holds near misses: a value attached, capitals, a prefix and a trailing
    // space. None of them may count.
    const Case cases[] = {
        {{"--lumo-verify"}, {}, true, false},
        {{"--lumo-manual-verify"}, {}, false, true},
        {{"--fullscreen", "--lumo-manual-verify", "--lumo-verify"}, {}, true, true},
        {{"--lumo-verify=1", "--LUMO-VERIFY", "x--lumo-verify", "--lumo-manual-verify "}, {}, false, false},
        {{}, {{"lumo-verify", true}}, true, false},
        {{}, {{"lumo-verify", false}, {"lumo-manual-verify", true}}, false, true},
    };
    const TempFolder folder;
    for (const Case& test : cases) {
        const auto extras = std::make_shared<Extras>();
        extras->values = test.extras;
        const engine::Application application({.dataFolder = folder.Path(),
                                               .assetFolder = folder.Path(),
                                               .arguments = test.arguments,
                                               .windowed = false,
                                               .launchExtras = extras},
                                              [](engine::Scene&) {});
        SCOPED_TRACE(testing::PrintToString(test.arguments) + testing::PrintToString(test.extras));
        EXPECT_EQ(Verification::IsRequested(application), test.run);
        // Takes no application, so it is asked after the call above, which is given one.
        EXPECT_EQ(Verification::ManualRequested(), test.manual);
        // Extras are removed even when they are false or ask for the manual kind.
        EXPECT_TRUE(extras->values.empty());
        // A second call still sees the arguments but no longer the extras: the first case stays
        // true, and the one with a true extra turns false.
        EXPECT_EQ(Verification::IsRequested(application), test.run && !test.extras.contains("lumo-verify"));
    }

    const auto broken = std::make_shared<Extras>();
    broken->broken = true;
    const engine::Application application({.dataFolder = folder.Path(),
                                           .assetFolder = folder.Path(),
                                           .arguments = {"--lumo-verify"},
                                           .windowed = false,
                                           .launchExtras = broken},
                                          [](engine::Scene&) {});
    // Starts after the application is built, so only warnings of the request itself are caught,
    // and exactly one is expected.
    const LogCapture log;
    // The failing extras cost a warning, but the argument is still honoured.
    EXPECT_TRUE(Verification::IsRequested(application));
    EXPECT_THAT(log.warnings, testing::ElementsAre("Verification intent unavailable: no activity"));
}

}  // namespace
}  // namespace lumora::test
