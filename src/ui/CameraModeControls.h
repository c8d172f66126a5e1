#pragma once

#include "ui/GameUI.h"

namespace lumora {

/// The button that switches between the owner's view and the map overview, and the overview's zoom bar. Both show
/// whether or not the on-screen controls are on.
class CameraModeControls final : public UiConcern {
public:
    explicit CameraModeControls(GameUI& ui);

    void Refresh() override;
    void Update(float) override { Refresh(); }

private:
    void BuildZoomBar();
    void SwitchMode();

    GameUI& ui_;
    Widget& zoomBar_;
    ActionButton& button_;
};

}  // namespace lumora
