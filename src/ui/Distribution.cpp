/*
 * Sums up how far the day's portions have reached the unlocked schools, and shows the result as a
 * HUD panel and as a modal table. Both build a fresh DistributionSummary from the simulation
 * instead of sharing a stored one. The summary decides the warning text, the panel's colours and
 * the height of the modal, while the table rows ask the simulation directly. A tap on the panel
 * opens the table, which is laid out once, whereas the panel changes with each Refresh.
 */
#include "ui/Distribution.h"

#include <fmt/format.h>

#include "control/Alerts.h"
#include "control/GameController.h"
#include "tablet/OwnerPages.h"
#include "tablet/PageWidgets.h"
#include "text/PlayerTextDaily.h"
#include "text/PlayerTextHud.h"
#include "text/PlayerTextOwner.h"
#include "text/PlayerTextProgression.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::DistributionCopy;
using Palette::SimulatorMuted;

struct Tone {
    Color background;
    Color text;
};

constexpr Tone DueTone{{0.29f, 0.18f, 0.055f, 0.94f}, ColorOf("F7D284")};
/// By severity.
constexpr Tone WidgetTones[] = {
    {Palette::SimulatorGlass, SimulatorMuted}, DueTone, DueTone, {{0.32f, 0.08f, 0.055f, 0.94f}, ColorOf("FFB0A2")}};

constexpr float AdviceTop = 180;
constexpr float ShortestAdvice = 60;

// The table
constexpr float RowsTop = 266;
constexpr float RowPitch = 74;
// Holds what follows the last row: the button ends at 118 + 46 = 164, which leaves 6 to the end of
// the page.
constexpr float FooterHeight = 170;
constexpr float RowLeft = 33;

struct Column {
    float x, width;  // in a row

    constexpr Rect At(float y, float height) const { return {x, y, width, height}; }
};
/// In the order of `Copy::Columns`.
constexpr Column TableColumns[] = {{16, 260}, {286, 126}, {414, 100}, {528, 89}, {628, 226}};

// The order of the tests matters. A closed day hides all deadlines, and once no school waits,
// `earliest` is -1 and must not be used as an index. That second case also covers a day without
// unlocked schools.
std::string WarningText(const Simulation& sim, const DistributionSummary& summary) {
    if (sim.State().dayClosed) return Copy::DayClosed;
    if (summary.waiting.schools == 0) return Copy::AllReceived;
    if (summary.severity > 0) {
        const DistributionSummary::Waiting& worst = summary.worst;
        return Copy::Warning(worst.schools, worst.portions, sim.SchoolMinutesUntilDeadline(worst.earliest),
                             summary.severity);
    }
    const int next = summary.waiting.earliest;
    return Copy::NextDeadline(Simulation::SchoolNames[next], Simulation::SchoolDeadlineMinute(next));
}

Tone RowTone(SchoolDeliveryStatus status) {
    switch (status) {
        case SchoolDeliveryStatus::Overdue: return {Palette::SpoiledRow, Palette::Danger};
        case SchoolDeliveryStatus::Urgent:
        case SchoolDeliveryStatus::DueSoon: return {ColorOf("F1E7CF"), Palette::Warning};
        case SchoolDeliveryStatus::Complete: return {ColorOf("E0EBD9"), Palette::Green};
        case SchoolDeliveryStatus::Locked:
        case SchoolDeliveryStatus::Waiting: break;
    }
    return {Palette::ListRow, Palette::Muted};
}

void DistributionCard(GameUI& ui, Widget& page, int column, const char* title, const std::string& value) {
    Image& card = Panel(page, {CardX(column), 132, CardWidth, 90}, ColorOf("E8EBD9"));
    ui.Text(card, title, 11, {16, 11, 242, 21}, Palette::Green, Bold);
    FitValueText(ui.Text(card, value, 23, {16, 39, 242, 36}, Palette::Ink, Bold));
}

void AddSchoolRow(GameUI& ui, Widget& page, int school, float top) {
    const Simulation& sim = ui.Sim();
    const SchoolDeliveryStatus status = sim.GetSchoolDeliveryStatus(school);
    const int received = sim.SchoolReceived(school);
    const Tone tone = RowTone(status);
    Image& row = Panel(page, {RowLeft, top, 870, 66}, tone.background);
    row.name = fmt::format("Penyaluran {}", Simulation::SchoolNames[school]);

    const auto cell = [&](std::string_view text, int size, const Rect& box, Color color, Weight weight) {
        FitValueText(ui.Text(row, text, size, box, color, weight, Align::Left), 10);
    };
    // Binds exactly five entries, so adding or dropping a column fails to compile here until its
    // cell is handled too.
    const auto& [name, got, missing, deadline, schedule] = TableColumns;
    cell(Simulation::SchoolNames[school], 17, name.At(9, 26), Palette::Ink, Bold);
    cell(Copy::SchoolTransit(sim.SchoolInTransit(school)), 12, name.At(36, 20), Palette::Muted, Regular);
    cell(fmt::format("{} / {}", received, sim.SchoolTarget(school)), 20, got.At(17, 32), Palette::Ink, Bold);
    cell(Copy::Missing(sim.SchoolRemaining(school)), 15, missing.At(17, 32), Palette::Ink, Regular);
    cell(Simulation::FormatClockMinute(Simulation::SchoolDeadlineMinute(school)), 18, deadline.At(17, 32), Palette::Ink,
         Bold);
    cell(Copy::Status(status, received), 14, schedule.At(9, 26), tone.text, Bold);
    cell(Copy::Timing(status, sim.SchoolMinutesUntilDeadline(school)), 12, schedule.At(36, 20), tone.text, Regular);
}

}  // namespace

void DistributionSummary::Waiting::Add(int school, int missing) {
    ++schools;
    portions += missing;
    // The test for -1 comes first, as -1 is no index for the deadline lookup. On a tie the strict
    // comparison keeps the school that was added first.
    if (earliest < 0 || Simulation::SchoolDeadlineMinute(school) < Simulation::SchoolDeadlineMinute(earliest)) {
        earliest = school;
    }
}

// One pass finds both the total and the worst group. With levels 1, 2, 1 the first school opens
// `worst` at 1, the second raises severity to 2 and clears it, and the third is left out, so
// `waiting` counts three schools and `worst` one.
DistributionSummary::DistributionSummary(const Simulation& sim) {
    for (int school = 0; school < Simulation::SchoolCount; ++school) {
        if (!sim.SchoolUnlocked(school)) continue;
        // Counted before the test for missing portions, so that Complete() can subtract the
        // waiting schools from it.
        ++active;
        const int missing = sim.SchoolRemaining(school);
        if (missing == 0) continue;
        waiting.Add(school, missing);

        const int level = DeliveryAlerts::DeliveryWarningLevel(sim.GetSchoolDeliveryStatus(school));
        if (level > severity) {
            severity = level;
            worst = {};
        }
        if (level == severity) worst.Add(school, missing);
    }
}

// The labels are built inside `panel_`, so it must stay declared above them in the class. The
// height of 220 and the advice's height of 0 last only until Refresh sets both.
DistributionWidget::DistributionWidget(GameUI& ui)
    : ui_(ui),
      panel_(GlassPanel<Button>(ui, Copy::Goal, Anchor::TopLeft, {HudMargin, 0}, {ColumnWidth, 220})),
      received_(LiveText(ui, panel_, "Porsi diterima", 23, {14, 32, 240, 30}, Palette::White, Bold, Align::Left)),
      percent_(LiveText(ui, panel_, "Persen diterima", 20, {264, 33, 62, 28}, Palette::White, Bold, Align::Right)),
      schools_(LiveText(ui, panel_, "Sekolah tuntas", 14, {14, 66, ColumnTextWidth, 21}, SimulatorMuted, Regular)),
      warning_(LiveText(ui, panel_, "Batas pengantaran", 14, {14, 88, ColumnTextWidth, 44}, SimulatorMuted, Bold,
                        Align::Left)),
      coverage_(panel_, "Cakupan penyaluran MBG", "Porsi diterima sekolah", {14, 140, ColumnTextWidth, 4}),
      mission_(
          Named(ui.Text(panel_, "", 16, {14, AdviceTop, ColumnTextWidth, 0}, Palette::White), "Langkah berikutnya")) {
    Toolkit::StyleButtonStates(ui.OnClick(panel_, ui.Showing(ShowDistributionDetails)));
    ui.Text(panel_, Copy::Heading, 14, {14, 8, 237, 22}, SimulatorMuted, Bold, Align::Left);
    ui.Text(panel_, "›", 23, {296, 3, 30, 28}, Palette::Orange, Bold, Align::Right);
    Named(ui.Text(panel_, Copy::Goal, 13, {14, 156, ColumnTextWidth, 21}, Palette::Orange, Bold), "TUJUAN HARI INI");
}

void DistributionWidget::Refresh() {
    const Simulation& sim = ui_.Sim();
    const DistributionSummary summary(sim);
    // The divisor is at least 1, so a target of 0 causes no division by zero. The clamp stops bar
    // and percentage at full: 250 served of 200 gives 1.25, shown as 100%.
    const float covered = Clamp01(static_cast<float>(sim.Served()) / static_cast<float>(std::max(1, sim.Target())));
    received_.SetText(Copy::Received(sim.Served(), sim.Target()));
    percent_.SetText(fmt::format("{}%", RoundToInt(covered * 100)));
    schools_.SetText(Copy::Schools(summary.Complete(), summary.active, summary.waiting.portions));
    warning_.SetText(WarningText(sim, summary));
    coverage_.Show(covered);

    // Schools may still be late when the day closes, so the calm tone is forced here, in step with
    // WarningText.
    const Tone& tone = WidgetTones[sim.State().dayClosed ? 0 : summary.severity];
    warning_.color = tone.text;
    panel_.color = tone.background;
    panel_.interactable = !ui_.Game().Paused();

    mission_.SetText(OwnerNextStep(sim));
    // The text must be set before its height is measured. A preferred height of 75 gives 77 and a
    // panel of 180 + 77 + 12 = 269, while a short text is held at 60, for a panel of 252.
    mission_.size.y = std::max(ShortestAdvice, mission_.PreferredHeight() + 2);
    panel_.size.y = AdviceTop + mission_.size.y + 12;
}

void ShowDistributionDetails(GameUI& ui) {
    if (!ui.Game().Started() || ui.Game().Paused()) return;
    const Simulation& sim = ui.Sim();
    const DistributionSummary summary(sim);
    // The page height is fixed before the rows exist, so `active` has to count the same schools as
    // the loop below; both test SchoolUnlocked. Three schools give 266 + 222 + 170 = 658.
    Image& page = ui.Modal(Copy::Title, Copy::Subtitle(sim.State().day, sim.Minute()),
                           RowsTop + RowPitch * static_cast<float>(summary.active) + FooterHeight);

    DistributionCard(ui, page, 0, Copy::ReceivedCard, Copy::Received(sim.Served(), sim.Target()));
    DistributionCard(ui, page, 1, Copy::CompleteCard, Copy::CompleteSchools(summary.Complete(), summary.active));
    DistributionCard(ui, page, 2, Copy::MissingCard, Copy::Missing(sim.Target() - sim.Served()));

    for (std::size_t i = 0; i < Copy::Columns.size(); ++i) {
        const Column& column = TableColumns[i];
        ui.Text(page, Copy::Columns[i], 12, {RowLeft + column.x, 238, column.width, 20}, Palette::Muted, Bold);
    }
    float top = RowsTop;
    for (int school = 0; school < Simulation::SchoolCount; ++school) {
        if (!sim.SchoolUnlocked(school)) continue;
        AddSchoolRow(ui, page, school, top);
        // Moves on only for drawn rows, so locked schools leave no gap, and after the loop it
        // marks where the footer starts.
        top += RowPitch;
    }

    ui.Text(page, PlayerText::KitchenProgression::FoodLocations(sim), 16, {35, top + 10, 865, 46}, Palette::Green,
            Bold);
    ui.Text(page, Copy::TransitNote, 13, {35, top + 63, 865, 40}, Palette::Muted);
    ui.Btn(page, PlayerText::Owner::ReturnToPlay, {35, top + 118, 866, 46}, ClosingToOwner(ui));
}

}  // namespace lumora
