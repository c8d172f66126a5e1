/*
 * Runs a button's action when it is clicked or submitted, and finds buttons by name or visible
 * caption.
 */
#include "engine/canvas/Button.h"

#include "engine/canvas/Label.h"

namespace lumora::engine {

void Button::Click() {
    if (!ActiveInHierarchy() || !interactable || !onClick) return;
    // Runs from a copy, because an action that replaces `onClick` or removes the button would
    // otherwise destroy the function while it runs.
    const auto action = onClick;
    action();
}

Label* Button::Caption() {
    return FindIf<Label>([](const Label&) { return true; });
}

void Button::OnClick(const PointerEvent& event) {
    if (Accepts(event)) Click();
}

Button* FindButton(Widget& root, std::string_view nameOrCaption) {
    const auto reads = [&](const Label& label) { return label.ActiveInHierarchy() && label.Text() == nameOrCaption; };
    return root.FindIf<Button>([&](Button& button) {
        return button.ActiveInHierarchy() && button.interactable &&
               (button.name == nameOrCaption || button.FindIf<Label>(reads));
    });
}

}  // namespace lumora::engine
