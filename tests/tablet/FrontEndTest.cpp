/*
 * Drives the menus, settings and credits by key and button, and checks what they show against the
 * game, the preferences file and the save on disk. Disk faults are injected to see that a failed
 * save keeps the player in the game and that the preview agrees with what a load would resume. The
 * last test repeats the menu, the HUD and the pause menu on several screen shapes, each with a
 * game of its own, and lists the buttons outside the safe area.
 */
#include "tablet/FrontEnd.h"

#include <cerrno>
#include <optional>
#include <ranges>

#include <gtest/gtest.h>

#include "control/SaveStore.h"
#include "core/Files.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Label.h"
#include "support/DiskFaults.h"
#include "support/game/TestGame.h"
#include "tablet/SavePreview.h"
#include "text/PlayerTextFrontEnd.h"

namespace lumora {
namespace {

using engine::Key;

// Each test gets its own game, built with the fixture, so settings and saves do not carry over
// from one test to the next.
struct FrontEndTest : testing::Test, test::TestGame {
    std::string Selected() {
        // Nothing may be selected, which gives an empty name.
        const Control* control = UI().Root().System().Navigation().Selected();
        return control ? control->name : "";
    }
    const std::string& Title() { return UI().ActiveModalTitle(); }
};

TEST_F(FrontEndTest, TheKeyboardAloneStartsAGameThatTheMenuThenOffersToContinue) {
    Photograph("main-menu");
    EXPECT_TRUE(Shows("PERJALANAN BARU"));
    // There is no save yet, so the button that continues cannot be pressed.
    EXPECT_FALSE(Press("Lanjutkan"));
    Tap(Key::Escape);
    Tap(Key::UpArrow);
    // Up lands on the way out, and Down comes back to the entry whose Enter opens the page for the
    // first game.
    EXPECT_EQ(Selected(), "Keluar");
    Tap(Key::DownArrow);
    Tap(Key::Enter);
    EXPECT_EQ(Selected(), "Mulai hari pertama");
    Photograph("first-game");
    Tap(Key::Enter);
    ASSERT_TRUE(Game().Started());

    ShowPauseMenu(UI());
    Photograph("pause-menu");
    ASSERT_TRUE(Press("Simpan & Menu Utama"));
    // The menu now describes the save just written, and its selection has moved to continuing it.
    EXPECT_TRUE(Shows("Hari 1  /  RULO Level 1"));
    EXPECT_EQ(Selected(), "Lanjutkan");
    ASSERT_TRUE(Press("Permainan Baru"));
    EXPECT_EQ(Selected(), "Kembali") << "a stray Enter must not replace the save";
    Tap(Key::Escape);

    ASSERT_TRUE(Press("Kredit"));
    Photograph("credits");
    ASSERT_TRUE(Press("Kembali"));
    EXPECT_EQ(Title(), "Menu utama");
}

TEST_F(FrontEndTest, TheCreditsGiveEveryLineItsOwnWholeSentences) {
    ShowCredits(UI());
    Step();
    int texts = 0;
    // The search serves as a walk over all labels: the predicate returns false even for those it
    // checks, so it does not stop at the first.
    UI().Root().FindIf<engine::Label>([&](const engine::Label& label) {
        if (!label.ActiveInHierarchy() || label.Text().empty() || !label.IsUnder(UI().Modals().Layer())) return false;
        ++texts;
        EXPECT_TRUE(label.Fits()) << "wrapped: " << label.Text();
        return false;
    });
    // Without a least number the test would pass on a page that shows no text at all.
    EXPECT_GE(texts, 4);
    // Each line of these blocks stands alone; the fiction notice carries one sentence over a line break as written.
    for (const std::string_view block : {PlayerText::FrontEnd::AssetCredits, PlayerText::FrontEnd::LicenseCredits}) {
        for (const auto part : std::views::split(block, '\n')) {
            const std::string_view line(part.begin(), part.end());
            EXPECT_TRUE(line.ends_with('.')) << line;
        }
    }
}

TEST_F(FrontEndTest, OnlyAStoredFrameRateThatTheSettingsOfferIsMarked) {
    NewGame();
    // 44.9 and 100 are not among the choices, so neither may be rounded to a neighbour and marked;
    // 30 is offered and must be.
    for (const auto& [stored, marked] : {std::pair{44.9f, 0}, std::pair{100.f, 0}, std::pair{30.f, 30}}) {
        App().GetPreferences().SetFloat("TargetFPS", stored);
        Tap(Key::Escape);
        ASSERT_TRUE(Press("Pengaturan"));
        EXPECT_EQ(Shows("30 FPS • aktif"), marked == 30) << stored;
        EXPECT_FALSE(Shows("60 FPS • aktif")) << stored;
        // Leaves the settings, so that the next round opens them anew and reads the rate stored
        // then.
        UI().CloseToOwner();
        Step();
    }
}

TEST_F(FrontEndTest, SettingsTakeEffectAtOnceAndAreStored) {
    NewGame();
    Tap(Key::Escape);
    ASSERT_TRUE(Press("Pengaturan"));
    ASSERT_TRUE(Press("30 FPS"));
    // The caption tells the present state and a press flips it: Nonaktif ends up stored as 1,
    // Aktif as 0.
    ASSERT_TRUE(Press("Nonaktif"));  // the on-screen controls
    ASSERT_TRUE(Press("Aktif"));     // the shadows
    Photograph("settings");
    EXPECT_EQ(App().TargetFrameRate(), 30);

    // Read from the file by a second object, so the values must have reached the disk and not just
    // the running app.
    const engine::Preferences stored(DataFolder() / "preferences.json");
    EXPECT_EQ(stored.GetInt("TargetFPS"), 30);
    EXPECT_EQ(stored.GetInt("ScreenControls"), 1);
    // With a default of 1, a missing entry would read as on and fail; only a stored 0 passes.
    EXPECT_EQ(stored.GetInt("Shadows", 1), 0);

    Tap(Key::Escape);
    EXPECT_EQ(Title(), "Permainan dijeda");
    Tap(Key::Escape);
    EXPECT_FALSE(UI().ModalOpen());
}

TEST_F(FrontEndTest, AFailedSaveRefusesBothWaysOutAndSaysSo) {
    NewGame();
    // Held in an optional so that the fault can be lifted in the middle of the test.
    std::optional<test::DiskFaults> full(std::in_place);
    // The save goes through a temporary file; failing the write to it, as a full disk would, fails
    // the save.
    full->Fail(WithSuffix(Game().SavePath(), ".tmp").filename(), "write", ENOSPC);

    Tap(Key::Escape);
    ASSERT_TRUE(Press("Simpan & Menu Utama"));
    EXPECT_TRUE(Shows("Permainan belum tersimpan"));
    Photograph("pause-menu-notice");
    ASSERT_TRUE(Press("Keluar") && Press("Simpan & Keluar"));
    EXPECT_TRUE(Shows("Belum bisa menyimpan"));
    EXPECT_FALSE(App().ExitCode());
    // Long enough for the notice to go away by itself.
    Wait(5.1f);
    EXPECT_FALSE(Shows("Belum bisa menyimpan"));

    full.reset();
    // The refused exit left its page open, so the same button works once the disk does.
    ASSERT_TRUE(Press("Simpan & Keluar"));
    EXPECT_EQ(App().ExitCode(), 0);
}

TEST(SavePreview, FallsBackToTheBackupWhenTheSaveIsDamagedInvalidOrTooLarge) {
    const test::TempFolder folder;
    const std::filesystem::path save = folder.Path() / "save.json";
    EXPECT_FALSE(ReadSavePreview(save));

    GameState state = Simulation().State();
    const std::string sound = WriteGameState(state);
    // The backup holds 7 more than the sound save, so the cash alone tells which of the two files
    // was read.
    state.cash += 7;
    WriteFile(WithSuffix(save, ".bak"), WriteGameState(state));
    GameState invalid = state;
    invalid.day = -1;
    // Differs from both files, so accepting the invalid save would show.
    invalid.cash = 0;

    // Spaces after the JSON change its size but not its meaning, which leaves the size as the only
    // reason to refuse it.
    const auto padded = [&](std::size_t size) { return sound + std::string(size - sound.size(), ' '); };
    for (const std::string& text : {sound.substr(0, 100), WriteGameState(invalid), padded(MaxPreviewBytes + 1)}) {
        WriteFile(save, text);
        EXPECT_EQ(ReadSavePreview(save).value().cash, state.cash);
    }
    // The limit itself is still allowed: at exactly MaxPreviewBytes the save is read, one byte
    // more and the backup is.
    WriteFile(save, padded(MaxPreviewBytes));
    EXPECT_EQ(ReadSavePreview(save).value().cash, state.cash - 7);
}

TEST(SavePreview, ShowsTheGameThatContinueResumes) {
    struct Case {
        const char* name;
        int times;   // that the disk refuses to open the file
        bool whole;  // a temporary file that a save cut off left
        // What the preview and the load must both give; empty when neither may offer a game.
        std::optional<std::int64_t> cash;
    };
    const auto game = [](std::int64_t cash) {
        GameState state = Simulation().State();
        state.cash = cash;
        return state;
    };
    // Cash 1, 2 and 3 stand for the older save, the newest one and the temporary file. A single
    // failed read must be tried again and still give 2, and a lasting failure must give nothing
    // rather than quietly go back to 1.
    for (const Case& test : {Case{"a first read that fails", 1, false, 2},
                             Case{"a read that always fails", test::DiskFaults::Always, false, std::nullopt},
                             Case{"a save cut off before its last step", 0, true, 3}}) {
        const test::TempFolder folder;
        const std::filesystem::path save = folder.Path() / "save.json";
        SaveStore(save).Write(game(1));
        SaveStore(save).Write(game(2));
        if (test.whole) WriteFile(WithSuffix(save, ".tmp"), WriteGameState(game(3)));
        const auto cashOf = [](const auto& state) { return state ? std::optional(state->cash) : std::nullopt; };
        const auto withDisk = [&](auto read) {
            // The faults are set up anew for each read, so the preview cannot use up the one
            // failure that the load should meet as well.
            test::DiskFaults disk;
            if (test.times != 0) disk.Fail("save.json", "open", EIO, test.times);
            return read();
        };
        EXPECT_EQ(withDisk([&] { return cashOf(ReadSavePreview(save)); }), test.cash) << test.name;
        const auto resumed = withDisk([&] { return SaveStore(save).Load().game; });
        EXPECT_EQ(resumed ? std::optional(resumed->state.cash) : std::nullopt, test.cash) << test.name;
    }
}

/// The names of the buttons on show that reach outside the safe area.
std::vector<std::string> OutsideTheSafeArea(const Widget& root, const Rect& safe) {
    std::vector<std::string> outside;
    // A lambda cannot name itself, so it is handed to itself as an argument in order to recurse.
    const auto visit = [&](const auto& self, const Widget& widget) -> void {
        // Returning here skips the children too, as nothing below a hidden widget is on show.
        if (!widget.ActiveInHierarchy()) return;
        if (dynamic_cast<const engine::Button*>(&widget)) {
            const Rect box = widget.ScreenRect();
            const float slack = 0.5f;  // pixels of rounding
            if (box.x < safe.x - slack || box.y < safe.y - slack || box.Max().x > safe.Max().x + slack ||
                box.Max().y > safe.Max().y + slack) {
                outside.push_back(widget.name);
            }
        }
        for (const auto& child : widget.Children()) self(self, *child);
    };
    visit(visit, root);
    return outside;
}

TEST(FrontEndShapes, MenusAndHudStayClearOfTheNotchAtEveryShape) {
    for (const Vec2i size : {Vec2i(1024, 768), Vec2i(1920, 1080), Vec2i(2520, 1080)}) {
        const engine::Screen screen{.size = size, .insets = {110, 30, 0, 0}, .mobile = true};
        // The screen is set before the game is built, so the layout starts out in this shape.
        test::TestGame play([&](auto& settings) { settings.screen = screen; });
        const std::string shape = fmt::format("{}x{}", size.x, size.y);
        // Compared with an empty list rather than asked for its size, so a failure prints the
        // names of the offending buttons.
        EXPECT_EQ(OutsideTheSafeArea(play.UI().Root(), screen.SafeArea()), std::vector<std::string>()) << shape;
        play.Photograph("menu-" + shape);

        play.NewGame();
        play.Step(2);
        EXPECT_EQ(OutsideTheSafeArea(play.UI().Root(), screen.SafeArea()), std::vector<std::string>()) << shape;
        play.Photograph("hud-" + shape);

        ShowPauseMenu(play.UI());
        play.Step();
        EXPECT_EQ(OutsideTheSafeArea(play.UI().Root(), screen.SafeArea()), std::vector<std::string>()) << shape;
        const Widget& notice = *play.UI().Root().Find("Notifikasi");
        ASSERT_TRUE(notice.ActiveInHierarchy()) << "the guide's notice shows over the menu";
        // Both are on show at once here, so the notice has to find room beside the menu.
        EXPECT_FALSE(notice.ScreenRect().Overlaps(play.UI().Root().Find("Menu jeda")->ScreenRect())) << shape;
        play.Photograph("pause-" + shape);
    }
}

}  // namespace
}  // namespace lumora
