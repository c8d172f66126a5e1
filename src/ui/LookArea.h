#pragma once

#include "ui/GameUI.h"
#include "ui/TouchControls.h"

namespace lumora {

/// The swipe area behind the HUD, through which the owner on foot looks around and picks up parcels.
class LookArea final : public UiConcern {
public:
    explicit LookArea(GameUI& ui);

    TouchLook& Pad() const { return pad_; }

    void Refresh() override;
    void Update(float) override { Refresh(); }

private:
    GameController& game_;
    TouchLook& pad_;
};

}  // namespace lumora
