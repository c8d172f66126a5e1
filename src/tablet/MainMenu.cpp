/*
 * Builds the main menu and the page that confirms a new game. Whether a save exists steers both:
 * it decides which choice stands out, which can be used and which is selected first. `ShowWelcome`
 * puts the brand, the choices and the save card on a bare layer, then installs a fit function that
 * scales them to the room there is.
 */
#include "control/GameController.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"
#include "online/OnlinePages.h"
#include "tablet/FrontEnd.h"
#include "tablet/FrontEndMenu.h"
#include "tablet/SavePreview.h"
#include "text/PlayerTextFrontEnd.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::FrontEnd;

// The height the menu is laid out for, and the measure for scaling it. The seventh row ends at 278
// + 6 * 62 + 58 = 708 and the location line at 750, so another row would need more.
constexpr float BodyHeight = 760;

/// A navy shade over the left of the screen, where the menu stands, that clears toward the right.
engine::TexturePtr FrontEndGradient() {
    // One pixel of height is enough, as the shade changes only from left to right.
    constexpr int columns = 128;
    std::array<std::uint8_t, columns> opacity;
    for (int i = 0; i < columns; ++i) {
        // The shade is full at 0.16 of the width, half gone at 0.465 and fully cleared at 0.77.
        const float cleared = SmoothStep(InverseLerp(0.16f, 0.77f, i / (columns - 1.f)));
        opacity[i] = static_cast<std::uint8_t>(RoundToInt(255 * (1 - cleared)));
    }
    // The texture carries opacity alone; the navy comes from the colour that `ShowWelcome` gives
    // the shade.
    auto texture = std::make_shared<engine::Texture>("Menu left shade", columns, 1, engine::TextureFormat::Alpha);
    texture->SetBytes({0, 0, columns, 1}, opacity);
    return texture;
}

void AddBrand(GameUI& ui, Widget& body) {
    ui.Text(body, Copy::MainEyebrow, 15, {3, 24, 510, 28}, Palette::Orange, Bold);
    // Without the logo picture the name moves to the left edge and takes the full width, in a
    // smaller size.
    if (const auto logo = ui.GetScene().System<engine::Resources>().LoadTexture("Branding/RULOLogo")) {
        ShowPicture(Box<Image>(body, "Logo RULO", {3, 60, 154, 154}), logo);
        ui.Text(body, Copy::Logo, 76, {177, 80, 360, 112}, Palette::White, Bold, Align::Left);
    } else {
        ui.Text(body, Copy::Logo, 62, {0, 60, 540, 148}, Palette::White, Bold, Align::Left);
    }
    ui.Text(body, Copy::Tagline, 19, {3, 226, 510, 36}, Palette::White.WithAlpha(0.78f));
}

void AddChoices(GameUI& ui, Widget& body, bool saved) {
    using enum HudActionIcon;
    // With a save, continuing is the primary choice; without one that row is disabled and the new
    // game becomes primary. `FrontEndNavigation` is given positions in this list below, so the
    // first two must stay in this order.
    const MenuChoice choices[] = {
        {Copy::Continue, Resume, [&ui] { ui.Game().Begin(true); },
         saved ? "Teruskan simpanan terakhir" : "Belum ada simpanan", saved, saved},
        {Copy::NewGame, NewGame, ui.Showing(ShowNewGameConfirm), "Bangun dapur dari awal", !saved},
        {"RULO Online", Overview, ui.Showing(ShowMultiplayerHome), "Ranking provinsi dan kunjungan"},
        {Copy::Settings, Settings, ui.Showing(ShowSettings), "Grafik, suara, dan kontrol"},
        {Copy::Guide, Guide, ui.Showing(ShowGuide), "Cara memasak dan mengantar"},
        {Copy::Credits, Credits, ui.Showing(ShowCredits), "Tim dan aset permainan"},
        {Copy::Quit, Quit, ui.Showing(ShowQuit), "Tutup permainan"},
    };
    std::vector<Control*> rows;
    for (const MenuChoice& choice : choices) {
        // The count of rows so far sets the height, as it is read before the new row is added:
        // 278, then 340, then 402.
        rows.push_back(&FrontEndChoice(ui, body, {3, 278 + 62.f * rows.size(), 500, 58}, 25, choice));
    }
    // Without a save the first row is disabled and drops out of the cycle, so the selection starts
    // on the new game.
    FrontEndNavigation(rows, saved ? 0 : 1);
}

Widget& AddSavePreview(GameUI& ui, Widget& layer, bool saved) {
    Image& card =
        Panel(layer, "Ringkasan simpanan", Anchor::BottomRight, {-40, 32}, {390, 102}, {0.055f, 0.095f, 0.16f, 0.86f});
    const auto fill = [&](std::string_view heading, std::string_view line, int size) {
        ui.Text(card, heading, 12, {20, 19, 350, 23}, Palette::Orange, Bold);
        ui.Text(card, line, size, {20, 44, 350, 42}, Palette::White, Bold, Align::Left);
    };
    // Three cases: a preview that can be read gives day and level, a save without one gets only a
    // hint to continue, and no save at all gets the text for a fresh start. A level below 1 is
    // shown as 1.
    if (const auto state = ReadSavePreview(ui.Game().SavePath())) {
        fill(Copy::SavedHeading, Copy::SaveSummary(state->day, std::max(state->ruloLevel, 1)), 24);
    } else if (saved) {
        fill(Copy::SaveAvailableHeading, Copy::ContinueHint, 18);
    } else {
        fill(Copy::FreshHeading, Copy::FreshHint, 18);
    }
    return card;
}

}  // namespace

void ShowWelcome(GameUI& ui) {
    // Asked once and passed on, so that the choices and the save card agree.
    const bool saved = ui.Game().HasSave();
    Widget& layer = OpenFrontEnd(ui, Copy::MainMenuTitle);
    ui.Modals().FullScreenModalShade("Naungan menu", {0.035f, 0.065f, 0.115f, 0.88f}).picture = FrontEndGradient();

    Widget& body = At(layer, "Pilihan menu utama", Anchor::Left, {0, 0}, {540, BodyHeight});
    AddBrand(ui, body);
    AddChoices(ui, body, saved);
    ui.Text(body, Copy::Location, 13, {3, 726, 510, 24}, Palette::White.WithAlpha(0.68f), Bold);
    Widget& card = AddSavePreview(ui, layer, saved);

    // The function is kept for later fitting and holds references to both widgets, so it must not
    // outlive them. The tighter of height and width sets the scale, which never exceeds 1: a room
    // of 1280 by 720 gives 680 / 760, about 0.89, as the width would allow 2.05. The left margin
    // shrinks along with it.
    ui.Modals().SetFit([&body, &card](Vec2 room) {
        const float byHeight = (room.y - 40) / BodyHeight;
        const float scale = Clamp(std::min(byHeight, (room.x - 48) / 600), ModalHost::MinScale, 1);
        body.scale = Vec2(scale);
        body.position = {64 * scale, 0};
        // The card follows the height alone and has its own lower limit, so it can end up at
        // another scale than the menu.
        card.scale = Vec2(Clamp(byHeight, 0.65f, 1));
    });
    ui.Refresh();
}

void ShowNewGameConfirm(GameUI& ui) {
    const bool replaces = ui.Game().HasSave();
    Image& page = replaces ? ui.Modal(Copy::ReplaceGameTitle, Copy::ReplaceSubtitle, 399)
                           : ui.Modal(Copy::FirstGameTitle, Copy::FirstGameSubtitle, 458);
    if (replaces) {
        ui.Text(page, Copy::ReplaceWarning, 21, {35, 139, 865, 100});
        ui.Text(page, Copy::ReplaceTiming, 14, {35, 254, 865, 42}, Palette::Muted);
    } else {
        ui.Text(page, Copy::FirstGamePlan, 23, {35, 140, 865, 88}, Palette::Ink, Bold);
        ui.Text(page, Copy::FirstGameHelp, 18, {35, 248, 865, 99}, Palette::Muted);
    }

    // The buttons stand under texts of different length, and the page heights above allow for
    // that: 399 with a save, 458 without.
    const float y = replaces ? 315 : 369;
    Button& start = ui.Btn(page, replaces ? Copy::StartNewGame : Copy::StartFirstDay, {35, y, 421, 54},
                           [&ui] { ui.Game().Begin(false); });
    Button& back = ui.Btn(page, Copy::Back, {476, y, 425, 54}, ui.Showing(ShowWelcome), Palette::Line);
    ui.SetModalBack(ui.Showing(ShowWelcome));
    // When a save would be replaced the selection starts on the way back, so that a hasty press
    // does not start a new game.
    LinkInCycle({&start, &back}, replaces ? back : start);
    LinkSideways(start, back);
}

}  // namespace lumora
