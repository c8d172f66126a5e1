#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Bitmap.h"
#include "core/Clock.h"
#include "core/Signal.h"
#include "engine/app/LaunchExtras.h"
#include "engine/app/Preferences.h"
#include "engine/input/Input.h"
#include "engine/net/CredentialStore.h"
#include "engine/scene/Screen.h"
#include "engine/sound/AudioMixer.h"

namespace lumora::engine {

class DrawList;
class Renderer;
class Resources;
class Scene;
class Window;
struct RenderRequest;

struct ApplicationSettings {
    std::string title;
    std::string version;
    std::filesystem::path dataFolder;    ///< Saves, preferences and reports.
    std::filesystem::path assetFolder;   ///< Empty: "assets" beside the executable.
    std::vector<std::string> arguments;  ///< Without the program's own name.

    bool windowed = true;  ///< Without a window everything runs but the drawing.
    Screen screen;         ///< The size to open with, the notch and the kind of device.
    AudioOutput audioOutput = AudioOutput::None;
    bool developmentBuild = false;

    std::shared_ptr<CredentialStore> credentials = std::make_shared<MemoryCredentialStore>();
    std::shared_ptr<LaunchExtras> launchExtras;  ///< None on a desktop.
    std::filesystem::path trustedAuthority;  ///< A PEM file to trust for HTTPS in place of the system's authorities.
};

enum class ScreenSleep { Never = -1, SystemSetting = -2 };

/// Where the mouse pointer may go. Locked holds it still in the middle of the window, hidden, while the mouse still
/// moves; confined keeps it inside the window.
enum class CursorLock { None, Locked, Confined };

/// The window, the frame loop and the services that outlive a scene. Components reach it through `Of`.
class Application {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    /// Fills the first scene with `build`. Throws `std::runtime_error` when the window cannot be had.
    Application(ApplicationSettings settings, SceneBuilder build);
    ~Application();

    /// The application that made the scene.
    static Application& Of(const Scene& scene);

    // The loop

    /// Runs frames in real time until the application quits, and returns its exit code.
    int Run();
    /// One frame that lasts `seconds` on the game's clock. Does nothing after quitting.
    void Frame(float seconds);
    /// Quits at the end of the frame. The first exit code that reports a failure holds.
    void Quit(int exitCode = 0);
    /// Set once `Quitting` has been raised.
    std::optional<int> ExitCode() const { return quit_ ? exitCode_ : std::nullopt; }
    /// At the end of the frame, destroys the scene and builds a new one.
    void ReloadScene() { reloadWanted_ = true; }

    /// `Run` starts no more frames a second than this; 0 lifts the limit.
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    /// Seconds on the wall clock since the application started.
    double RealTime() const { return sinceStart_.Seconds(); }

    /// Raised before each frame's updates, for work that outlives the scene.
    Signal<> FrameBegun;

    // Its place on the machine

    Signal<bool> FocusChanged;
    /// A phone sent the application to the background (true) or brought it back.
    Signal<bool> PauseChanged;
    /// Raised once, while the scene still stands. It cannot be refused.
    Signal<> Quitting;
    /// Asked when the player closes the window; false keeps the application running. A quit from the system, such as
    /// SIGTERM, does not ask.
    void SetCloseGuard(std::function<bool()> guard) { closeGuard_ = std::move(guard); }
    /// What the window's close button calls, and a test in its place.
    void RequestClose();

    bool Focused() const { return focused_; }
    /// Focused and not paused.
    bool InFront() const { return focused_ && !paused_; }
    /// What the window calls, and a test in its place.
    void SetFocused(bool focused);
    void SetPaused(bool paused);

    /// Whether `Run` keeps its full pace without the focus. When not, it idles at a few frames a second.
    bool RunsInBackground() const { return runsInBackground_; }
    void SetRunsInBackground(bool runs) { runsInBackground_ = runs; }

    ScreenSleep SleepTimeout() const { return sleepTimeout_; }
    void SetSleepTimeout(ScreenSleep timeout);

    /// Off when the window opens: `Run` keeps the pace of `TargetFrameRate` by itself.
    void SetVerticalSync(bool on);

    bool CursorVisible() const { return cursorVisible_; }
    void SetCursorVisible(bool visible);
    CursorLock GetCursorLock() const { return cursorLock_; }
    void SetCursorLock(CursorLock lock);

    /// Asks for another window size, as dragging its edge would.
    void Resize(Vec2i size);

    // Services

    const ApplicationSettings& Settings() const { return settings_; }
    bool HasArgument(std::string_view argument) const;
    Scene& CurrentScene() const { return *scene_; }
    Input& GetInput() { return input_; }
    Screen& GetScreen() { return screen_; }
    AudioMixer& GetMixer() { return mixer_; }
    Preferences& GetPreferences() { return preferences_; }
    CredentialStore& Credentials() const { return *settings_.credentials; }
    /// Null without a window.
    Renderer* GetRenderer() const { return renderer_.get(); }
    std::string GraphicsDeviceName() const;

    /// Draws the scene and its canvases off screen, at the screen's size or scaled down to `maxWidth`. Empty
    /// without a window.
    Bitmap Capture(int maxWidth = std::numeric_limits<int>::max());
    /// For tests and benchmarks that step many frames and look at few.
    void SetDrawing(bool drawing) { drawing_ = drawing; }
    /// Wall-clock time that the last frame spent drawing and presenting its picture.
    double LastDrawMilliseconds() const { return drawMs_; }

private:
    void LoadScene();
    void PollWindow();
    RenderRequest PrepareRequest();
    void Draw();
    void FinishFrame();
    std::chrono::nanoseconds FramePeriod() const;

    ApplicationSettings settings_;
    SceneBuilder build_;
    Stopwatch sinceStart_;
    Preferences preferences_;
    Screen screen_;
    Input input_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    AudioMixer mixer_;  // After the window, so that a machine without a display hears of nothing else.
    std::unique_ptr<Resources> resources_;  // New with each scene, which may have edited its materials.
    std::unique_ptr<Scene> scene_;          // Last, as it uses all of the above until it is gone.

    const DrawList* overlay_ = nullptr;  // the canvases, for the picture being drawn
    std::optional<int> exitCode_;
    int targetFrameRate_ = 60;
    double drawMs_ = 0;
    ScreenSleep sleepTimeout_ = ScreenSleep::SystemSetting;
    CursorLock cursorLock_ = CursorLock::None;
    bool cursorVisible_ = true;
    bool quit_ = false;
    bool reloadWanted_ = false;
    std::function<bool()> closeGuard_;
    bool focused_ = true;
    bool paused_ = false;
    bool runsInBackground_ = false;
    bool drawing_ = true;
};

}  // namespace lumora::engine
