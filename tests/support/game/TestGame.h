#pragma once

#include <functional>
#include <optional>
#include <string>

#include "control/GameController.h"
#include "engine/app/Application.h"
#include "support/TempFolder.h"
#include "ui/GameUI.h"
#include "village/VillageWorld.h"

namespace lumora::test {

/// The whole game on a data folder of its own, stepped at 60 frames a second and played through input events.
/// It stands on the main menu once made, which takes a moment: ask one game many things.
class TestGame {
public:
    static constexpr float FrameSeconds = 1 / 60.f;

    /// `configure` may change the settings of every launch. There is a window only when it asks for one, or when
    /// LUMORA_PICTURES names a folder for `Photograph`.
    explicit TestGame(std::function<void(engine::ApplicationSettings&)> configure = {});

    engine::Application& App() { return *application_; }
    GameController& Game() const { return *game_; }
    GameUI& UI() const { return game_->UI(); }
    VillageWorld& World() const { return game_->World(); }
    Simulation& Sim() const { return game_->Sim(); }
    GameState& State() const { return game_->State(); }
    const std::filesystem::path& DataFolder() const { return data_.Path(); }

    /// Starts a new game and skips its guide.
    void NewGame();
    /// Saves the record and resumes it.
    void Resume(const GameState& state);
    /// Quits as closing the window would, and launches again on the same data folder.
    void Restart();
    /// Steps until the start-up has ended, either way.
    void AwaitStartup();

    void Step(int frames = 1);
    void Wait(float seconds);
    /// False when `seconds` of game time pass first.
    bool WaitUntil(const std::function<bool()>& done, float seconds);

    void Post(engine::InputEvent event) { App().GetInput().Post(std::move(event)); }
    void SetKey(engine::Key key, bool down) { Post(engine::KeyEvent{key, down}); }
    /// Down for a frame, then up for one.
    void Tap(engine::Key key);
    void Hold(engine::Key key, float seconds);
    void Click(Vec2 pixel);
    /// Clicks the middle of the button with that name or caption. False when none is on offer.
    [[nodiscard]] bool Press(std::string_view nameOrCaption);
    /// Whether an active label contains the text.
    bool Shows(std::string_view text) const;
    /// The notice that is up, or empty.
    std::string Notice() const { return std::string(UI().Notices().Current()); }

    /// Puts the owner on the floor there, looking at `target`.
    void Stand(Vec3 feet, Vec3 target);
    /// Puts the van there, with the owner if the owner is in it.
    void Park(Vec3 position, float heading);
    /// Puts the owner beside the van in the kitchen's bay and gets in with F, as a player does: false when the game
    /// leaves him on foot.
    [[nodiscard]] bool GetIntoTheVan();
    /// A new game with the owner at the wheel in the kitchen's bay: false when he is left on foot.
    [[nodiscard]] bool NewGameAtTheWheel();

    /// Keeps "<name>.png" for a person to look at; see `KeepPicture`.
    void Photograph(const std::string& name);

private:
    void Launch();

    TempFolder data_;
    engine::ApplicationSettings settings_;
    std::optional<engine::Application> application_;
    engine::Handle<GameController> game_;
};

/// A game drawn into a window of that size, every frame and whatever else on the display has the focus, on its main
/// menu: for the tests that look at the picture a player sees.
class DrawnGame : public TestGame {
public:
    explicit DrawnGame(Vec2i size);
};

}  // namespace lumora::test
