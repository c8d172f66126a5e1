#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/Widget.h"
#include "engine/input/InputEvent.h"

namespace lumora::engine {

/// Turns mouse and touch input into widget events. Every finger and mouse button is captured by what it pressed.
class PointerRouter {
public:
    /// Pixels that a press moves before a widget further up may take it for a drag.
    static constexpr float DragThreshold = 10;

    explicit PointerRouter(CanvasSystem& system) : system_(system) {}

    void Handle(const InputEvent& event);
    /// Widgets also come and go under a pointer that rests.
    void RefreshHover();

private:
    /// The mouse, or a finger on the screen.
    struct Hover {
        int id;
        Vec2 position;
        engine::Handle<Widget> over;
    };

    struct Press {
        PointerEvent event;
        Vec2 start;
        engine::Handle<Widget> pressed;
        std::string pressedPath;  // finds the same control again when its screen was rebuilt under the press
        engine::Handle<Widget> dragged;
        bool dragging = false;
    };

    void HandleTouch(const TouchEvent& touch);
    void Move(int id, Vec2 position);
    void Down(const PointerEvent& event);
    void Drag(Press& press, Vec2 position);
    void Up(const PointerEvent& event);
    void Cancel(int id);
    void Leave(int id);
    void Wheel(float notches);
    void SetHover(Hover& hover, Widget* widget);
    std::optional<Press> TakePress(int id, MouseButton button);

    CanvasSystem& system_;
    std::vector<Hover> hovers_;
    std::vector<Press> presses_;
};

}  // namespace lumora::engine
