#pragma once

#include "ui/GameUI.h"

namespace lumora {

/// The HUD's top row, from the wallet to the clock, with the crosshair. It also keeps the notice clear of the controls.
class MainHud final : public UiConcern {
public:
    explicit MainHud(GameUI& ui);

    /// The panel of money and level, which `IncomeFeedback` lifts above the screens.
    Image& Wallet() const { return wallet_; }
    Label& Money() const { return money_; }

    void Refresh() override;

private:
    void BuildClock();
    void BuildButtons();
    void PauseOrResume();
    void RefreshClock();
    void RefreshButtons();

    GameUI& ui_;
    Image& crosshair_;
    Image& wallet_;
    Label& money_;
    Label& level_;
    Handle<Label> day_;
    Handle<Label> clock_;
    Handle<Label> trust_;
    Handle<Label> daylight_;
    Handle<ActionButton> event_;
    Handle<ActionButton> pause_;
    Handle<ActionButton> speed_;
};

/// Says that the game is paused, and resumes it when pressed.
class PauseBanner final : public UiConcern {
public:
    explicit PauseBanner(GameUI& ui);

    void Refresh() override;

private:
    GameUI& ui_;
    Button& banner_;
    Label& text_;
};

}  // namespace lumora
