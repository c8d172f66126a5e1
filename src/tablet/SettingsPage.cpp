/*
 * Builds the settings page: two tabs, the controls of the chosen tab, and a footer that tells
 * whether changes were stored. The controls hold no state of their own. A press passes the new
 * value to the game or the UI and then builds the page again, which reads the values afresh.
 * Meanwhile each part appends its controls to one list, which is linked for keyboard and gamepad
 * at the end.
 */
#include "audio/AudioSettingsPage.h"
#include "control/GameController.h"
#include "engine/app/Application.h"
#include "tablet/FrontEnd.h"
#include "text/PlayerTextFrontEnd.h"
#include "ui/GameUI.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::FrontEnd;

Color FaceOf(bool chosen) {
    return chosen ? Palette::Orange : Palette::UtilityShell;
}

Widget& SettingsCard(GameUI& ui, Widget& page, Vec2 corner, HudActionIcon icon, const char* title,
                     const char* description) {
    Image& card = UtilityCard(page, title, {corner.x, corner.y, 421, 146});
    ui.UtilityGlyph(card, icon, {16, 12}, 28);
    ui.Text(card, title, 22, {56, 10, 349, 32}, Palette::White, Bold, Align::Left);
    ui.Text(card, description, 16, {16, 46, 389, 34}, Palette::UtilityMuted, Regular, Align::Left).lineSpacing = 0.9f;
    return card;
}

/// A switch that hands its opposite state to `set` and shows the page again.
Button& SettingsToggle(GameUI& ui, Widget& card, bool enabled, std::function<void(bool)> set) {
    // `enabled` is the state at the time of building, so a button can only ever set one value. The
    // page must be shown again after each press, and after `set`, or the switch would keep its old
    // look and a second press would repeat the first. `ShowSettings` opens the visual tab, so this
    // switch suits only that tab.
    const auto flip = [&ui, enabled, set = std::move(set)] {
        set(!enabled);
        ShowSettings(ui);
    };
    Button& button = ui.Btn(card, enabled ? Copy::Enabled : Copy::Disabled, {14, 84, 393, 52}, flip, FaceOf(enabled));
    button.Caption()->Place({18, 4, 297, 44});
    button.Caption()->align = Align::Left;

    Image& track = Passive(Panel(button, {329, 14, 48, 24}, enabled ? Palette::Ink : Palette::UtilityEdge));
    // The knob sits 11 to either side of the middle. With a radius of 9 in a track 48 wide, it
    // stays 24 - 11 - 9 = 4 from the end.
    ControlImage(track, "Status kontrol", {enabled ? 11 : -11, 0}, 18, enabled ? Palette::Orange : Palette::White);
    return button;
}

Button& FrameRateButton(GameUI& ui, Widget& card, int rate, const Rect& box) {
    // Whole numbers such as 30 and 60 are exact as floats, so a plain comparison is enough. With
    // any other stored rate, neither button is marked.
    const bool chosen = ui.Game().StoredFrameRate() == static_cast<float>(rate);
    const auto choose = [&ui, rate] {
        ui.Game().SetTargetFrameRate(rate);
        ShowSettings(ui);
    };
    return ui.Btn(card, Copy::FrameRate(rate, chosen), box, choose, FaceOf(chosen));
}

void AddControlsHint(GameUI& ui, Widget& page) {
    Image& card = UtilityCard(page, "Petunjuk pengaturan", {35, 518, 866, 60});
    ui.UtilityGlyph(card, HudActionIcon::Guide, {16, 16}, 28);
    ui.Text(card, "PANDUAN KONTROL", 14, {58, 7, 788, 23}, Palette::White, Bold, Align::Left);
    const char* hint = ui.Touch() ? "Rincian analog dan tombol aksi tersedia di Panduan pada menu permainan."
                                  : "Rincian keyboard dan gamepad tersedia di Panduan pada menu permainan.";
    ui.Text(card, hint, 15, {58, 31, 788, 23}, Palette::UtilityMuted);
}

// Appends to `navigation` in reading order, left to right and then down, because the caller links
// the controls in the order of the list. The hint card holds no control and so adds nothing.
void BuildVisualSettings(GameUI& ui, Widget& page, std::vector<Control*>& navigation) {
    using enum HudActionIcon;
    // The switches capture this reference, which stands for the controller itself, so they remain
    // valid after this function returns.
    GameController& game = ui.Game();

    Widget& rates =
        SettingsCard(ui, page, {35, 198}, Speed1, Copy::Smoothness, "30 FPS hemat daya. 60 FPS lebih halus.");
    Button& slow = FrameRateButton(ui, rates, 30, {14, 84, 189, 52});
    Button& fast = FrameRateButton(ui, rates, 60, {217, 84, 190, 52});
    LinkSideways(slow, fast);

    Widget& shadows =
        SettingsCard(ui, page, {480, 198}, FirstPerson, Copy::Shadows, "Bayangan benda. Matikan agar lebih ringan.");
    Widget& occlusion = SettingsCard(ui, page, {35, 356}, FirstPerson, Copy::AmbientOcclusion,
                                     "Memperjelas sudut dan pertemuan benda.");
    Widget& controls =
        SettingsCard(ui, page, {480, 356}, Tablet, Copy::ScreenControls, "Tampilkan analog dan tombol aksi di layar.");
    AddControlsHint(ui, page);

    navigation.push_back(&slow);
    navigation.push_back(&fast);
    navigation.push_back(
        &SettingsToggle(ui, shadows, game.ShadowsEnabled(), [&game](bool on) { game.SetShadows(on); }));
    navigation.push_back(&SettingsToggle(ui, occlusion, game.AmbientOcclusionEnabled(),
                                         [&game](bool on) { game.SetAmbientOcclusion(on); }));
    navigation.push_back(
        &SettingsToggle(ui, controls, ui.ScreenControlsEnabled(), [&ui](bool on) { ui.SetScreenControls(on); }));
}

}  // namespace

// Always the visual tab, which makes it fit both as that tab's action and as the redraw after a
// change there.
void ShowSettings(GameUI& ui) {
    ShowSettingsTab(ui, SettingsTab::VisualControls);
}

void ShowSettingsTab(GameUI& ui, SettingsTab tab) {
    const bool audio = tab == SettingsTab::Audio;
    // A change that the disk refused is not stored, and the page says so below; it must not promise the opposite.
    const bool unsaved = ui.Game().App().GetPreferences().Unsaved();
    Image& page = ui.UtilityPage(
        Copy::SettingsTitle,
        unsaved ? "Sesuaikan kenyamanan bermain." : "Sesuaikan kenyamanan bermain. Perubahan langsung tersimpan.", 680,
        HudActionIcon::Settings);
    Button& visualTab = ui.UtilityButton(page, Copy::VisualControlsTab, HudActionIcon::Settings, {35, 132, 421, 52},
                                         ui.Showing(ShowSettings), !audio);
    const auto showAudio = [&ui] { ShowSettingsTab(ui, SettingsTab::Audio); };
    Button& audioTab =
        ui.UtilityButton(page, Copy::AudioTab, HudActionIcon::Horn, {480, 132, 421, 52}, showAudio, audio);

    std::vector<Control*> navigation{&visualTab, &audioTab};
    // Both builders only append, so the two tabs stay at the head of the list.
    audio ? BuildAudioSettings(ui, page, navigation) : BuildVisualSettings(ui, page, navigation);

    // One action for the button and the back key, so both leave to the same screen.
    const Action back = ui.Showing(ShowFrontEndSource);
    navigation.push_back(&ui.UtilityButton(page, Copy::Back, HudActionIcon::Back, {35, 603, 246, 54}, back));
    // `unsaved` was read at the start of this build. As the switches and rate buttons build the
    // page anew, the line also covers the press just made.
    if (unsaved) {
        ui.Text(page, Copy::SettingsNotSaved, 15, {307, 616, 584, 28}, Palette::Orange, Bold, Align::Left);
    } else {
        ui.Text(page, Copy::SettingsSaved, 15, {307, 616, 584, 28}, Palette::UtilityMuted, Regular, Align::Left);
    }
    ui.SetModalBack(back);
    // Linking has to wait until the back button is in the list, or it could not be reached through
    // the cycle.
    LinkInCycle(navigation, audio ? audioTab : visualTab);
    LinkSideways(visualTab, audioTab);
}

}  // namespace lumora
