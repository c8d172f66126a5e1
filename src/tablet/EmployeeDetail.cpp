/*
 * Draws one employee's page and the page that confirms a dismissal, both from the simulation's
 * current state. Buttons carry the employee's id instead of a pointer, and those that change the
 * simulation draw the detail again afterwards, so the page shows the state after the change. The
 * previewed tier, the scroll position and the shown id live in the page state behind
 * `EmployeePage`, which outlasts a redraw. `ShowEmployeeDetail` starts the first two afresh when
 * the id differs from the one recorded last.
 */
#include "rules/Simulation.h"
#include "tablet/EmployeePages.h"
#include "tablet/EmployeeWidgets.h"
#include "text/PlayerTextEmployees.h"
#include "text/PlayerTextStaff.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::EmployeeUi;
using PlayerText::EmployeeCopy::TaskName;

constexpr int TopLevel = Simulation::EmployeeMaximumLevel;
constexpr float RowWidth = 836;  // of what a list card holds
// Requirement rows are 47 high, so this pitch leaves a gap of 7 between them.
constexpr float RequirementPitch = 54;

/// A button's action that commits `command` and draws the detail anew.
Action Changing(GameUI& ui, int id, Action command) {
    // The id and the command are kept by value because the action runs after this function has
    // returned. The redraw looks the employee up again, so a command may remove them.
    return ui.Committing([&ui, id, command = std::move(command)] {
        command();
        ShowEmployeeDetail(ui, id);
    });
}

// Moves the preview one tier above the held level: level 1 leads to tier 2, and the top level
// leads to itself. The employee is looked up here, so a caller that changes the level or the task
// must do so first. An unknown id leaves the preview as it was.
void PreviewNextLevel(GameUI& ui, int id) {
    if (const EmployeeState* employee = ui.Sim().Employee(id)) {
        EmployeePage(ui).tierPreview = std::min(Simulation::EmployeeSkillLevel(*employee) + 1, TopLevel);
    }
}

/// The cards' headings differ a little in their top and height.
Image& TitledCard(GameUI& ui, Widget& rows, std::string_view heading, float height, float headingTop,
                  float headingHeight) {
    Image& card = EmployeeListCard(rows, height);
    Heading(ui, card, heading, {17, headingTop, RowWidth, headingHeight});
    return card;
}

void AddFigures(GameUI& ui, Widget& page, const EmployeeState& employee) {
    // The third card's value already contains the debt that its note repeats, so the two must not
    // be added up: a debt of 20,000 and 30,000 earned since show as 50,000 with a note of 20,000.
    const CardFigure figures[] = {
        {Copy::AssignedTask, TaskName(employee.task), Copy::Salary(Simulation::EmployeeWage(employee))},
        {Copy::ProfessionLevel, Copy::LevelValue(Simulation::EmployeeSkillLevel(employee)),
         Copy::RoleJobs(Simulation::EmployeeRoleJobs(employee, employee.task), employee.jobsCompleted)},
        {Copy::AccruedWages, Rupiah(EmployeeAmountDue(employee)), Copy::Debt(employee.wageDebt),
         DebtColor(employee.wageDebt, Palette::Ink)},
    };
    for (int i = 0; i < std::ssize(figures); ++i) EmployeeSummaryCard(ui, page, i, figures[i], true);
}

void AddBenefits(GameUI& ui, Widget& rows, const EmployeeState& employee) {
    Image& card = TitledCard(ui, rows, Copy::CurrentBenefits, 106, 11, 22);
    ui.Text(card, Simulation::EmployeeTierBenefits(employee.task, Simulation::EmployeeSkillLevel(employee)), 15,
            {17, 40, RowWidth, 59});
}

void AddLevelPreview(GameUI& ui, Widget& rows, const EmployeeState& employee, int tier) {
    Image& card = TitledCard(ui, rows, Copy::PreviewLevels, 210, 11, 23);
    for (int level = 1; level <= TopLevel; ++level) {
        // Looking at a tier changes page state but nothing in the simulation, so this action
        // redraws without a commit.
        const Action preview = [&ui, id = employee.id, level] {
            EmployeePage(ui).tierPreview = level;
            ShowEmployeeDetail(ui, id);
        };
        // Levels count from 1, hence the subtraction: level 3 starts at 17 + 338 = 355. A fifth
        // tab ends at 853, just where the row width ends, so more levels would need narrower tabs.
        ui.Btn(card, Copy::TierTab(level), {17 + 169.f * (level - 1), 42, 160, 41}, preview,
               level == tier ? Palette::Green : Palette::Line);
    }
    const EmployeeTask role = employee.task;
    ui.Text(card, Copy::TierHeading(tier, Simulation::EmployeeTierName(role, tier)), 17, {17, 96, RowWidth, 31},
            Palette::Ink, Bold);
    ui.Text(card, Simulation::EmployeeTierBenefits(role, tier), 14, {17, 133, RowWidth, 45}, Palette::Muted);
    ui.Text(card, Copy::TierSalary(tier, Simulation::EmployeeWage(role, tier)), 14, {17, 180, RowWidth, 26},
            Palette::Green, Bold);
}

// Shows the verdict and decides nothing: whether the training button works depends on the obstacle
// text in `AddTrainingOffer`.
void AddRequirement(GameUI& ui, Widget& card, float top, const EmployeeUpgradeRequirement& requirement) {
    const bool met = requirement.met;
    Image& row = Panel(card, {17, top, RowWidth, 47}, met ? Palette::AdvicePanel : ColorOf("F2E8DC"));
    ui.Text(row, requirement.label, 14, {13, 6, 629, 37}, Palette::Ink, Regular, Align::Left);
    ui.Text(row, met ? Copy::RequirementMet : Copy::RequirementUnmet, 13, {657, 6, 166, 35},
            met ? Palette::Green : Palette::Hazard, Bold, Align::Right);
}

/// `role` is the one that the screen showed: the service may have changed it since.
void Train(GameUI& ui, int id, EmployeeTask role, int tier) {
    const EmployeeState* employee = ui.Sim().Employee(id);
    // The tier and cost on the button were worked out for `role`, so a task that has changed since
    // stops the training here. The redraw in `Changing` still follows and shows the new task.
    if (employee && employee->task != role) return ui.Toast(Copy::TrainingRoleChanged);
    // The preview moves on after a successful upgrade alone; otherwise the tier being looked at
    // stays.
    if (ui.Sim().UpgradeEmployee(id, role, tier)) PreviewNextLevel(ui, id);
}

void AddTrainingOffer(GameUI& ui, Widget& rows, const EmployeeState& employee, int tier) {
    const int id = employee.id;
    const EmployeeTask role = employee.task;
    const auto requirements = ui.Sim().EmployeeUpgradeRequirements(employee, tier);
    // The y from which the lower part of the card is placed. Three requirements give 54 * 3 + 48 =
    // 210: the last row ends at 200, the terms start at 217, the button at 271, and the card is
    // 375 high.
    const float listEnd = RequirementPitch * requirements.size() + 48;

    Image& card = TitledCard(ui, rows, Copy::TrainingHeading(tier), listEnd + 165, 12, 24);
    for (std::size_t i = 0; i < requirements.size(); ++i) {
        AddRequirement(ui, card, 45 + RequirementPitch * i, requirements[i]);
    }

    const int cost = Simulation::EmployeeTrainingCost(role, tier);
    ui.Text(card, Copy::TrainingTerms(cost, Simulation::EmployeeWage(employee), Simulation::EmployeeWage(role, tier)),
            14, {17, listEnd + 7, RowWidth, 44});

    // Training goes one tier at a time. At level 1, tier 2 asks the simulation for its reason,
    // while tier 3 gets the fixed text about the order. An empty obstacle is what enables the
    // button below, so the text and the button agree.
    const bool next = tier == Simulation::EmployeeSkillLevel(employee) + 1;
    const std::string obstacle = next ? ui.Sim().EmployeeUpgradeReason(id) : Copy::TrainingSequential;
    ui.Text(card, obstacle, 13, {17, listEnd + 62, 520, 58}, Palette::Hazard, Regular, Align::Left);
    const Action train = Changing(ui, id, [&ui, id, role, tier] { Train(ui, id, role, tier); });
    ui.Btn(card, Copy::TrainAmount(tier, cost), {554, listEnd + 61, 299, 54}, train).interactable = obstacle.empty();
}

void BuildEmployeeTraining(GameUI& ui, Widget& rows, const EmployeeState& employee) {
    // The clamp keeps the tier within the tabs whatever the page state holds; a 0 would show tier
    // 1.
    const int tier = std::clamp(EmployeePage(ui).tierPreview, 1, TopLevel);
    AddLevelPreview(ui, rows, employee, tier);
    if (tier > Simulation::EmployeeSkillLevel(employee)) return AddTrainingOffer(ui, rows, employee, tier);

    // Tiers above the held level have returned by now. The top tier can therefore reach this line
    // only when the employee already holds it.
    ui.Text(EmployeeListCard(rows, 68), tier == TopLevel ? Copy::MaximumProfessionLevel : Copy::TierLearned, 16,
            {17, 17, RowWidth, 37}, Palette::Green, Bold, Align::Left);
}

void AddCurrentWork(GameUI& ui, Widget& rows, const EmployeeState& employee) {
    Image& card = TitledCard(ui, rows, Copy::CurrentWork, 103, 11, 23);
    ui.Text(card, ui.Sim().EmployeeStatus(employee), 18, {17, 40, RowWidth, 44},
            DebtColor(employee.wageDebt, Palette::Ink), Bold);
    // Without work under way there is no bar, and the check for a positive duration also protects
    // the division below.
    if (!employee.working || employee.taskDuration <= 0) return;

    // The remaining time counts down, so the share done is its complement: 30 left of 120 gives
    // 0.75 and a bar 627 wide. Clamping keeps the bar inside its track.
    const float done = Clamp01(1 - employee.taskRemaining / employee.taskDuration);
    Image& track = Panel(card, {17, 91, RowWidth, 4}, ColorOf("C9D3BB"));
    Named(Passive(Panel(track, {0, 0, RowWidth * done, 4}, Palette::Green)), "Kemajuan pekerjaan");
}

void AddAssignment(GameUI& ui, Widget& rows, const EmployeeState& employee) {
    Image& card = TitledCard(ui, rows, Copy::Assignment, 262, 12, 24);
    // The index doubles as the enum value, so the professions must be numbered from 0 without
    // gaps. The layout has room for two rows of three: the second ends at 45 + 51 + 43 = 139, and
    // a third would run into the text at 154.
    for (int i = 0; i < Simulation::EmployeeProfessionCount; ++i) {
        const auto role = static_cast<EmployeeTask>(i);
        const bool current = role == employee.task;
        const Action assign = Changing(ui, employee.id, [&ui, id = employee.id, role] {
            // The preview follows the employee's level after the new assignment, and stays put if
            // the assignment did not go through.
            if (ui.Sim().AssignEmployee(id, role)) PreviewNextLevel(ui, id);
        });
        Button& button =
            ui.Btn(card, Copy::TaskLevelTab(role, Simulation::EmployeeRoleLevel(employee, role)),
                   RoleButtonBox(i, {17, 45, 273, 43}, 282), assign, current ? Palette::Green : Palette::Line);
        button.Caption()->fontSize = 15;
        // The held task is marked green and cannot be chosen again.
        button.interactable = !current;
    }
    ui.Text(card, Copy::ProfessionProgress, 14, {17, 154, RowWidth, 42}, Palette::Muted);
    ui.Text(card, Copy::AssignmentHint, 13, {17, 206, RowWidth, 45}, Palette::Muted);
}

void AddCommands(GameUI& ui, Widget& page, const EmployeeState& employee) {
    const int id = employee.id;
    const bool active = employee.active;
    // Sets the opposite of the state that was drawn instead of flipping whatever it finds, so a
    // press does what the label said even if the state has changed meanwhile.
    const Action toggle = Changing(ui, id, [&ui, id, active] { ui.Sim().SetEmployeeActive(id, !active); });
    ui.Btn(page, active ? Copy::Pause : Copy::Resume, {35, 648, 276, 49}, toggle,
           active ? Palette::Line : Palette::Green);

    const WagePayment wages{.due = EmployeeAmountDue(employee), .cash = ui.State().cash};
    // Part of the wages can be paid: with 50 due and 30 in cash the button offers 30. Nothing due
    // or no cash disables it.
    const bool payable = wages.Payable() > 0;
    // No amount is captured here. The label's figure dates from the drawing, and the simulation
    // settles the payment when the button is pressed.
    const Action pay = Changing(ui, id, [&ui, id] { ui.Sim().PayEmployeeWages(id); });
    ui.Btn(page, payable ? Copy::PayAmount(wages.Payable()) : Copy::Pay, {327, 648, 276, 49}, pay).interactable =
        payable;

    // Opens the confirmation and changes nothing yet, hence no commit.
    const Action dismiss = [&ui, id] { ConfirmEmployeeDismiss(ui, id); };
    ui.Btn(page, Copy::Dismiss, {619, 648, 282, 49}, dismiss, Palette::Hazard);
    WageNote(ui, page, {35, 708, 865, 35}, wages, active ? Copy::PayrollHint : Copy::ShiftPaused);
    ui.Btn(page, Copy::BackToTeam, {35, 748, 278, 33}, OpeningApp(ui, OwnerApp::Karyawan), Palette::Line);
}

}  // namespace

void ShowEmployeeDetail(GameUI& ui, int id) {
    const EmployeeState* employee = ui.Sim().Employee(id);
    if (!employee) return ShowEmployees(ui);

    EmployeePageState& memory = EmployeePage(ui);
    // Must be compared before `detailId` is overwritten below. A redraw of the same employee keeps
    // the tier and the scroll position.
    if (memory.detailId != id) {
        memory.detailScroll = 1;
        PreviewNextLevel(ui, id);
    }
    memory.detailId = id;
    // Cancelling a dismissal leads here, so the mark set by `ConfirmEmployeeDismiss` is taken
    // back.
    memory.confirmDismiss = false;

    Image& page = ui.Modal(Copy::DetailTitle, Copy::EmployeeIntro(employee->name), 790);
    AddFigures(ui, page, *employee);
    ui.Text(page, Copy::TrainingScrollHint, 12, {35, 276, 865, 23}, Palette::Muted, Regular, Align::Left);

    engine::ScrollView& list = EmployeeScrollView(page, "EmployeeDetailContent", {33, 305, 870, 326});
    AddBenefits(ui, list.Content(), *employee);
    BuildEmployeeTraining(ui, list.Content(), *employee);
    AddCurrentWork(ui, list.Content(), *employee);
    AddAssignment(ui, list.Content(), *employee);
    // Follows the four cards because the list has to be filled first. The list's handler keeps a
    // reference to `detailScroll`, which is why a local variable would not do.
    RememberScroll(list, memory.detailScroll);

    AddCommands(ui, page, *employee);
}

void ConfirmEmployeeDismiss(GameUI& ui, int id) {
    const EmployeeState* employee = ui.Sim().Employee(id);
    if (!employee) return ShowEmployees(ui);
    // Recording the id lets Cancel return to the same employee without resetting the tier and the
    // scroll position.
    EmployeePage(ui).detailId = id;
    EmployeePage(ui).confirmDismiss = true;

    const WagePayment wages{.due = EmployeeAmountDue(*employee), .cash = ui.State().cash};
    Image& page = ui.Modal(Copy::DismissTitle, Copy::DismissIntro, 458);
    ui.Text(page, Copy::DismissDescription(employee->name, TaskName(employee->task), wages.due), 21,
            {35, 138, 865, 156});
    // Dismissal takes the full amount due, unlike a wage payment, which may be partial. With 50
    // due and 30 in cash this names the missing 20, and the confirm button below stays disabled.
    if (wages.Short())
        ui.Text(page, Copy::MoneyMissing(wages.due - wages.cash), 14, {35, 305, 865, 38}, Palette::Hazard);

    // Once the employee is gone, drawing the detail leads to the team.
    const Action dismiss = Changing(ui, id, [&ui, id] { ui.Sim().FireEmployee(id); });
    Button& confirm = ui.Btn(page, wages.due > 0 ? Copy::ConfirmDismiss : Copy::ConfirmDismissNoPay, {35, 362, 428, 55},
                             dismiss, Palette::Hazard);
    confirm.interactable = !wages.Short();
    const Action keep = [&ui, id] { ShowEmployeeDetail(ui, id); };
    ui.Btn(page, Copy::Cancel, {479, 362, 422, 55}, keep, Palette::Line);
}

}  // namespace lumora
