#pragma once

#include "ui/GameUI.h"
#include "ui/TouchControls.h"

namespace lumora {

/// The on-screen controls of the van: camera stick, brakes, tools, and the speed with the gear. While they are hidden
/// or dimmed, every input reads as released.
class DrivingControls final : public UiConcern {
public:
    explicit DrivingControls(GameUI& ui);

    Vec2 LookValue() const { return lookStick_->Value(); }
    bool BrakeHeld() const { return brake_->Held(); }
    bool HandbrakeHeld() const { return handbrake_->Held(); }
    void ResetDrivingInput();

    void Refresh() override;
    void Update(float) override { Refresh(); }

private:
    void BuildButtons();
    void BuildReadOut();
    void ShowBrakes(bool live);

    GameUI& ui_;
    Widget& group_;
    Handle<TouchStick> lookStick_;
    Handle<TouchHoldButton> brake_;
    Handle<TouchHoldButton> handbrake_;
    Handle<ActionButton> recenter_;
    Handle<ActionButton> horn_;
    Handle<ActionButton> unstuck_;
    Handle<Label> speed_;
    Handle<Label> gear_;
};

}  // namespace lumora
