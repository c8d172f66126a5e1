/*
 * Runs a whole game inside a test and drives it frame by frame, with input posted as events. Time
 * passes only through Step, which the waits, the input helpers and the short cuts all come down
 * to, so a test decides how many frames the game sees. Launch builds the application from the kept
 * settings and returns once start-up has succeeded or failed. The short cuts write positions and
 * angles straight into the world, then step so that the game takes them up.
 */
#include "support/game/TestGame.h"

#include <cstdlib>

#include "control/CameraRig.h"
#include "control/OnboardingGuide.h"
#include "control/OwnerOnFoot.h"
#include "control/SaveStore.h"
#include "control/VanDriving.h"
#include "core/Text.h"
#include "engine/app/Platform.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Scene.h"
#include "region/FacilityLayout.h"
#include "support/engine/Studio.h"

namespace lumora::test {

TestGame::TestGame(std::function<void(engine::ApplicationSettings&)> configure)
    : settings_{.title = "Lumora",
                .dataFolder = data_.Path(),
                .assetFolder = engine::Platform::ExecutableFolder() / "assets",
                .windowed = std::getenv("LUMORA_PICTURES") != nullptr} {
    // Runs before the first launch and changes the kept settings, so Restart launches with the
    // same changes.
    if (configure) configure(settings_);
    Launch();
}

void TestGame::Launch() {
    // On a restart, emplace destroys the old application before it builds the new one, and the
    // callback points game_ at the new controller.
    application_.emplace(settings_,
                         [this](engine::Scene& scene) { game_ = scene.CreateNode("Lumora").Add<GameController>(); });
    App().SetDrawing(false);
    AwaitStartup();
}

void TestGame::AwaitStartup() {
    do {
        Step();
    } while (!Game().StartupReady() && !Game().StartupFailed());
}

void TestGame::NewGame() {
    Game().Begin(false);
    Game().Guide().SkipOnboarding();
    Step();
}

void TestGame::Resume(const GameState& state) {
    SaveStore(Game().SavePath()).Write(state);
    Game().Begin(true);
    Step();
}

void TestGame::Restart() {
    App().Quit();
    Step();
    Launch();
}

// Time

void TestGame::Step(int frames) {
    for (int i = 0; i < frames; ++i) App().Frame(FrameSeconds);
}

void TestGame::Wait(float seconds) {
    Step(RoundToInt(seconds / FrameSeconds));
}

bool TestGame::WaitUntil(const std::function<bool()>& done, float seconds) {
    // The condition is asked before each step and once more after the last, so a result that
    // arrives in the final frame still counts. One second allows 60 steps; zero seconds asks once
    // and steps not at all.
    for (int left = RoundToInt(seconds / FrameSeconds); !done(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

// Input

void TestGame::Tap(engine::Key key) {
    Hold(key, FrameSeconds);
    Step();
}

void TestGame::Hold(engine::Key key, float seconds) {
    SetKey(key, true);
    Wait(seconds);
    SetKey(key, false);
}

void TestGame::Click(Vec2 pixel) {
    Post(engine::MouseMoveEvent{pixel});
    // The step after each event puts the press and the release into separate frames.
    for (const bool down : {true, false}) {
        Post(engine::MouseButtonEvent{engine::MouseButton::Left, down, pixel});
        Step();
    }
}

bool TestGame::Press(std::string_view nameOrCaption) {
    const engine::Button* button = engine::FindButton(UI().Root(), nameOrCaption);
    if (button) Click(button->ScreenCenter());
    return button != nullptr;
}

bool TestGame::Shows(std::string_view text) const {
    return UI().Root().FindIf<engine::Label>(
        [&](const engine::Label& label) { return label.ActiveInHierarchy() && Contains(label.Text(), text); });
}

// Short cuts

void TestGame::Stand(Vec3 feet, Vec3 target) {
    // The owner starts slightly above the floor and gets three frames to come down; the line of
    // sight is worked out only then, from where he really stands.
    World().Player().SetPosition(feet + Axis::Up * 0.1f);
    Game().Walking().ResetOwnerJump();
    Step(3);
    const Vec3 sight = target - World().Player().Position() - Axis::Up * World().PlayerEyeHeight();
    Game().Cameras().yaw = YawOf(sight);
    // Positive pitch looks down: a target one unit below the eyes and one unit away along the
    // ground gives atan2(1, 1), which is 45 degrees.
    Game().Cameras().pitch = Degrees(std::atan2(-sight.y, Length(XZ(sight))));
    Step();
}

void TestGame::Park(Vec3 position, float heading) {
    World().Driving().GroundVehicle(World().Van(), position, Yaw(heading) * Axis::Forward);
    if (Game().InVehicle()) World().Player().SetPosition(World().Site().ground.OnGround(position, 0.12f));
    Game().Driving().ResetVehicleDriving(Game().InVehicle());
    Step();
}

bool TestGame::GetIntoTheVan() {
    Stand(FacilityLayout::VanHomeBay + Vec3(-2.5f, 0, 0), FacilityLayout::VanHomeBay);
    Tap(engine::Key::F);
    return Game().InVehicle();
}

bool TestGame::NewGameAtTheWheel() {
    NewGame();
    return GetIntoTheVan();
}

void TestGame::Photograph(const std::string& name) {
    if (App().GetRenderer()) KeepPicture(App().Capture(), name);
}

DrawnGame::DrawnGame(Vec2i size)
    : TestGame([size](engine::ApplicationSettings& settings) {
          settings.windowed = true;
          settings.screen.size = size;
      }) {
    // Launch, called by the base constructor, has turned drawing off, so it can be turned on only
    // here.
    App().SetDrawing(true);
    Game().SetIsolated(true);  // other windows on the display take the focus
}

}  // namespace lumora::test
