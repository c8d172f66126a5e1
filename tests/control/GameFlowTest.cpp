/*
 * Drives the game through a test harness with keys, mouse events, window focus and disk errors,
 * then checks what is on screen, in the running state and on disk. Posted input takes effect when
 * frames are stepped, so checks on it follow a step, hold or wait. Saves are judged by reading the
 * file back, not by the game's memory. Disk faults last as long as the object holding them, so
 * some sit in a block of their own.
 */
#include <gmock/gmock.h>

#include "control/CameraRig.h"
#include "control/OwnerOnFoot.h"
#include "control/SaveStore.h"
#include "control/StartupLoadingScreen.h"
#include "core/Files.h"
#include "engine/app/Platform.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "region/FacilityLayout.h"
#include "support/DiskFaults.h"
#include "support/LogCapture.h"
#include "support/game/TestGame.h"
#include "support/rules/Kitchens.h"
#include "tablet/FrontEnd.h"

namespace lumora {
namespace {

using engine::Key;
using testing::HasSubstr;
using testing::StartsWith;

// Loads through a fresh SaveStore, so the result is what the disk holds and not what the running
// game remembers. value() throws if no game could be loaded, which fails the calling test.
GameState Saved(const test::TestGame& play) {
    return SaveStore(play.Game().SavePath()).Load().game.value().state;
}

TEST(Startup, AFailedStepOffersARetryAndTheGroundMaterialAloneIsEnough) {
    const test::TempFolder pack;
    test::LogCapture log;
    test::TestGame play([&](auto& settings) { settings.assetFolder = pack.Path(); });
    ASSERT_TRUE(play.Game().StartupFailed());
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_THAT(log.infos, testing::Contains(HasSubstr("\"Succeeded\":false")));
    play.Photograph("startup-failure");

    // The pack folder starts out empty, which is what makes the first startup fail. This one file
    // is then copied in at the same relative path, and the retry has to succeed with nothing else
    // there.
    const std::filesystem::path ground = "Environment/Ground/GroundSurface.json";
    std::filesystem::create_directories(pack / ground.parent_path());
    std::filesystem::copy_file(engine::Platform::ExecutableFolder() / "assets" / ground, pack / ground);
    play.Click({640, 720 - 50 - 533});  // "Coba lagi"
    play.AwaitStartup();
    ASSERT_TRUE(play.Game().StartupReady());

    play.NewGame();
    play.Hold(Key::S, 0.5f);
    play.Photograph("no-pack");
    // Still the single error of the first attempt: neither the retry nor half a second of walking
    // without the other assets may log another.
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST(GameFlow, TheOwnerWalksJumpsAndLooks) {
    test::TestGame play;
    play.NewGame();
    play.Stand({-13, 0, 0}, {-13, 1.6f, -20});
    const Vec3 start = play.World().Player().Position();

    // D is pressed apart from Hold so that both keys are down for the same half second. Adding the
    // two directions without normalising would give about 3.89 instead of 2.75. The owner faces
    // yaw 180, and W with D heads 45 degrees further, so 225, which reads as -135.
    play.SetKey(Key::D, true);
    play.Hold(Key::W, 0.5f);
    play.SetKey(Key::D, false);
    play.Step();
    const Vec3 walked = play.World().Player().Position() - start;
    EXPECT_NEAR(Length(XZ(walked)), 2.75f, 0.05f) << "a diagonal is no faster";
    EXPECT_NEAR(YawOf(walked), -135, 1);

    const float floor = play.World().Player().Position().y;
    play.Tap(Key::Space);
    float peak = floor;
    // The condition also samples the height each time it is asked, before it tests for landing.
    // The owner must be airborne by the first check, or the wait would end with the peak still at
    // the floor.
    ASSERT_TRUE(play.WaitUntil(
        [&] {
            peak = std::max(peak, play.World().Player().Position().y);
            return !play.Game().Walking().OwnerAirborne();
        },
        0.7f));
    EXPECT_NEAR(peak - floor, 1.2f, 0.03f);

    const float yaw = play.Game().Cameras().yaw;
    play.Post(engine::MouseMoveEvent{{640, 360}, {100, 0}});
    play.Step();
    EXPECT_EQ(play.Game().Cameras().yaw, yaw) << "the mouse looks only while its right button is held";
    // All three events arrive in one frame, so their order has to be respected. 100 pixels at 0.14
    // degrees each give 14; counting the 300 before the press as well would give 56. The 5000
    // pixels downwards run into the pitch limit of -65.
    play.Post(engine::MouseMoveEvent{{640, 360}, {300, 0}});
    play.Post(engine::MouseButtonEvent{engine::MouseButton::Right, true, {640, 360}});
    play.Post(engine::MouseMoveEvent{{640, 360}, {100, 5000}});
    play.Step();
    EXPECT_NEAR(play.Game().Cameras().yaw, yaw + 14, 0.01f) << "only the move after the press looks";
    EXPECT_EQ(play.Game().Cameras().pitch, -65);
    EXPECT_EQ(play.App().GetCursorLock(), engine::CursorLock::Locked) << "a long drag never meets the screen's edge";

    for (int frame = 0; frame < 8; ++frame) {
        play.Post(engine::MouseMoveEvent{{640, 360}, {100, 0}});
        play.Step();
    }
    // The yaw is compared as a plain difference, so it must run on past a half turn without
    // wrapping. The 14 from before and these 112 make the 126 that must still stand after the
    // release.
    EXPECT_NEAR(play.Game().Cameras().yaw, yaw + 14 + 112, 0.01f) << "800 pixels turn 112 degrees";
    play.Post(engine::MouseButtonEvent{engine::MouseButton::Right, false, {640, 360}});
    play.Post(engine::MouseMoveEvent{{640, 360}, {100, 0}});
    play.Step();
    EXPECT_NEAR(play.Game().Cameras().yaw, yaw + 126, 0.01f);
    EXPECT_EQ(play.App().GetCursorLock(), engine::CursorLock::None);

    // After the look, the keys walk where the view now faces, and the view stays put while they do.
    play.Stand({-13, 0, 0}, {-13, 1.6f, 20});
    // Press, move and release fall within one frame, and the drag must still count: 250 pixels
    // turn the view by 35 degrees.
    play.Post(engine::MouseButtonEvent{engine::MouseButton::Right, true, {640, 360}});
    play.Post(engine::MouseMoveEvent{{640, 360}, {-250, 0}});
    play.Post(engine::MouseButtonEvent{engine::MouseButton::Right, false, {640, 360}});
    play.Step();
    const engine::Node& eye = play.World().Camera().Owner();
    const float view = YawOf(eye.Forward());
    EXPECT_NEAR(std::abs(DeltaAngle(view, 0)), 250 * 0.14f, 0.5f) << "the drag turned the view";
    for (const auto& [key, turn] : {std::pair{Key::W, 0.f}, {Key::A, -90.f}, {Key::D, 90.f}}) {
        // Measured afresh for each key, because the owner walks on from where the last key left
        // off.
        const Vec3 from = play.World().Player().Position();
        play.Hold(key, 0.4f);
        play.Step();
        EXPECT_NEAR(DeltaAngle(YawOf(play.World().Player().Position() - from), view + turn), 0, 1) << int(key);
        EXPECT_NEAR(DeltaAngle(YawOf(eye.Forward()), view), 0, 0.01f) << int(key);
    }
}

TEST(GameFlow, LosingTheFocusSavesAndPausesAndPlayAutosaves) {
    test::TestGame play;
    play.NewGame();
    play.Wait(20.1f);
    EXPECT_GT(Saved(play).elapsed, 30);

    // Moves the clock on past the autosave, so that an exact match below can only come from a new
    // save. No step follows the loss of focus: the save and the sleep setting must be in place
    // when SetFocused returns.
    play.Wait(1);
    play.App().SetFocused(false);
    const float elapsed = play.State().elapsed;
    EXPECT_EQ(Saved(play).elapsed, elapsed);
    EXPECT_EQ(play.App().SleepTimeout(), engine::ScreenSleep::SystemSetting);

    play.App().SetFocused(true);
    play.Wait(1);
    EXPECT_EQ(play.State().elapsed, elapsed) << "coming back does not unpause";
    EXPECT_EQ(play.App().SleepTimeout(), engine::ScreenSleep::Never);
    play.Tap(Key::Escape);
    EXPECT_TRUE(play.Game().Playing());
}

TEST(GameFlow, AFailedSaveRefusesLeavingAndADamagedOneResumesFromTheBackup) {
    test::TestGame play;
    play.NewGame();

    {
        test::DiskFaults disk;
        // The save is written to the .tmp file first, so failing that write is enough to fail the
        // save. Once the block ends the fault is gone and the same call to leave goes through.
        disk.Fail(WithSuffix(play.Game().SavePath(), ".tmp").filename(), "write", ENOSPC);
        play.Tap(Key::Escape);
        play.Game().ReturnToMenu();
        EXPECT_TRUE(play.Game().Started());
        EXPECT_TRUE(play.Shows("Permainan belum tersimpan. Tetap di sini"));
    }
    play.Game().ReturnToMenu();
    ASSERT_FALSE(play.Game().Started());

    WriteFile(play.Game().SavePath(), "damaged");
    // Kept before the game resumes, to show that recovery does not put the damaged file in place
    // of the good backup.
    const std::string backup = ReadFile(WithSuffix(play.Game().SavePath(), ".bak"));
    play.Game().Begin(true);
    EXPECT_THAT(play.Notice(), StartsWith("Permainan dipulihkan"));
    EXPECT_EQ(ReadFile(WithSuffix(play.Game().SavePath(), ".bak")), backup);
}

TEST(GameFlow, ASaveThatTheDiskWillNotGiveUpStaysAndWhatIsSaidOfSavingIsTrue) {
    test::TestGame play;
    play.NewGame();
    play.Game().ReturnToMenu();
    const std::filesystem::path save = play.Game().SavePath();
    const std::string saved = ReadFile(save);
    {
        test::DiskFaults disk;
        // A file that cannot be opened is not a damaged one: it must be neither replaced nor set
        // aside as rejected, since it may be readable later.
        disk.Fail(save.filename(), "open", EIO);
        play.Game().Begin(true);
    }
    EXPECT_FALSE(play.Game().Started());
    EXPECT_EQ(play.Notice(), "Simpanan belum bisa dibaca dari penyimpanan perangkat. Coba lagi sebentar lagi.");
    EXPECT_EQ(ReadFile(save), saved);
    EXPECT_FALSE(std::filesystem::exists(WithSuffix(save, ".rejected")));

    // A full disk from here on.
    SaveStore(save).Write(GameAfterFirstDay());
    test::DiskFaults full;
    full.Fail(WithSuffix(save, ".tmp").filename(), "write", ENOSPC).Fail("preferences.json.tmp", "write", ENOSPC);
    play.Game().Begin(true);
    EXPECT_TRUE(play.Shows("Permainan belum tersimpan"));
    EXPECT_FALSE(play.Shows("Permainan tersimpan"));

    ShowSettings(play.UI());
    EXPECT_TRUE(play.Shows("Pengaturan tersimpan otomatis."));
    EXPECT_TRUE(play.Shows("Perubahan langsung tersimpan"));
    // The promise of automatic saving holds until a change fails to reach the disk. The settings
    // are then shown again, and both reassuring texts must be gone.
    play.Game().SetShadows(!play.Game().ShadowsEnabled());
    ShowSettings(play.UI());
    EXPECT_TRUE(play.Shows("Pengaturan belum tersimpan."));
    EXPECT_FALSE(play.Shows("Pengaturan tersimpan otomatis."));
    EXPECT_FALSE(play.Shows("Perubahan langsung tersimpan"));

    play.App().RequestClose();
    play.Step();
    EXPECT_FALSE(play.App().ExitCode()) << "closing the window is refused as \"Keluar\" is";
    EXPECT_EQ(play.Notice(), "Belum bisa menyimpan. Coba lagi sebelum keluar.");

    // Quit, unlike a request to close, goes ahead without a save and has to leave a warning.
    // Capturing starts here, so earlier warnings cannot satisfy the check.
    test::LogCapture log;
    play.App().Quit();
    play.Step();
    EXPECT_THAT(log.warnings, testing::Contains(StartsWith("Keluar tanpa menyimpan: hari 1 ")));
}

TEST(GameFlow, AnOwnerPastTheEdgeIsSavedAtTheEdgeRatherThanNotAtAll) {
    test::TestGame play;
    play.NewGame();
    // Both axes lie outside, one on each side, and each is brought back to 1998 from the centre.
    play.World().Player().SetPosition({2010, 0, -2050});
    play.Game().Save();
    EXPECT_FALSE(play.Game().SaveError());
    const GameState saved = Saved(play);
    EXPECT_EQ(saved.playerX, 1998);
    EXPECT_EQ(saved.playerZ, -1998);
}

TEST(GameFlow, TheDayEndsByItselfAndTheNextBeginsAtHome) {
    test::TestGame play;
    Simulation evening(NewGame());
    // Leaves so little of the day that it closes within the wait below. The owner is put in the
    // vehicle, away from home and at another speed, so that each check after NextDay has something
    // to reset.
    evening.Tick(Simulation::DayDuration - 1);
    evening.State().inVehicle = true;
    evening.State().playerX = -30;
    evening.State().playerZ = 0;
    play.Resume(evening.State());
    play.Game().ToggleSpeed();

    ASSERT_TRUE(play.WaitUntil([&] { return play.State().dayClosed; }, 1));
    EXPECT_TRUE(Saved(play).dayClosed);
    play.Game().NextDay();
    EXPECT_EQ(Saved(play).day, 2);
    EXPECT_TRUE(play.Game().FirstPerson());
    EXPECT_EQ(play.Game().Speed(), 1);
    EXPECT_EQ(play.World().Player().Position(), FacilityLayout::PlayerSpawn);
    EXPECT_LT(FlatDistance(play.World().Van().Position(), FacilityLayout::VanHomeBay), 0.01f);
}

}  // namespace
}  // namespace lumora
