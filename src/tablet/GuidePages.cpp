/*
 * Builds the pocket book, whose two pages share one layout and differ only in the `GuidePage`
 * record they are drawn from. Turning a page, by tab or by the button at the foot, calls
 * `ShowGuidePage` again with the other choice.
 */
#include <fmt/format.h>

#include "tablet/FrontEnd.h"
#include "text/PlayerTextFrontEnd.h"
#include "text/PlayerTextGuideBook.h"
#include "ui/GameUI.h"
#include "ui/Onboarding.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::GuideBook;
using Icon = HudActionIcon;

// What sets one page apart from the other. The steps are held by reference, so they must outlive
// the record. There is room for four step icons, and the page draws one card per step, so a fifth
// step would need a longer array and a new place in `AddStep`.
struct GuidePage {
    const char* tab;
    const char* invitation;  ///< On the other page's button that leads here.
    const char* subtitle;
    Icon icon;
    const Copy::Steps& steps;
    std::array<Icon, 4> stepIcons;
};

constexpr GuidePage WorkFlowPage{
    Copy::WorkFlow, Copy::SeeWorkFlow,   Copy::WorkFlowSubtitle,
    Icon::Guide,    Copy::WorkFlowSteps, {Icon::Shop, Icon::Cook, Icon::Deliver, Icon::Equipment},
};
constexpr GuidePage ControlsPage{
    Copy::Controls, Copy::SeeControls,  Copy::ControlsSubtitle,
    Icon::Tablet,   Copy::ControlSteps, {Icon::FirstPerson, Icon::Interact, Icon::EnterVehicle, Icon::Security},
};

/// Card 0 to 3, in two rows of two.
void AddStep(GameUI& ui, Widget& page, int index, const Copy::Step& step, Icon icon) {
    // Even cards stand left and odd ones right, and the first two are on top: card 0 lands at (35,
    // 208), card 3 at (480, 399).
    const Vec2 corner{index % 2 == 0 ? 35.f : 480.f, index < 2 ? 208.f : 399.f};
    GuideCard(ui, page, corner, fmt::format("{:02}", index + 1), step.title, icon,
              ui.Touch() ? step.touchText : step.text);
}

void AddTimeCard(GameUI& ui, Widget& page) {
    Image& card = UtilityCard(page, Copy::TimeHeading, {35, 592, 866, 96});
    ui.UtilityGlyph(card, Icon::Speed1, {18, 17}, 28);
    ui.Text(card, Copy::TimeHeading, 20, {60, 13, 780, 31}, Palette::White, Bold, Align::Left);
    ui.Text(card, Copy::TimeNote, 15, {18, 46, 830, 48}, Palette::UtilityMuted).lineSpacing = 0.95f;
}

}  // namespace

void ShowGuidePage(GameUI& ui, bool controls) {
    const GuidePage& shown = controls ? ControlsPage : WorkFlowPage;
    const GuidePage& other = controls ? WorkFlowPage : ControlsPage;
    // Makes the action for a button. The inner function holds `toControls` by value, because it
    // runs long after this call has ended.
    const auto turning = [&ui](bool toControls) { return [&ui, toControls] { ShowGuidePage(ui, toControls); }; };

    Image& page = ui.UtilityPage(Copy::Title, shown.subtitle, 780, Icon::Guide);
    ui.UtilityButton(page, WorkFlowPage.tab, WorkFlowPage.icon, {35, 140, 421, 52}, turning(false), !controls);
    ui.UtilityButton(page, ControlsPage.tab, ControlsPage.icon, {480, 140, 421, 52}, turning(true), controls);
    for (int i = 0; i < std::ssize(shown.steps); ++i) AddStep(ui, page, i, shown.steps[i], shown.stepIcons[i]);
    AddTimeCard(ui, page);

    // One action serves both the button and the modal's own way back, so the two cannot lead to
    // different places.
    const Action back = ui.Showing(ShowFrontEndSource);
    ui.UtilityButton(page, PlayerText::FrontEnd::Back, Icon::Back, {35, 704, 246, 52}, back);
    ui.UtilityButton(page, other.invitation, other.icon, {655, 704, 246, 52}, turning(!controls), true);
    ui.SetModalBack(back);
}

void ShowGuide(GameUI& ui) {
    ShowGuidePage(ui, false);
}

}  // namespace lumora
