/*
 * Builds the pause menu over a shaded scene: a heading with the day and mode, then a column of
 * choices. Its first choice also serves the back key. Which choices work depends on the state of
 * the day when the menu opens.
 */
#include "control/GameController.h"
#include "tablet/FrontEndMenu.h"
#include "tablet/OwnerPages.h"
#include "text/PlayerTextDaily.h"
#include "text/PlayerTextFrontEnd.h"
#include "ui/NoticeStrip.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::FrontEnd;

constexpr Vec2 BodySize{480, 636};
constexpr float Margin = 24;
constexpr Color Faint = Palette::White.WithAlpha(0.64f);

// The overview is tested first, so it is named even when the player is also in a vehicle.
const char* ModeName(const GameController& game) {
    if (game.Overview()) return Copy::DistrictMode;
    return game.InVehicle() ? Copy::DrivingMode : Copy::WalkingMode;
}

/// The way out of the menu, by its first row or by the back key.
MenuChoice Onward(GameUI& ui) {
    // A closed day cannot be resumed, so both the first row and the back key lead to its report.
    if (ui.State().dayClosed) return {Copy::SeeReport, HudActionIcon::Report, ui.Showing(ShowReport), {}, true};
    return {Copy::Resume, HudActionIcon::Resume, [&ui] { ui.Game().ResumeGameplay(); }, {}, true};
}

void AddChoices(GameUI& ui, Widget& body) {
    using enum HudActionIcon;
    const bool dayRuns = !ui.State().dayClosed && !ui.Sim().OperationalClosure();
    const MenuChoice others[] = {
        {.label = PlayerText::ReportCopy::Skip,
         .glyph = Skip,
         .action = ui.Showing(ConfirmSkipDay),
         .enabled = dayRuns},
        {Copy::Settings, Settings, ui.Showing(ShowSettings)},
        {Copy::Guide, Guide, ui.Showing(ShowGuide)},
        {Copy::SaveAndMenu, SaveMenu, [&ui] { ui.Game().ReturnToMenu(); }},
        {Copy::Quit, Quit, ui.Showing(ShowQuit)},
    };

    const MenuChoice onward = Onward(ui);
    // The count of rows already made gives the next one's place: the first of the others lies at
    // 171 + 70 = 241, the fifth at 521. It ends at 579, above the hint at 597, so a sixth would
    // cover the hint.
    std::vector<Control*> rows{&FrontEndChoice(ui, body, {32, 165, 416, 64}, 24, onward)};
    for (const MenuChoice& choice : others) {
        rows.push_back(&FrontEndChoice(ui, body, {34, 171 + 70.f * rows.size(), 412, 58}, 22, choice));
    }
    ui.SetModalBack(onward.action);
    FrontEndNavigation(rows, 0);
}

}  // namespace

void ShowPauseMenu(GameUI& ui) {
    Widget& layer = OpenFrontEnd(ui, Copy::PauseTitle);
    ui.Modals().FullScreenModalShade("Naungan jeda", {0.02f, 0.035f, 0.06f, 0.62f});

    Image& body = Panel(layer, "Menu jeda", Anchor::Center, {0, 0}, BodySize, {0.055f, 0.095f, 0.16f, 0.97f});
    ui.Text(body, Copy::Logo, 13, {32, 34, 416, 25}, Palette::Orange, Bold);
    ui.Text(body, Copy::PausedHeading, 29, {32, 63, 416, 45}, Palette::White, Bold, Align::Left);
    ui.Text(body, Copy::PauseSummary(ui.State().day, ModeName(ui.Game())), 15, {33, 116, 414, 30}, Faint);
    AddChoices(ui, body);
    ui.Text(body, Copy::PauseHint, 13, {33, 597, 416, 30}, Faint);

    // A notice shows at the top over this menu, so on a short screen the menu keeps below it.
    ui.Modals().SetFit([&body](Vec2 room) {
        // Shrinks the menu to the room left under the notice band, less a margin, but never
        // enlarges it. `top` is the gap above the centred menu; if that is smaller than the band,
        // the menu moves down by the difference, for example 20 for a gap of 40 and a band of 60.
        const Vec2 ratios = (room - Vec2(2 * Margin, NoticeStrip::MenuBand + Margin)) / BodySize;
        const float scale = Clamp(std::min(ratios.x, ratios.y), ModalHost::MinScale, 1);
        const float top = (room.y - BodySize.y * scale) / 2;
        body.scale = Vec2(scale);
        body.position = {0, -std::max(0.f, NoticeStrip::MenuBand - top)};
    });
    ui.Refresh();
}

}  // namespace lumora
