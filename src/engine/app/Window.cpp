#include "engine/app/Window.h"

#include <optional>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/input/SdlInput.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded to the end. Once it is unloaded, whatever its globals hold is reported as a leak.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

// The message bus library, which SDL loads, keeps a buffer past its shutdown.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1";
}

// Without a word on the suppression used, a game that cannot start still says why in one line.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace lumora::engine {
namespace {

constexpr Vec2i SmallestWindow{320, 240};

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// Without a display SDL falls back on drivers that show nothing; only whoever asks for one by name should get it.
bool FellBackOnBlindDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

/// Whether a Wayland compositor's socket could be named. When none can, the Wayland library would print a complaint
/// of its own before SDL moved on to the next driver.
bool WaylandCanBeReached() {
    const auto absolute = [](const char* path) { return path && path[0] == '/'; };
    return absolute(SDL_getenv("WAYLAND_DISPLAY")) || absolute(SDL_getenv("XDG_RUNTIME_DIR"));
}

struct Library {
    Library() {
        bool narrowed = false;  // SDL's complaint would then name drivers that nobody asked for
#if defined(__linux__) && !defined(__ANDROID__)
        if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && !WaylandCanBeReached()) {
            narrowed = SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
        }
#endif
        SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Closing the window is a request that the game may refuse; only signals make SDL_QUIT.
        SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            if (narrowed) throw std::runtime_error("No display is available");
            Fail("No display is available");
        }
        // A machine whose gamepads cannot be reached is played without them.
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    ~Library() {
        SDL_Quit();
    }
};

std::optional<WindowEvent> Classify(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return WindowEvent::Closed;
        case SDL_APP_WILLENTERBACKGROUND: return WindowEvent::Suspended;
        case SDL_APP_DIDENTERFOREGROUND: return WindowEvent::Resumed;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return WindowEvent::FocusGained;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return WindowEvent::FocusLost;
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) return WindowEvent::CloseRequested;
    }
    return std::nullopt;
}

}  // namespace

struct Window::Native {
    Library library;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    std::optional<SdlInput> input;
};

Window::Window(const std::string& title, Vec2i size, Input& input) : native_(std::make_unique<Native>()) {
    if (FellBackOnBlindDriver()) throw std::runtime_error("No display is available");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    native_->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                           size.y,
                                           SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (native_->window) native_->context.reset(SDL_GL_CreateContext(native_->window.get()));
    if (!native_->context) Fail("OpenGL ES 3.0 is not available");

    SDL_SetWindowMinimumSize(native_->window.get(), SmallestWindow.x, SmallestWindow.y);
    SetVerticalSync(false);
    native_->input.emplace(input);
}

Window::~Window() = default;

const std::vector<WindowEvent>& Window::Poll() {
    Vec2i points;
    SDL_GetWindowSize(native_->window.get(), &points.x, &points.y);
    native_->input->SetWindowSize(points, PixelSize());

    events_.clear();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        native_->input->Translate(event);
        if (const auto kind = Classify(event)) events_.push_back(*kind);
    }
    return events_;
}

void Window::Present() {
    SDL_GL_SwapWindow(native_->window.get());
}

Vec2i Window::PixelSize() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(native_->window.get(), &size.x, &size.y);
    return glm::max(size, Vec2i(1));
}

void Window::Resize(Vec2i size) {
    SDL_SetWindowSize(native_->window.get(), size.x, size.y);
}

void Window::SetVerticalSync(bool on) {
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::SetCursorVisible(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Window::SetCursorHeld(bool locked, bool confined) {
    SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowGrab(native_->window.get(), confined ? SDL_TRUE : SDL_FALSE);
}

void Window::SetScreenSaverAllowed(bool allowed) {
    allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

void Window::SetTextEntry(bool wanted) {
    native_->input->SetTextEntry(wanted);
}

std::string Window::GraphicsDeviceName() const {
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

}  // namespace lumora::engine
