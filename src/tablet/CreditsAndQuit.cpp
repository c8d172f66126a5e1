/*
 * Builds the credits page and the quit dialog as modals over the front end. Both share a back
 * button that leads to the page they were opened from, and the quit dialog's confirm button runs
 * SaveAndQuit, which saves a started game before the application ends.
 */
#include "control/GameController.h"
#include "engine/app/Application.h"
#include "tablet/FrontEnd.h"
#include "text/PlayerTextFrontEnd.h"
#include "ui/GameUI.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::FrontEnd;

// Gives the modal's own back action and the visible button the same target, so both ways out
// agree.
Button& BackButton(GameUI& ui, Widget& page, const Rect& box) {
    ui.SetModalBack(ui.Showing(ShowFrontEndSource));
    return ui.Btn(page, Copy::Back, box, ui.Showing(ShowFrontEndSource), Palette::Line);
}

void SaveAndQuit(GameUI& ui) {
    GameController& game = ui.Game();
    if (game.Started()) {
        game.Save();
        // A failed save keeps the application running, so the player does not lose progress by
        // quitting.
        if (game.SaveError()) return ui.Toast(Copy::SaveFailed);
    }
    game.App().Quit();
}

}  // namespace

void ShowCredits(GameUI& ui) {
    Image& page = ui.Modal(Copy::CreditsTitle, Copy::CreditsSubtitle, 716);
    ui.Text(page, Copy::MadeWith, 24, {35, 137, 865, 39}, Palette::Ink, Bold);
    ui.Text(page, Copy::AssetCredits, 18, {35, 198, 865, 198}).lineSpacing = 1.3f;
    ui.Text(page, Copy::LicenseCredits, 15, {35, 418, 865, 87}, Palette::Muted).lineSpacing = 1.3f;
    Image& notice = Panel(page, {35, 522, 866, 101}, ColorOf("E9ECDF"));
    ui.Text(notice, Copy::FictionNotice, 16, {18, 10, 830, 80}, Palette::Ink, Regular, Align::Left);

    Button& back = BackButton(ui, page, {35, 645, 246, 48});
    LinkInCycle({&back}, back);
}

void ShowQuit(GameUI& ui) {
    const bool playing = ui.Game().Started();
    Image& page = ui.Modal(Copy::QuitTitle, playing ? Copy::QuitPlayingSubtitle : Copy::QuitMenuSubtitle, 362);
    ui.Text(page, playing ? Copy::QuitPlayingMessage : Copy::QuitMenuMessage, 23, {35, 142, 865, 88}, Palette::Ink,
            Bold);

    // One action serves both labels, since SaveAndQuit skips the save when no game has started.
    Button& confirm =
        ui.Btn(page, playing ? Copy::SaveAndQuit : Copy::Quit, {35, 270, 420, 57}, ui.Showing(SaveAndQuit));
    Button& back = BackButton(ui, page, {474, 270, 427, 57});
    LinkInCycle({&confirm, &back}, back);
    LinkSideways(confirm, back);
}

}  // namespace lumora
