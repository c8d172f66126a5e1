/*
 * Supplies the shared parts of the main and pause menus. A menu first clears the screen with
 * `OpenFrontEnd`, then builds its rows with `FrontEndChoice`, and last hands the returned buttons
 * to `FrontEndNavigation`, which needs them complete and with their `interactable` flags set.
 */
#include "tablet/FrontEndMenu.h"

#include "control/GameController.h"
#include "tablet/FrontEnd.h"
#include "world/VisualTypography.h"

namespace lumora {
namespace {

constexpr Color DisabledInk = ColorOf("8D9BAF");
constexpr float TextInset = 68;

}  // namespace

Widget& OpenFrontEnd(GameUI& ui, std::string title) {
    ui.Modals().ResetFrame();
    ui.ResetStick();
    return ui.Modals().OpenBare(std::move(title));
}

Button& FrontEndChoice(GameUI& ui, Widget& parent, const Rect& box, int size, const MenuChoice& choice) {
    Button& row = Box<Button>(parent, std::string(choice.label), box);
    Bg(row, choice.primary ? Palette::Orange : Palette::ControlFace);
    VisualTypography::ButtonDepth(row);
    Toolkit::StyleButtonStates(row);
    row.interactable = choice.enabled;

    // Disabled outranks primary, so a row that is both gets the grey ink.
    const auto ink = [&](Color onPrimary, Color onDark) {
        return !choice.enabled ? DisabledInk : choice.primary ? onPrimary : onDark;
    };
    // Keeps 46 units free on the right for the chevron: a row 500 wide leaves 500 - 68 - 46 = 386
    // for text.
    const float width = box.width - TextInset - 46;
    const Rect labelBox =
        choice.subtitle.empty() ? Rect{TextInset, 0, width, box.height} : Rect{TextInset, 4, width, 32};
    ui.Text(row, choice.label, size, labelBox, ink(Palette::Ink, Palette::White), Bold, Align::Left).wraps = false;
    if (!choice.subtitle.empty()) {
        const Color color = ink(Palette::Ink.WithAlpha(0.78f), Palette::OwnerDim);
        ui.Text(row, choice.subtitle, 13, {TextInset, 32, width, 21}, color, Regular, Align::Left);
    }
    ui.MenuRowGlyph(row, choice.glyph, {19, (box.height - 30) / 2}, 30, ink(Palette::Ink, Palette::Orange));
    ui.MenuRowGlyph(row, HudActionIcon::Chevron, {box.width - 33, (box.height - 18) / 2}, 18,
                    ink(Palette::Ink, Palette::ControlEdge));
    return ui.OnClick(row, choice.action, choice.label);
}

void FrontEndNavigation(std::vector<Control*> buttons, std::size_t selected) {
    // Looked up before the disabled buttons are erased, since erasing shifts the positions. `at`
    // throws on an index outside the list.
    Control& first = *buttons.at(selected);
    std::erase_if(buttons, [](const Control* button) { return !button->interactable; });
    LinkInCycle(buttons, first);
}

void ShowFrontEndSource(GameUI& ui) {
    ui.Game().Started() ? ShowPauseMenu(ui) : ShowWelcome(ui);
}

}  // namespace lumora
