/*
 * Draws the finance page, the two confirmations that end a day and the report on a finished day.
 * Both confirmations share their summary and the action from `EndingDay`, which leaves the actual
 * closing to the game controller. `ShowReport` reads the report stored in the state instead of
 * working the day out again. Saving and moving to the next day go through the controller too.
 */
#include "control/GameController.h"
#include "tablet/OwnerPages.h"
#include "tablet/OwnerWorkspace.h"
#include "tablet/PageWidgets.h"
#include "text/PlayerTextCommon.h"
#include "text/PlayerTextDaily.h"
#include "text/PlayerTextOwner.h"
#include "text/PlayerTextProgression.h"

namespace lumora {
namespace {

namespace Owner = PlayerText::Owner;
namespace Progression = PlayerText::KitchenProgression;
namespace Report = PlayerText::ReportCopy;

// The finance app

void AddBalances(GameUI& ui, Widget& page) {
    const GameState& state = ui.State();
    const CardFigure figures[] = {
        {Owner::DailyMoney, Rupiah(state.cash), Owner::DailyMoneyUse},
        {Owner::UpgradeMoney, Rupiah(state.development), Owner::UpgradeMoneyUse},
        {Owner::Expenses, Rupiah(state.expenses),
         PlayerText::EmployeeUi::FinanceWages(state.employeeWagesPaid, ui.Sim().EmployeeWageDebt())},
    };
    for (int i = 0; i < std::ssize(figures); ++i) OwnerCard(ui, page, {CardX(i), 136, CardWidth, 133}, figures[i]);
}

void AddIncome(GameUI& ui, Widget& page) {
    const Simulation& sim = ui.Sim();
    const std::int64_t income = sim.EarnedIncome();
    // The same share goes into the amount and the percentage below, so the two figures in the
    // bonus line belong together.
    const float share = sim.State().fundingBonus;

    Image& panel = Panel(page, {33, 287, 872, 152}, Palette::IncomePanel);
    Heading(ui, panel, Progression::IncomeToday, {18, 13, 830, 24});
    ui.Text(panel, Rupiah(income), 27, {18, 46, 830, 40}, Palette::Ink, Bold);
    ui.Text(panel, Progression::IncomeCalculation(sim.Served(), sim.Target(), Simulation::PortionPayment), 15,
            {18, 91, 830, 26});
    ui.Text(panel,
            Progression::DevelopmentBonus(Simulation::DevelopmentBonus(income, share), Simulation::BonusPercent(share)),
            14, {18, 119, 830, 25}, Palette::Muted);
}

void AddOutlook(GameUI& ui, Widget& page) {
    const Simulation& sim = ui.Sim();
    ui.Text(page, Progression::NextStudents(sim.Target(), sim.NextStudentTarget()), 16, {35, 454, 610, 32},
            Palette::Green, Bold);
    // The expansion page opened from here returns to the finance app.
    StudentExpansionButton(ui, page, {664, 447, 239, 43}, OpeningApp(ui, OwnerApp::Keuangan));

    // Days count from 1, so the day is shifted before the remainder and back after it. In a week
    // of seven days, day 7 gives 7 and day 8 gives 1; a bare remainder would turn day 7 into 0.
    const int dayOfWeek = (sim.State().day - 1) % Simulation::DaysPerWeek + 1;
    ui.Text(page, Owner::WeeklyReview(dayOfWeek), 16, {35, 495, 865, 30}, Palette::Green, Bold);
}

void AddTrustBonusTable(GameUI& ui, Widget& page) {
    // Rows are 32 apart, so two of them end at 590, above the buttons at 609. A third would reach
    // 622 and overlap them.
    float y = 530;
    for (const auto& row : Owner::TrustBonusTable) {
        ui.Text(page, row[0], 16, {35, y, 180, 28}, Palette::Ink, Regular, Align::Left);
        // Cell 0 is the row's label and was drawn above. The plates begin with cell 1 at 85 + 137
        // = 222, and the next one stands at 359.
        for (int cell = 1; cell < std::ssize(row); ++cell) {
            Image& plate = Panel(page, {85 + 137.f * cell, y, 133, 28}, Palette::FigureCard);
            plate.cornerRadius = 8;
            ui.Text(plate, row[cell], 16, {0, 0, 133, 28}, Palette::Ink, Regular, Align::Center);
        }
        y += 32;
    }
}

void SaveNow(GameUI& ui) {
    GameController& game = ui.Game();
    // In an online kitchen, one's own or a visited one, the press is answered with a message and
    // no save is started from here.
    if (game.OnlineKitchen() || game.OnlineVisiting()) return ui.Toast(Owner::SavedOnline);
    game.Save();
    // Asked after the save, so the message reflects how this attempt went.
    ui.Toast(game.SaveError() ? Owner::SaveFailed : Owner::Saved);
}

// Ending the day

void AddEndSummary(GameUI& ui, Widget& page, float incomeY) {
    const Simulation& sim = ui.Sim();
    // Takes the live figures, because the day is still running when a confirmation is shown.
    ui.Text(page, Report::EndSummary(sim.Served(), sim.Target(), UndeliveredPortions(sim)), 20, {35, 138, 863, 112});
    // The height is up to the caller: the skip page puts its consequences between the two texts,
    // so its income line stands at 325 instead of 258.
    ui.Text(page, Progression::EndIncome(sim.EarnedIncome(), sim.Served(), sim.Target()), 18, {35, incomeY, 863, 57},
            Palette::Green, Bold);
}

Action EndingDay(GameUI& ui) {
    // Draws nothing itself; what appears after the day has ended is left to the controller.
    return [&ui] { ui.Game().EndDay(); };
}

void AddResults(GameUI& ui, Widget& page, const DayReport& report) {
    // The values are matched to `Report::Labels` by position, so a change in the order here needs
    // the same change there.
    const std::string values[] = {Report::Served(report.served, report.target), Owner::Score(report.students),
                                  Owner::Score(report.publicTrust)};
    for (int i = 0; i < std::ssize(values); ++i) {
        Image& card = Panel(page, {CardX(i) + 1, 137, CardWidth, 122}, ColorOf("E6EBD3"));
        ui.Text(card, Report::Labels[i], 11, {17, 19, 245, 24}, Palette::Green, Bold);
        FitValueText(ui.Text(card, values[i], 34, {17, 59, 245, 49}, Palette::Ink, Bold));
    }
    ui.Text(page, PlayerText::SimulationCopy::ReportExplanation(report), 20, {35, 279, 865, 70});

    Image& income = Panel(page, {33, 363, 870, 112}, Palette::IncomePanel);
    Heading(ui, income, Progression::IncomeToday, {18, 12, 834, 24});
    ui.Text(income, Progression::ReportIncome(report), 19, {18, 42, 834, 65}, Palette::Ink, Bold);

    ui.Text(page, Progression::ReportDetails(report), 16, {35, 492, 865, 75}, Palette::Muted);
    // A rise in this figure counts as bad news and is shown in the colour of danger; zero or a
    // fall is green.
    ui.Text(page, Progression::ServiceOutcome(report), 17, {35, 575, 865, 57},
            report.serviceViralChange > 0 ? Palette::Danger : Palette::Green, Bold);
}

}  // namespace

void ShowOwnerFinance(GameUI& ui) {
    Image& page = ui.Modal(Owner::FinanceTitle, Progression::FinanceIntro, 765);
    AddBalances(ui, page);
    AddIncome(ui, page);
    AddOutlook(ui, page);
    AddTrustBonusTable(ui, page);

    ui.Btn(page, Owner::CloseDay, {35, 609, 352, 57},
           OpeningDetail(ui, OwnerDetail::EndDay, ui.Showing(ConfirmEndDay)));
    ui.Btn(
        page, Owner::Save, {410, 609, 282, 57}, [&ui] { SaveNow(ui); }, Palette::Line);
    ui.Btn(page, Owner::Employees, {710, 609, 193, 57}, OpeningApp(ui, OwnerApp::Karyawan), Palette::Line);
    ui.Text(page, Progression::PaymentHint, 14, {35, 684, 865, 54}, Palette::Muted);
}

void ConfirmEndDay(GameUI& ui) {
    Image& page = ui.Modal(Report::EndTitle, Report::EndIntro, 460);
    AddEndSummary(ui, page, 258);

    const Action keepWorking = [&ui] {
        // Returns to the page that led here, and closes to the owner when there is none to go back
        // to.
        if (!ui.TryNavigateBack()) ui.CloseToOwner();
    };
    ui.Btn(page, Report::End, {35, 345, 310, 59}, EndingDay(ui));
    ui.Btn(page, Report::KeepWorking, {361, 345, 248, 59}, keepWorking, Palette::Line);
}

void ConfirmSkipDay(GameUI& ui) {
    // Before a game has started, or once the day is closed, there is no day to skip, so no page
    // opens.
    if (!ui.Game().Started() || ui.State().dayClosed) return;
    Image& page = ui.Modal(Report::SkipTitle, Report::SkipIntro, 522);
    AddEndSummary(ui, page, 325);
    ui.Text(page, Report::SkipConsequences, 16, {35, 259, 863, 61}, Palette::Muted);

    // Resumes play directly, where the other confirmation goes back through the pages.
    const Action keepWorking = [&ui] { ui.Game().ResumeGameplay(); };
    ui.Btn(page, Report::Skip, {35, 407, 310, 59}, EndingDay(ui));
    ui.Btn(page, Report::KeepWorking, {361, 407, 248, 59}, keepWorking, Palette::Line);
    // The page's own way back does the same as the button, so leaving either way resumes the game.
    ui.SetModalBack(keepWorking);
}

void ShowReport(GameUI& ui) {
    const Simulation& sim = ui.Sim();
    // A closure of the kitchen goes before the report, even if one is stored.
    if (sim.OperationalClosure()) return ShowOperationalClosure(ui);
    // Until a day has been reported there is nothing to show, and the current screen stays.
    if (!sim.State().report) return;

    // Refers into the game state and is used while drawing only; no button captures it, so a later
    // day may replace the report.
    const DayReport& report = *sim.State().report;
    const char* intro = report.weeklyReview ? Progression::WeeklyReportIntro : Progression::DailyReportIntro;
    Image& page = ui.Modal(Report::Title(report.day), intro, 809);
    AddResults(ui, page, report);
    // Comes from the simulation, not from the report, and so takes in an expansion requested since
    // the day ended.
    ui.Text(page, Progression::ReportNextTarget(sim.NextStudentTarget()), 19, {35, 641, 865, 35}, Palette::Green, Bold);

    // Added in 64 bits and then limited, so the last possible day does not overflow.
    const int tomorrow = Saturate<int>(std::int64_t{report.day} + 1);
    ui.Btn(page, Report::NextDay(tomorrow), {35, 695, 332, 62}, [&ui] { ui.Game().NextDay(); });
    // Leads back to this report, which is drawn anew and then shows the changed target.
    StudentExpansionButton(ui, page, {384, 695, 280, 62}, ui.Showing(ShowReport));
    ui.Text(page, ui.Game().SaveError() ? PlayerText::Common::NotSaved : PlayerText::Common::Saved, 14,
            {683, 713, 218, 38}, Palette::Green);
}

}  // namespace lumora
