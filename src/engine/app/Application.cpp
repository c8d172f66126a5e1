/*
 * Owns the window, the renderer and the services, builds a scene on top of them and steps it frame
 * by frame. `Run` measures real time and hands it to `Frame`, which takes window events and input
 * first, then updates the scene and its canvases, draws, and finally acts on a quit or reload.
 * Those requests only set state until then, so the scene is not replaced in the middle of its own
 * update. Without a window the same frames run with no polling or drawing.
 */
#include "engine/app/Application.h"

#include <thread>

#include "engine/app/Window.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace lumora::engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int IdleFrameRate = 10;

}  // namespace

Application::Application(ApplicationSettings settings, SceneBuilder build)
    : settings_(std::move(settings)),
      build_(std::move(build)),
      preferences_(settings_.dataFolder / "preferences.json"),
      screen_(settings_.screen),
      window_(settings_.windowed ? std::make_unique<Window>(settings_.title, screen_.size, input_) : nullptr),
      renderer_(window_ ? std::make_unique<Renderer>() : nullptr),
      mixer_(settings_.audioOutput) {
    // The drawable size in pixels can differ from the size asked for, and the scene builder should
    // already see the real one.
    if (window_) screen_.size = window_->PixelSize();
    LoadScene();
}

Application::~Application() = default;

Application& Application::Of(const Scene& scene) {
    return *scene.FindSystem<Application>();
}

void Application::LoadScene() {
    // The old scene goes before the resources it uses are replaced. The services are provided
    // before `build_` runs, so that the builder can already find them.
    scene_.reset();
    const std::filesystem::path& pack = settings_.assetFolder;
    resources_ = pack.empty() ? std::make_unique<Resources>() : std::make_unique<Resources>(pack);
    scene_ = std::make_unique<Scene>();
    scene_->Provide(*resources_);
    scene_->Provide(*this);
    scene_->Provide(screen_);
    scene_->Provide(input_);
    scene_->Provide(mixer_);
    scene_->Provide(preferences_);
    build_(*scene_);
}

// The loop

int Application::Run() {
    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;
    while (!quit_) {
        const Clock::time_point now = Clock::now();
        Frame(std::chrono::duration<float>(now - std::exchange(previous, now)).count());
        // Counting from when the frame was due evens out oversleeping; time lost to a slow frame is not made up.
        due = std::max(due + FramePeriod(), Clock::now());
        // At 60 frames a second, a frame due at 100 ms that starts at 101 ms is followed by one
        // due at about 116.7 ms, not 117.7. If it ends at 150 ms, the next is due at once.
        std::this_thread::sleep_until(due);
    }
    // Holds a value here, because `quit_` is set only in `FinishFrame` once there is an exit code.
    return *exitCode_;
}

std::chrono::nanoseconds Application::FramePeriod() const {
    // In the background the idle rate replaces the target, even a target of 0. A rate of 60 gives
    // 16,666,666 ns; 0 or less gives no wait.
    const int rate = InFront() || runsInBackground_ ? targetFrameRate_ : IdleFrameRate;
    return rate > 0 ? std::chrono::nanoseconds(std::chrono::seconds(1)) / rate : std::chrono::nanoseconds(0);
}

void Application::Frame(float seconds) {
    if (quit_) return;
    scene_->BeginFrame(seconds);
    PollWindow();
    input_.BeginFrame();
    CanvasSystem& canvases = scene_->System<CanvasSystem>();
    canvases.HandleInput(input_, scene_->Time().delta);
    FrameBegun.Emit();
    scene_->Update();
    canvases.Update(scene_->Time().delta);
    if (window_) window_->SetTextEntry(canvases.Navigation().Typing());
    Draw();
    scene_->EndFrame();
    FinishFrame();
}

void Application::PollWindow() {
    if (!window_) return;
    for (const WindowEvent event : window_->Poll()) {
        switch (event) {
            case WindowEvent::Closed: Quit(); break;
            case WindowEvent::CloseRequested: RequestClose(); break;
            case WindowEvent::FocusGained: SetFocused(true); break;
            case WindowEvent::FocusLost: SetFocused(false); break;
            case WindowEvent::Suspended: SetPaused(true); break;
            case WindowEvent::Resumed: SetPaused(false); break;
        }
    }
    // Read after the events, so that a resize among them counts for this frame's canvases and
    // picture.
    screen_.size = window_->PixelSize();
}

RenderRequest Application::PrepareRequest() {
    // The request points at this member rather than at a local, which would be gone once the
    // function returns.
    overlay_ = &scene_->System<CanvasSystem>().Draw();
    return {.width = screen_.size.x, .height = screen_.size.y, .overlays = {&overlay_, 1}};
}

void Application::Draw() {
    drawMs_ = 0;
    if (!window_ || paused_ || !drawing_) return;
    const Stopwatch watch;
    renderer_->Draw(*scene_, PrepareRequest());
    window_->Present();
    drawMs_ = watch.Milliseconds();
}

Bitmap Application::Capture(int maxWidth) {
    if (!renderer_) return {};
    const Screen shown = screen_;
    // Never enlarges: a `maxWidth` of 960 halves a 1920x1080 screen to 960x540, while 4000 leaves
    // it as it is. `screen_` itself is changed for the capture, as `PrepareRequest` reads its
    // size, and put back afterwards.
    const float scale = std::min(1.f, static_cast<float>(maxWidth) / static_cast<float>(shown.size.x));
    screen_.size = glm::roundEven(Vec2(shown.size) * scale);
    screen_.insets *= scale;
    Bitmap picture = renderer_->Capture(*scene_, PrepareRequest());
    screen_ = shown;
    return picture;
}

void Application::FinishFrame() {
    // A quit wins over a reload asked for in the same frame. `quit_` is set first so that
    // listeners can read `ExitCode`, and the preferences are saved last to include what listeners
    // change.
    if (exitCode_) {
        quit_ = true;
        Quitting.Emit();
        preferences_.Save();
    } else if (std::exchange(reloadWanted_, false)) {
        LoadScene();
    }
}

void Application::RequestClose() {
    if (!closeGuard_ || closeGuard_()) Quit();
}

void Application::Quit(int exitCode) {
    // `Quit()` then `Quit(3)` leaves 3, and a later `Quit(5)` or `Quit()` does not replace it.
    if (exitCode_.value_or(0) == 0) exitCode_ = exitCode;
}

// Its place on the machine

void Application::SetFocused(bool focused) {
    if (std::exchange(focused_, focused) != focused) FocusChanged.Emit(focused);
}

void Application::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) != paused) PauseChanged.Emit(paused);
}

void Application::SetSleepTimeout(ScreenSleep timeout) {
    sleepTimeout_ = timeout;
    if (window_) window_->SetScreenSaverAllowed(timeout != ScreenSleep::Never);
}

void Application::SetVerticalSync(bool on) {
    if (window_) window_->SetVerticalSync(on);
}

void Application::SetCursorVisible(bool visible) {
    cursorVisible_ = visible;
    if (window_) window_->SetCursorVisible(visible);
}

void Application::SetCursorLock(CursorLock lock) {
    cursorLock_ = lock;
    if (window_) window_->SetCursorHeld(lock == CursorLock::Locked, lock == CursorLock::Confined);
}

void Application::Resize(Vec2i size) {
    // With a window, `screen_.size` follows at the next `PollWindow`; without one, nothing else
    // would update it.
    if (window_) {
        window_->Resize(size);
    } else {
        screen_.size = size;
    }
}

bool Application::HasArgument(std::string_view argument) const {
    return std::ranges::find(settings_.arguments, argument) != settings_.arguments.end();
}

std::string Application::GraphicsDeviceName() const {
    return window_ ? window_->GraphicsDeviceName() : "None";
}

}  // namespace lumora::engine
