#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Math.h"

namespace lumora::engine {

class Input;

/// `Closed` is the system's quit (SIGINT, SIGTERM, the phone ending the application); `CloseRequested` the player's
/// click on the window's close button.
enum class WindowEvent { Closed, CloseRequested, FocusGained, FocusLost, Suspended, Resumed };

/// The one window, resizable, with its OpenGL ES 3.0 context current. On a phone it stays in landscape.
class Window {
public:
    /// Throws `std::runtime_error`, with one line for the player, when there is no display or no such context.
    Window(const std::string& title, Vec2i size, Input& input);
    ~Window();

    /// Posts what the devices did to the `Input` and returns what happened to the window. SIGINT and SIGTERM close it.
    const std::vector<WindowEvent>& Poll();
    void Present();

    Vec2i PixelSize() const;
    void Resize(Vec2i size);
    void SetVerticalSync(bool on);
    void SetCursorVisible(bool visible);
    /// `locked` holds the pointer still in the middle of the window, while the mouse still moves; `confined` keeps
    /// it inside the window.
    void SetCursorHeld(bool locked, bool confined);
    void SetScreenSaverAllowed(bool allowed);
    /// While on, typed characters arrive and a phone shows its keyboard.
    void SetTextEntry(bool wanted);

    std::string GraphicsDeviceName() const;

private:
    struct Native;
    std::unique_ptr<Native> native_;
    std::vector<WindowEvent> events_;
};

}  // namespace lumora::engine
