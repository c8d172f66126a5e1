#pragma once

#include <array>

#include "ui/GameUI.h"
#include "ui/TouchControls.h"

namespace lumora {

/// The on-screen stick, which walks and steers, and the jump button. The knob also shows keyboard and gamepad.
class MovementControls final : public UiConcern {
public:
    explicit MovementControls(GameUI& ui);

    Widget& Group() const { return group_; }
    TouchStick& Stick() const { return stick_; }

    void Refresh() override;
    void Update(float) override { Refresh(); }

private:
    struct DirectionKey {
        Handle<Image> disc;
        Handle<Label> label;
    };

    Vec2 OutsideInput() const;
    void ShowDeflection();

    GameUI& ui_;
    Widget& group_;
    TouchStick& stick_;
    std::array<DirectionKey, 4> keys_;
    Handle<Image> knob_;
    ActionButton& jump_;
};

}  // namespace lumora
