#pragma once

#include <string>

#include "ui/GameUI.h"

namespace lumora {

/// The panel that names the target of route guidance, tells how far it is and points the way.
class NavigationHud final : public UiConcern {
public:
    explicit NavigationHud(GameUI& ui);

    void Update(float seconds) override;

private:
    GameController& game_;
    Image& panel_;
    Image& arrow_;
    Label& title_;
    Label& hint_;
    std::string hintText_;  // kept for its memory
};

}  // namespace lumora
