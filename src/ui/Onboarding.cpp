/*
 * Runs the visible side of the first delivery's guide: a panel in the HUD for the current step,
 * and dialogs for help, skipping and completion. The panel reads its stage from the simulation and
 * the guide at each refresh, writes the standard texts, and then replaces some of them according
 * to what the owner holds and where the van is. The dialogs share one way of opening and one row
 * of two choices, whose actions close the dialog, lead to another or change the guide's state.
 */
#include "ui/Onboarding.h"

#include <fmt/format.h>

#include "control/GameController.h"
#include "control/OnboardingGuide.h"
#include "tablet/PageWidgets.h"
#include "text/PlayerTextOnboarding.h"
#include "ui/Distribution.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::OnboardingCopy;

constexpr Vec2 PanelSize{380, 328};
constexpr Color PanelColor{0.047f, 0.09f, 0.16f, 0.97f};
// The panel's 380 less 16 on either side. The two buttons of 168 with 12 between them fill the
// same width.
constexpr float TextWidth = 348;
constexpr float SmallestScale = 0.65f;
constexpr float GapBelow = 12;

// The label is only pointed to, so its text must last until the buttons are made.
struct Choice {
    const char* label;
    Action action;
};

bool GuideRunning(const GameController& game) {
    return game.Started() && game.Sim().OnboardingActive();
}

/// Clear of the tablet's frame, and of any notice that would stand in for its subtitle.
Image& OpenDialog(GameUI& ui, const char* title, const char* subtitle, float height) {
    ui.Notices().Clear();
    // Must come before the dialog is opened, since a panel opened while the tablet is open gets
    // its frame.
    ui.Modals().ResetFrame();
    return ui.Modal(title, subtitle, height);
}

/// The first choice is also the way back.
void OfferChoices(GameUI& ui, Widget& page, float top, const Choice& first, const Choice& second) {
    ui.Btn(page, first.label, {35, top, 420, 60}, first.action);
    ui.Btn(page, second.label, {480, top, 420, 60}, second.action, Palette::Line);
    ui.SetModalBack(first.action);
    ui.Refresh();
}

}  // namespace

OnboardingPanel::OnboardingPanel(GameUI& ui)
    : ui_(ui),
      panel_(Hidden(Panel(ui.Hud(), "Panduan pengiriman pertama", Anchor::TopLeft, {HudMargin, -ColumnTop}, PanelSize,
                          PanelColor))),
      step_(LiveText(ui, panel_, "Langkah", 16, {16, 14, TextWidth, 23}, Palette::Orange)),
      title_(LiveText(ui, panel_, "Judul langkah", 24, {16, 40, TextWidth, 34})),
      progress_(panel_, "Kemajuan panduan", "Langkah selesai", {16, 75, TextWidth, 3}, Palette::Orange),
      instruction_(LiveText(ui, panel_, "Petunjuk langkah", 20, {16, 86, TextWidth, 88}, Palette::White, Regular)),
      controls_(
          LiveText(ui, panel_, "Kontrol langkah", 17, {16, 178, TextWidth, 50}, Palette::SimulatorMuted, Regular)),
      directions_(ui.SimulatorButton(
          panel_, Copy::Directions, {16, 276, 168, 40}, [&ui] { ui.Game().Guide().NavigateOnboardingTarget(); },
          Palette::ButtonBlue, 16)) {
    ui.Text(panel_, Copy::ClockHeld, 15, {16, 230, TextWidth, 40}, Palette::Safe);
    ui.SimulatorButton(panel_, Copy::Skip, {196, 276, 168, 40}, ui.Showing(ShowOnboardingSkipConfirm),
                       Palette::ControlFace, 16);
}

// Stricter than `GuideRunning`, which is enough for the dialogs: the panel also hides while the
// owner is not in control.
bool OnboardingPanel::Wanted(const GameController& game) {
    return GuideRunning(game) && game.InControl();
}

void OnboardingPanel::Refresh() {
    panel_.SetActive(Wanted(ui_.Game()));
    if (!panel_.ActiveSelf()) return;

    const Simulation& sim = ui_.Sim();
    // The number and the bar follow the simulation's stage, while the texts below follow the stage
    // that the guide reports, so the two are fetched separately.
    step_.SetText(Copy::Step(sim.CurrentOnboardingStage()));
    progress_.Show(static_cast<float>(sim.CurrentOnboardingStage()) / Simulation::OnboardingStepCount);

    const OnboardingStage stage = ui_.Game().Guide().OnboardingGuidanceStage();
    title_.SetText(Copy::Title(sim, stage));
    instruction_.SetText(Copy::Instruction(sim, stage));
    controls_.SetText(Copy::ControlHint(sim, ui_.Touch(), stage));
    // Has to follow the standard texts, as it overwrites some of them.
    MindTheHands(stage);
    // Only the caption changes in the first stage; the button's action stays the same.
    directions_.Caption()->SetText(stage == OnboardingStage::MoveLook ? Copy::Help : Copy::Directions);

    const float reserve = GapBelow + (ui_.ScreenControlsEnabled() ? StickReserve : ParcelHintReserve);
    // Fits the panel between the column's top and the room kept below it. With 246 units left, 246
    // / 328 gives a scale of 0.75. Below about 213 units the scale stops at 0.65, and it never
    // exceeds 1.
    panel_.scale = Vec2(Clamp((ui_.Root().Extent().y - ColumnTop - reserve) / PanelSize.y, SmallestScale, 1));
}

/// The rules know nothing of the parcel in hand, nor of where the van stands.
void OnboardingPanel::MindTheHands(OnboardingStage stage) {
    const GameController& game = ui_.Game();
    if (stage == OnboardingStage::LoadSupply) {
        // The parcel comes first: the van's distance is mentioned only once the owner holds the
        // supply. With both in order, the standard instruction stays.
        if (!game.HoldingSupply()) return instruction_.SetText(Copy::PickUpAgain);
        if (!game.Guide().VanAtCooperative()) instruction_.SetText(Copy::VanTooFar);
    } else if (stage == OnboardingStage::StoreSupply && game.HoldingSupply()) {
        // With the supply in hand, title, instruction and hint are all replaced, so that they
        // agree with each other.
        title_.SetText(Copy::StoreHeldTitle);
        instruction_.SetText(Copy::StoreHeld);
        controls_.SetText(Copy::StoreHeldHint);
    }
}

// The dialogs

void ShowOnboardingHelp(GameUI& ui) {
    // Once the guide has ended this does nothing, and whatever is on the screen stays there.
    if (!GuideRunning(ui.Game())) return;
    Image& page = OpenDialog(ui, Copy::HelpTitle, Copy::HelpSubtitle, 520);
    ui.Text(page, Copy::Welcome, 26, {35, 138, 860, 42}, Palette::Ink, Bold);
    ui.Text(page, Copy::Outline, 23, {35, 194, 860, 70});

    Image& note = Panel(page, {35, 282, 866, 106}, ColorOf("E6F0E9"));
    ui.Text(note, Copy::NoHurry, 21, {18, 12, 826, 30}, Palette::Green, Bold);
    ui.Text(note, Copy::NoHurryDetail, 18, {18, 46, 826, 54});
    OfferChoices(ui, page, 410, {Copy::Start, ClosingToOwner(ui)}, {Copy::Skip, ui.Showing(ShowOnboardingSkipConfirm)});
}

void ShowOnboardingSkipConfirm(GameUI& ui) {
    if (!GuideRunning(ui.Game())) return;
    Image& page = OpenDialog(ui, Copy::SkipTitle, Copy::SkipSubtitle, 390);
    ui.Text(page, Copy::SkipConsequences, 23, {35, 146, 860, 90});
    // Keeping on is the first choice, so stepping back never skips the guide.
    OfferChoices(ui, page, 278, {Copy::KeepLearning, ClosingToOwner(ui)},
                 {Copy::Skip, [&ui] { ui.Game().Guide().SkipOnboarding(); }});
}

// Unlike the other two dialogs, it opens whether or not the guide is running.
void ShowOnboardingComplete(GameUI& ui) {
    Image& page = OpenDialog(ui, Copy::CompleteTitle, Copy::CompleteSubtitle, 440);
    ui.Text(page, Copy::Praise, 27, {35, 138, 860, 45}, Palette::Green, Bold);
    ui.Text(page, Copy::WhatNext, 23, {35, 202, 860, 94});

    // Closing this dialog acknowledges the guide by itself.
    const Action seeDeliveries = [&ui] {
        // This choice goes on to another screen instead of closing to the owner, so it
        // acknowledges the guide explicitly before it does.
        ui.Game().Guide().AcknowledgeOnboarding();
        ShowDistributionDetails(ui);
    };
    OfferChoices(ui, page, 336, {Copy::Continue, ClosingToOwner(ui)}, {Copy::SeeDeliveries, seeDeliveries});
}

// Two cards of 421 with 24 between them take 866 units, the width of the note in the help dialog.
// The description leaves the same margin of 18 on both sides.
Image& GuideCard(GameUI& ui, Widget& parent, Vec2 corner, std::string_view step, std::string_view title,
                 HudActionIcon icon, std::string_view description) {
    Image& card = UtilityCard(parent, fmt::format("Panduan langkah {}", step), {corner.x, corner.y, 421, 175});
    ui.UtilityGlyph(card, icon, {18, 18}, 30);
    ui.Text(card, fmt::format("{}  {}", step, title), 22, {62, 15, 340, 34}, Palette::White, Bold, Align::Left);
    ui.Text(card, description, 18, {18, 57, 385, 110}, Palette::UtilityMuted).lineSpacing = 0.95f;
    return card;
}

}  // namespace lumora
