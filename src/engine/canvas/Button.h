#pragma once

#include <functional>
#include <string_view>

#include "engine/canvas/Control.h"

namespace lumora::engine {

class Label;

class Button : public Control {
public:
    /// It may remove the button, or replace itself.
    std::function<void()> onClick;

    /// Does nothing unless the button is active and interactable.
    virtual void Click();
    /// The first label below the button, or null.
    Label* Caption();

    void OnClick(const PointerEvent& event) override;
    void OnSubmit() override { Click(); }
};

/// The first active, interactable button under `root` that has that name or an active label reading so; else null.
Button* FindButton(Widget& root, std::string_view nameOrCaption);

}  // namespace lumora::engine
