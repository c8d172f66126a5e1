/*
 * Shows the on-screen stick with a lit key for each direction, and a jump button beside the HUD's
 * other controls. Every frame it works out whether the controls are visible and whether they
 * respond, hands the push from keyboard and gamepad to the stick for display, and then colours
 * keys and knob by what the stick displays.
 */
#include "ui/MovementControls.h"

#include <fmt/format.h>

#include "control/GameController.h"
#include "control/OwnerOnFoot.h"
#include "engine/input/Input.h"
#include "text/PlayerTextControls.h"

namespace lumora {
namespace {

// Up, left, down, right, with y up. The labels and `keys_` are matched to these by index, so all
// three must keep one order.
constexpr Vec2 KeyDirections[] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
constexpr float KeyDistance = 81;
constexpr float KeyLitFrom = 0.15f;
constexpr float ThrottleFrom = 0.1f;
constexpr Color UnlitKeyColor{0.85f, 0.91f, 1, 0.2f};
constexpr Color PushedKnobColor = ColorOf("BFD8F5");

}  // namespace

// The stick is a child of the group, so `group_` has to stay declared before `stick_`.
MovementControls::MovementControls(GameUI& ui)
    : ui_(ui),
      group_(At(ui.Hud(), "Kontrol gerak", Anchor::BottomLeft, {20, 24}, {216, 258})),
      stick_(StickBase(group_, "Analog bundar")),
      jump_(ui.IconActionButton(ui.Hud(), "Lompat [Spasi]", HudActionIcon::Jump, {0, 0}, 92,
                                [&ui] { ui.Game().Walking().TryJump(); })) {
    const auto labels = PlayerText::HudCopy::DirectionLabels(ui.Mobile());
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        Image& disc = ControlImage(stick_, fmt::format("Tombol {}", labels[i]), KeyDirections[i] * KeyDistance, 32,
                                   UnlitKeyColor);
        keys_[i] = {disc, ui.Text(disc, labels[i], 16, {0, 0, 32, 32}, Palette::White, Bold, Align::Center)};
    }
    // Shadow and knob are added after the keys, and the shadow before the knob, so that each lies
    // over what it should cover.
    ControlImage(stick_, "Bayangan pegangan", {0, -4}, 86, Colors::Black.WithAlpha(0.22f));
    knob_ = StickKnob(stick_, "Pegangan analog");

    Label& caption = ui.Text(group_, PlayerText::HudCopy::MoveCaption(ui.Mobile()), 14, {0, 230, 216, 26},
                             Palette::Paper, Bold, Align::Center);
    caption.name = ui.Mobile() ? "GERAK" : "KONTROL LAYAR";
    Hidden(caption);

    Hidden(jump_).Pin(Anchor::BottomRight, {-264, 58});
}

void MovementControls::Refresh() {
    GameController& game = ui_.Game();
    // Shown and live differ: when the game is started but not playing, the stick stays visible and
    // takes no input.
    const bool shown = ui_.ScreenControlsEnabled() && game.Started() && !game.Overview() && !ui_.ModalOpen();
    const bool live = shown && game.Playing();
    group_.SetActive(shown);
    SetLive(group_, live);
    stick_.SetInputEnabled(live);

    jump_.SetActive(live && !game.InVehicle());
    // `CanJump` is asked only while the button is active, thus never in the van.
    jump_.interactable = jump_.ActiveSelf() && game.Walking().CanJump();

    // Has to precede `ShowDeflection`, which reads the stick's display value.
    stick_.SetVisualInput(OutsideInput());
    ShowDeflection();
}

Vec2 MovementControls::OutsideInput() const {
    const engine::Input& input = ui_.Game().Controls();
    Vec2 push = input.DirectionKeys() + input.LeftStick();
    // The trigger counts as a forward push in the van. The larger value wins, they are not added:
    // 0.3 on the stick and 0.8 on the trigger show as 0.8.
    if (ui_.Game().InVehicle() && input.RightTrigger() > ThrottleFrom) push.y = std::max(push.y, input.RightTrigger());
    return push;
}

void MovementControls::ShowDeflection() {
    const Vec2 push = stick_.DisplayValue();
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        // A slanted push lights two keys: (0.7, 0.7) gives 0.7 for both up and right. Opposite
        // keys never light together, as their products differ only in sign.
        const bool lit = Dot(push, KeyDirections[i]) > KeyLitFrom;
        keys_[i].disc->color = lit ? Palette::Orange : UnlitKeyColor;
        keys_[i].label->color = lit ? Palette::Ink : Palette::White;
    }
    // Compares squares, so the knob changes colour beyond a push of 0.1.
    knob_->color = LengthSquared(push) > 0.01f ? PushedKnobColor : RestingKnobColor;
}

}  // namespace lumora
