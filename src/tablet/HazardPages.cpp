/*
 * Builds the screens for a village event, a school protest, the viral points with their road
 * settlements, and the closure of operations. The protest and viral screens ask about closure
 * before they draw anything and give way to the closure screen. An event's answer is committed to
 * the simulation here, while payments go through the controller's `Protests` and `Driving`. After
 * a payment the screen is closed or built again, since its texts and button states are fixed when
 * it is drawn.
 */
#include "tablet/HazardPages.h"

#include "control/GameController.h"
#include "control/ProtestTalks.h"
#include "control/VanDriving.h"
#include "tablet/OwnerPages.h"
#include "tablet/PageWidgets.h"
#include "text/PlayerTextHazards.h"
#include "text/PlayerTextIncidents.h"
#include "text/PlayerTextOwner.h"

namespace lumora {
namespace {

namespace EventCopy = PlayerText::EventCopy;
namespace ProtestCopy = PlayerText::ProtestCopy;
namespace ViralCopy = PlayerText::ViralCopy;
namespace ViralUi = PlayerText::ViralUi;
using PlayerText::Owner::ReturnToPlay;

// From this level on, the line of thresholds on the viral page is drawn in the danger colour.
constexpr int CriticalViralLevel = 3;
constexpr float ParagraphSpacing = 1.15f;

// Makes the action for either answer: true puts the event off in favour of service, false holds it
// now. The answer is committed before the page closes.
Action AnsweringEvent(GameUI& ui, bool prioritizeService) {
    return [&ui, prioritizeService] {
        ui.Commit([&] { ui.Sim().HandleEvent(prioritizeService); });
        ui.CloseToOwner();
    };
}

// A refused payment shows the protest again with its present figures. `ShowFoodProtest` checks the
// id anew, so a protest that is gone or settled by then closes the page instead.
void PayProtest(GameUI& ui, int id) {
    if (ui.Game().Protests().PayProtestSettlement(id)) {
        ui.CloseToOwner();
    } else {
        ShowFoodProtest(ui, id);
    }
}

void ViralCard(GameUI& ui, Widget& page, int column, const CardFigure& figure) {
    Image& card = Panel(page, {CardX(column), 137, CardWidth, 106}, ColorOf("E8EBD9"));
    ui.Text(card, figure.label, 11, {16, 10, 242, 21}, Palette::Green, Bold);
    ui.Text(card, figure.value, 25, {16, 35, 242, 36}, figure.valueColor, Bold);
    ui.Text(card, figure.note, 12, {16, 76, 242, 23}, Palette::Muted);
}

void AddViralCards(GameUI& ui, Widget& page) {
    const Simulation& sim = ui.Sim();
    // The order here is the order of the columns, 0 to 2, from left to right.
    const CardFigure figures[] = {
        {ViralUi::PointsHeading, ViralUi::Points(sim.ViralPoints()), ViralCopy::Label(sim.ViralLevel())},
        {ViralUi::CollisionsHeading, ViralUi::OpenCollisions(sim.PendingRoadIncidents()),
         ViralUi::CollisionRecord(sim.RoadIncidents(), sim.SettledRoadIncidents())},
        {ViralUi::ProtestsHeading, ViralUi::OpenProtests(sim.PendingProtests()),
         ProtestCopy::Poisoned(sim.PoisonedStudents())},
    };
    for (int i = 0; i < std::ssize(figures); ++i) ViralCard(ui, page, i, figures[i]);
}

/// What the next payment does, or why there can be none.
std::string SettlementStatus(const Simulation& sim) {
    // The order of the tests matters. The last line is reached only on an open day, with a
    // collision pending and its settlement refused, and it puts that down to a lack of money. A
    // closed day tested later could be reported as missing cash.
    if (sim.State().dayClosed) return ViralCopy::SettlementNextDay;
    if (sim.PendingRoadIncidents() == 0) return ViralUi::AllSettledNote;
    if (sim.CanSettleRoadIncident()) return ViralUi::NextPayment(sim.NextSettlementPointReduction());
    return ViralCopy::MoneyShort(sim.NextSettlementCost());
}

void AddRoadSettlement(GameUI& ui, Widget& page) {
    const Simulation& sim = ui.Sim();
    ui.Text(page, ViralUi::Cash(sim.State().cash), 18, {35, 455, 865, 31}, Palette::Green, Bold);
    ui.Text(page, SettlementStatus(sim), 14, {35, 494, 865, 45}, Palette::Muted);

    // With nothing pending there is no next payment to quote, so the label does not ask for its
    // cost.
    const std::string label = sim.PendingRoadIncidents() == 0
                                  ? ViralUi::AllSettled
                                  : ViralCopy::Settlement(sim.NextSettlementCost(), sim.NextSettlementPointReduction());
    // The page is shown again after the attempt, so cash, cards, status and label describe what
    // comes next.
    Button& settle = ui.Btn(page, label, {35, 553, 866, 57}, [&ui] {
        ui.Game().Driving().SettleRoadIncident();
        ShowViralDetails(ui);
    });
    // When no payment is possible the button stays in sight but cannot be pressed; the status line
    // above it gives the reason.
    Named(settle, "Bayar uang damai").interactable = sim.CanSettleRoadIncident();
}

}  // namespace

void ShowEvent(GameUI& ui) {
    // The index goes unchecked into the titles and the descriptions, so this page may be opened
    // only while there is an event to show.
    const int event = ui.Sim().EventIndex();
    Image& page = ui.Modal(EventCopy::Title(Simulation::EventTitles[event]), EventCopy::Intro, 435);
    ui.Text(page, Simulation::EventDescriptions[event], 25, {35, 144, 863, 110}, Palette::Ink, Bold, Align::Left);
    ui.Btn(page, EventCopy::Reschedule, {35, 288, 420, 65}, AnsweringEvent(ui, true));
    ui.Btn(page, EventCopy::HoldNow, {474, 288, 429, 65}, AnsweringEvent(ui, false), Palette::Line);
    ui.Text(page, EventCopy::Tradeoff, 13, {35, 365, 865, 33}, Palette::Muted, Regular, Align::Left);
}

void ShowFoodProtest(GameUI& ui, int id) {
    const Simulation& sim = ui.Sim();
    if (sim.OperationalClosure()) return ShowOperationalClosure(ui);
    const SchoolProtest* protest = sim.FindProtest(id);
    // The id may be out of date by the time the page is opened or shown again, so a missing or
    // settled protest leads back to play. Everything below relies on the pointer not being null.
    if (!protest || protest->settled) return ui.CloseToOwner();

    ui.Modals().ResetFrame();
    Image& page = ui.Modal(PlayerText::FoodSafetyCopy::ProtestTitle,
                           ProtestCopy::Subtitle(Simulation::SchoolNames[protest->school], protest->victims), 607);
    // Rounded up, so that the last 0.2 seconds still read as 1, and the overdue text appears only
    // when no time remains.
    const int seconds = CeilToInt(sim.ProtestSecondsRemaining(id));
    ui.Text(page, ProtestCopy::Outcry, 29, {35, 138, 865, 49}, Palette::Danger, Bold, Align::Left);
    ui.Text(page, seconds > 0 ? ProtestCopy::TimeLeft(seconds) : ProtestCopy::Overdue, 20, {35, 213, 865, 70},
            Palette::Ink, Bold, Align::Left);
    ui.Text(page, ProtestCopy::Explanation(sim.ProtestPointReduction(id)), 18, {35, 310, 865, 108}).lineSpacing =
        ParagraphSpacing;
    ui.Text(page, ProtestCopy::CashAndCost(sim.State().cash, protest->settlementCost), 18, {35, 439, 865, 31},
            Palette::Green, Bold);

    // The action holds the id rather than the pointer, so that a press looks the protest up again
    // instead of relying on an address from when the page was drawn.
    Button& pay =
        ui.Btn(page, ProtestCopy::Pay(protest->settlementCost), {35, 503, 570, 57}, [&ui, id] { PayProtest(ui, id); });
    // Both must agree: the controller on whether the protest can be approached, the simulation on
    // whether it can be settled. The answer is taken once, as the page is built.
    pay.interactable = ui.Game().Protests().CanApproachProtest(id) && sim.CanSettleProtest(id);
    ui.Btn(page, ReturnToPlay, {621, 503, 280, 57}, ClosingToOwner(ui), Palette::Line);
}

void ShowViralDetails(GameUI& ui) {
    // Without a started game nothing happens, and whatever screen is open stays.
    if (!ui.Game().Started()) return;
    if (ui.Sim().OperationalClosure()) return ShowOperationalClosure(ui);

    ui.Modals().ResetFrame();
    Image& page = ui.Modal(ViralCopy::WarningTitle, ViralUi::Subtitle, 715);
    AddViralCards(ui, page);
    const bool critical = ui.Sim().ViralLevel() >= CriticalViralLevel;
    ui.Text(page, ViralCopy::Thresholds, 16, {35, 262, 865, 29}, critical ? Palette::Danger : Palette::Green, Bold);
    ui.Text(page, ViralCopy::SettlementHint, 16, {35, 306, 865, 76}).lineSpacing = ParagraphSpacing;
    ui.Text(page, ViralUi::ProtestHint, 16, {35, 387, 865, 54}, Palette::Muted).lineSpacing = ParagraphSpacing;
    AddRoadSettlement(ui, page);
    ui.Btn(page, ViralUi::Freshness, {35, 631, 421, 46}, ui.Showing(ShowFoodFreshness), Palette::Line);
    ui.Btn(page, ReturnToPlay, {472, 631, 429, 46}, ClosingToOwner(ui), Palette::Line);
}

// Does not itself ask whether operations are closed; `ShowFoodProtest` and `ShowViralDetails` do
// so before they call it.
void ShowOperationalClosure(GameUI& ui) {
    const Simulation& sim = ui.Sim();
    ui.Modals().ResetFrame();
    // Clears the notices, so that none from before the closure remains with this screen.
    ui.Notices().Clear();

    Image& page = ui.Modal(ViralCopy::ClosureTitle, ViralUi::ClosureSubtitle, 531);
    Image& band = Panel(page, {35, 135, 865, 74}, Palette::SpoiledRow);
    ui.Text(band, ViralUi::Closed, 29, {20, 16, 825, 44}, Palette::Danger, Bold, Align::Left);
    ui.Text(page, ViralCopy::ClosureDescription, 21, {35, 236, 865, 113}).lineSpacing = ParagraphSpacing;
    ui.Text(page, ViralCopy::Summary(sim.ViralPoints(), sim.RoadIncidents(), sim.SettledRoadIncidents()), 16,
            {35, 367, 865, 39}, Palette::Muted);
    // The page's one button ends in the menu; unlike the other screens here, it offers none that
    // returns to play.
    ui.Btn(page, ViralUi::BackToMenu, {35, 443, 866, 62}, [&ui] { ui.Game().ReturnToMenu(); });
}

}  // namespace lumora
