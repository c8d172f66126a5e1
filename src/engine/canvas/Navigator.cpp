/*
 * Keeps one control selected and turns input into calls on it. Handle passes single events on for
 * submitting and typing, while Update polls the held directions and feeds Move, which offers each
 * step to the control before following its links. Both look the control up through Selected(), so
 * a hidden one gets nothing. Changes of selection go through Select(), which pairs OnDeselect with
 * OnSelect.
 */
#include "engine/canvas/Navigator.h"

#include <utility>

#include "engine/canvas/Control.h"
#include "engine/input/Input.h"

namespace lumora::engine {
namespace {

constexpr float RepeatDelay = 0.5f;  // seconds
constexpr float RepeatInterval = 0.1f;
constexpr float StickThreshold = 0.5f;

struct DirectionBinding {
    Direction direction;
    Key arrow;
    Key letter;
    PadButton pad;
    Vec2 stick;
};

constexpr DirectionBinding Bindings[] = {
    {Direction::Up, Key::UpArrow, Key::W, PadButton::Up, {0, 1}},
    {Direction::Down, Key::DownArrow, Key::S, PadButton::Down, {0, -1}},
    {Direction::Left, Key::LeftArrow, Key::A, PadButton::Left, {-1, 0}},
    {Direction::Right, Key::RightArrow, Key::D, PadButton::Right, {1, 0}},
};

bool Confirms(const InputEvent& event) {
    if (const auto* button = std::get_if<PadButtonEvent>(&event)) {
        return button->down && button->button == PadButton::South;
    }
    const auto* key = std::get_if<KeyEvent>(&event);
    return key && key->down && !key->repeat && (key->key == Key::Enter || key->key == Key::KeypadEnter);
}

}  // namespace

Control* Navigator::Selected() const {
    return selected_ && selected_->ActiveInHierarchy() ? selected_.Get() : nullptr;
}

void Navigator::Select(Control* control) {
    if (control == selected_.Get()) return;
    // The member is replaced before OnDeselect runs, so a handler that asks for the selection
    // already gets the new control.
    if (const auto previous = std::exchange(selected_, control)) previous->OnDeselect();
    if (control) control->OnSelect();
}

bool Navigator::Typing() const {
    return Selected() && Selected()->TakesText();
}

void Navigator::NotePress(Widget* pressed) {
    steering_ = false;
    auto* control = dynamic_cast<Control*>(pressed);
    if (control && control->navigable && control->interactable) {
        Select(control);
    } else if (Typing()) {
        // A press elsewhere takes the selection from a text field but leaves any other control
        // selected.
        Select(nullptr);
    }
}

void Navigator::Handle(const InputEvent& event, const Input& input) {
    Control* selected = Selected();
    if (!selected || !selected->interactable) return;

    // Enter is tested first, so its first press submits and does not reach OnKey; its auto-repeats
    // fail Confirms and do.
    if (Confirms(event)) {
        selected->OnSubmit();
    } else if (const auto* typed = std::get_if<TextEvent>(&event)) {
        selected->OnText(typed->text);
    } else if (const auto* key = std::get_if<KeyEvent>(&event); key && key->down) {
        selected->OnKey(key->key, input.ShiftHeld(), input.ControlHeld());
    }
}

void Navigator::Update(const Input& input, float seconds) {
    if (!Selected()) Select(nullptr);

    const bool keys = !Typing();
    for (const DirectionBinding& binding : Bindings) {
        const bool pressed =
            input.Pressed(binding.pad) || (keys && (input.Pressed(binding.arrow) || input.Pressed(binding.letter)));
        const bool held = input.Held(binding.pad) || Dot(input.LeftStick(), binding.stick) > StickThreshold ||
                          (keys && (input.Held(binding.arrow) || input.Held(binding.letter)));
        // A fresh press takes over from the direction already held; one that is merely held starts
        // only when there is none. The first step comes at once, the second after 0.5 seconds and
        // later ones 0.1 apart, at most one per call.
        if (pressed || (held && !held_)) {
            held_ = binding.direction;
            repeatIn_ = RepeatDelay;
            return Move(binding.direction);
        }
        if (!held && held_ == binding.direction) held_.reset();
    }

    if (!held_) return;
    repeatIn_ -= seconds;
    if (repeatIn_ > 0) return;
    repeatIn_ = RepeatInterval;
    Move(*held_);
}

void Navigator::Move(Direction direction) {
    Control* selected = Selected();
    if (!selected) return;
    steering_ = true;
    if (selected->interactable && selected->OnMove(direction)) return;

    const Control::Links& links = selected->links;
    // The array must keep the order of the Direction enumerators, whose values index it.
    const auto next = std::array{links.up, links.down, links.left, links.right}[static_cast<int>(direction)];
    if (next && next->ActiveInHierarchy()) Select(next.Get());
}

}  // namespace lumora::engine
