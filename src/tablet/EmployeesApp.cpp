/*
 * Draws the team page, from its figures and the hiring offer down to the roster and the payment of
 * everyone's wages. `ShowEmployees` is the way in from elsewhere: it notes the role to hire and
 * navigates the tablet to this app. `ShowOwnerEmployees` draws the page itself, and hiring and
 * paying call it again after their change. The chosen role and the roster's scroll position are
 * kept in the page state between drawings.
 */
#include <algorithm>

#include "control/GameController.h"
#include "tablet/EmployeePages.h"
#include "tablet/EmployeeWidgets.h"
#include "text/PlayerTextEmployees.h"
#include "text/PlayerTextStaff.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::EmployeeUi;
namespace Roles = PlayerText::EmployeeCopy;

WagePayment TeamWages(const Simulation& sim) {
    // The first term is widened so that the team's sum does not overflow an `int`.
    return {.due = std::int64_t{sim.EmployeeAccruedWages()} + sim.EmployeeWageDebt(), .cash = sim.State().cash};
}

void AddFigures(GameUI& ui, Widget& page) {
    const Simulation& sim = ui.Sim();
    const auto hired = static_cast<int>(sim.Employees().size());
    // Counts by the simulation's own rule for who can work, so the figure may be lower than the
    // number hired.
    const auto active = static_cast<int>(std::ranges::count_if(sim.Employees(), Simulation::EmployeeCanWork));
    const int debt = sim.EmployeeWageDebt();
    const CardFigure figures[] = {
        {Copy::Team, Copy::Capacity(hired, sim.EmployeeCapacity()), Copy::ActiveWorkers(active)},
        {Copy::DailyPayroll, Rupiah(sim.DailyEmployeeWages()), Copy::PaidToday(sim.State().employeeWagesPaid)},
        {Copy::AccruedWages, Rupiah(TeamWages(sim).due), Copy::Debt(debt), DebtColor(debt, Palette::Ink)},
    };
    for (int i = 0; i < std::ssize(figures); ++i) EmployeeSummaryCard(ui, page, i, figures[i], false);
}

void AddRoleTabs(GameUI& ui, Widget& page) {
    Heading(ui, page, Copy::Recruitment, {35, 251, 870, 24});
    for (int i = 0; i < Simulation::EmployeeProfessionCount; ++i) {
        const auto role = static_cast<EmployeeTask>(i);
        // A tab changes which role is on offer and hires nobody, so it goes through
        // `ShowEmployees`, which stores the role, and needs no commit.
        const Action choose = [&ui, role] { ShowEmployees(ui, role); };
        ui.Btn(page, Copy::TaskTab(role), RoleButtonBox(i, {35, 280, 278, 43}, 295), choose,
               role == EmployeePage(ui).hireTask ? Palette::Green : Palette::Line);
    }
}

void AddHiring(GameUI& ui, Widget& page) {
    const EmployeeTask role = EmployeePage(ui).hireTask;
    Image& panel = Panel(page, {33, 386, 870, 108}, Palette::AdvicePanel);
    ui.Text(panel, Copy::Salary(Simulation::EmployeeWage(role)), 17, {17, 12, 605, 29}, Palette::Ink, Bold);
    ui.Text(panel, Roles::TaskDescription(role), 14, {17, 49, 605, 51}, Palette::Muted);

    // An empty text means that hiring is possible. This one string drives the button, the line
    // below it and that line's colour, so they cannot disagree.
    const std::string obstacle = ui.Sim().EmployeeHireReason(role);
    // The role is captured by value: a press hires the role that was drawn. The page is redrawn
    // whatever the result, and then states the obstacle that holds at that moment.
    const Action hire = ui.Committing([&ui, role] {
        ui.Sim().HireEmployee(role);
        ShowOwnerEmployees(ui);
    });
    ui.Btn(panel, Copy::Recruit, {645, 11, 208, 43}, hire).interactable = obstacle.empty();
    ui.Text(panel, obstacle.empty() ? Copy::HiringCost(Simulation::EmployeeRecruitmentCost) : obstacle, 11,
            {645, 58, 208, 45}, obstacle.empty() ? Palette::Muted : Palette::Hazard, Regular, Align::Center);
}

void AddEmployeeCard(GameUI& ui, Widget& rows, const EmployeeState& employee) {
    const std::string role = Copy::RoleLevelAndSalary(
        Roles::TaskName(employee.task), Simulation::EmployeeSkillLevel(employee), Simulation::EmployeeWage(employee));
    // Counts the jobs done in the present task, while the amount covers old debt as well as newly
    // accrued wages.
    const std::string record =
        Copy::WorkAndWages(Simulation::EmployeeRoleJobs(employee, employee.task), EmployeeAmountDue(employee));

    Image& card = EmployeeListCard(rows, 129);
    ui.Text(card, employee.name, 20, {17, 9, 629, 29}, Palette::Ink, Bold);
    ui.Text(card, role, 13, {17, 41, 629, 23}, Palette::Green, Bold);
    ui.Text(card, ui.Sim().EmployeeStatus(employee), 14, {17, 66, 632, 27},
            DebtColor(employee.wageDebt, Palette::Muted));
    ui.Text(card, record, 12, {17, 97, 829, 23}, Palette::Muted);

    // Holds the id instead of the reference, since the roster may change before the press; the
    // detail looks the employee up again.
    const Action detail = [&ui, id = employee.id] { ShowEmployeeDetail(ui, id); };
    ui.Btn(card, Copy::Manage, {674, 20, 179, 47}, OpeningDetail(ui, OwnerDetail::Karyawan, detail), Palette::Line);
}

void AddRoster(GameUI& ui, Widget& page) {
    Heading(ui, page, Copy::Roster, {35, 506, 350, 23});
    ui.Text(page, Copy::ScrollHint, 12, {521, 506, 381, 23}, Palette::Muted, Regular, Align::TopRight);

    engine::ScrollView& list = EmployeeScrollView(page, "EmployeeRoster", {33, 538, 870, 169});
    for (const EmployeeState& employee : ui.Sim().Employees()) AddEmployeeCard(ui, list.Content(), employee);
    // An empty team gets a placeholder card in the same list, so the scroll handling below needs
    // no special case.
    if (ui.Sim().Employees().empty()) {
        Image& card = EmployeeListCard(list.Content(), 154);
        ui.Text(card, Copy::EmptyTitle, 23, {21, 24, 828, 35}, Palette::Ink, Bold);
        ui.Text(card, Copy::EmptyNote, 16, {21, 70, 828, 62}, Palette::Muted);
    }
    // Runs once the list is filled, with a position that lives in the page state and so survives
    // the list.
    RememberScroll(list, EmployeePage(ui).rosterScroll);
}

void AddPayAll(GameUI& ui, Widget& page) {
    const WagePayment wages = TeamWages(ui.Sim());
    // With 90 due to the team and 60 in cash the button offers 60, and the note beside it explains
    // the partial payment.
    const bool payable = wages.Payable() > 0;
    const Action pay = ui.Committing([&ui] {
        // Given no id, in contrast to the payment on an employee's detail.
        ui.Sim().PayEmployeeWages();
        ShowOwnerEmployees(ui);
    });
    ui.Btn(page, payable ? Copy::PayAllAmount(wages.Payable()) : Copy::PayAll, {35, 726, 377, 43}, pay).interactable =
        payable;
    WageNote(ui, page, {432, 726, 469, 46}, wages, Copy::PausedInTablet);
}

}  // namespace

void ShowOwnerEmployees(GameUI& ui) {
    // Forgetting the id makes the next detail start with a fresh tier and scroll position, even
    // for the employee shown last.
    EmployeePage(ui).detailId = -1;
    EmployeePage(ui).confirmDismiss = false;

    Image& page = ui.Modal(Copy::Title, Copy::Intro, 790);
    AddFigures(ui, page);
    AddRoleTabs(ui, page);
    AddHiring(ui, page);
    AddRoster(ui, page);
    AddPayAll(ui, page);
}

void ShowEmployees(GameUI& ui, std::optional<EmployeeTask> task) {
    // Before a game has started the call has no effect at all: the role is not stored either.
    if (!ui.Game().Started()) return;
    // Callers that name no role keep the one chosen last.
    if (task) EmployeePage(ui).hireTask = *task;
    ui.Get<OwnerWorkspace>().Navigate(OwnerApp::Karyawan);
}

}  // namespace lumora
