#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/canvas/Navigator.h"
#include "engine/canvas/Painter.h"
#include "engine/canvas/PointerRouter.h"
#include "engine/canvas/Widget.h"

namespace lumora::engine {

class Canvas;
class Input;
class Scene;
struct Screen;

/// A scene's canvases (`scene.System<CanvasSystem>()`): it hands them the input and draws them. It needs no window.
class CanvasSystem {
public:
    explicit CanvasSystem(Scene& scene);
    CanvasSystem(const CanvasSystem&) = delete;
    CanvasSystem& operator=(const CanvasSystem&) = delete;

    /// Pixels, y up.
    Vec2 ScreenSize() const;
    Rect SafeArea() const;

    /// Turns this frame's input into pointer, navigation and typing events. Before the scene's updates.
    void HandleInput(const Input& input, float seconds);
    /// Updates the active widgets and frees the removed ones. After the scene's updates.
    void Update(float seconds);
    /// Everything that shows now. The list is reused by the next call.
    const DrawList& Draw();

    /// The topmost pointer target at a pixel, or null.
    Widget* TopHit(Vec2 pixel) const;
    /// The widget that a press at that pixel would go to, or null.
    Widget* PressTarget(Vec2 pixel) const;

    /// The selection of keyboard and gamepad.
    Navigator& Navigation() { return navigator_; }

private:
    friend class Canvas;
    friend class Widget;

    void Enlist(Canvas& canvas);
    void Dismiss(Canvas& canvas);
    void Discard(std::unique_ptr<Widget> widget) { removed_.push_back(std::move(widget)); }

    static void UpdateTree(Widget& widget, float seconds);
    static Widget* HitTree(Widget& widget, const WidgetFrame& parent, Vec2 pixel);
    void DrawTree(Widget& widget, Painter::Context context);

    const Screen& screen_;
    std::vector<Canvas*> canvases_;  // bottom to top
    std::vector<std::unique_ptr<Widget>> removed_;
    Navigator navigator_;
    PointerRouter pointers_{*this};
    Painter painter_;
};

}  // namespace lumora::engine
