#pragma once

/// The menus outside play. Each replaces whatever screen is open.
namespace lumora {

class GameUI;

/// The main menu.
void ShowWelcome(GameUI& ui);
void ShowNewGameConfirm(GameUI& ui);
void ShowPauseMenu(GameUI& ui);
/// Where the pages shared by both menus go back to: the pause menu in a started game, else the main menu.
void ShowFrontEndSource(GameUI& ui);

enum class SettingsTab { VisualControls, Audio };

void ShowSettings(GameUI& ui);
void ShowSettingsTab(GameUI& ui, SettingsTab tab);
/// The pocket book: its page on the controls, or that on the work of a day, with which `ShowGuide` opens it.
void ShowGuidePage(GameUI& ui, bool controls);
void ShowGuide(GameUI& ui);
void ShowCredits(GameUI& ui);
void ShowQuit(GameUI& ui);

}  // namespace lumora
