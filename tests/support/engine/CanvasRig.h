#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"

namespace lumora::test {

/// A canvas of 1280 x 720 units, a unit to a pixel, driven by real input events. Needs no window.
struct CanvasRig {
    engine::Scene scene;
    engine::Input input;
    engine::CanvasSystem& system = scene.System<engine::CanvasSystem>();
    engine::Canvas canvas{system, "Canvas", 0};

    void Frame(float seconds = 1 / 60.f) {
        input.BeginFrame();
        system.HandleInput(input, seconds);
        system.Update(seconds);
        system.Draw();
    }
    void Send(engine::InputEvent event) {
        input.Post(std::move(event));
        Frame();
    }
    void Touch(int finger, engine::TouchPhase phase, Vec2 pixel) { Send(engine::TouchEvent{finger, phase, pixel}); }
    void Click(Vec2 pixel, engine::MouseButton button = engine::MouseButton::Left) {
        Send(engine::MouseButtonEvent{button, true, pixel});
        Send(engine::MouseButtonEvent{button, false, pixel});
    }
    void Press(engine::Key key) {
        Send(engine::KeyEvent{key, true});
        Send(engine::KeyEvent{key, false});
    }

    /// `box` is measured from the parent's top left corner.
    template <class T>
    T& Add(engine::Widget& parent, const Rect& box) {
        T& widget = parent.Add<T>("Widget");
        widget.Place(box);
        return widget;
    }
};

}  // namespace lumora::test
