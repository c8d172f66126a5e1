#pragma once

#include <optional>

#include "engine/input/InputEvent.h"
#include "engine/scene/Handle.h"

namespace lumora::engine {

class Control;
class Input;
class Widget;

enum class Direction { Up, Down, Left, Right };

/// The one selected control, and the keys and gamepad buttons that move the selection, confirm it or type into it.
class Navigator {
public:
    /// Null when there is none, or it is hidden.
    Control* Selected() const;
    /// Null deselects.
    void Select(Control* control);

    /// An input field has the keyboard, so letters are no shortcuts.
    bool Typing() const;
    /// The player steers by keys or gamepad rather than by pointer, so the selection should stand out.
    bool Steering() const { return steering_; }

    void Handle(const InputEvent& event, const Input& input);
    /// Moves the selection while a direction is held.
    void Update(const Input& input, float seconds);
    /// A press selects a navigable control, and ends the typing anywhere else.
    void NotePress(Widget* pressed);

private:
    void Move(Direction direction);

    engine::Handle<Control> selected_;
    std::optional<Direction> held_;
    float repeatIn_ = 0;  // seconds
    bool steering_ = false;
};

}  // namespace lumora::engine
