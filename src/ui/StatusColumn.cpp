/*
 * Fills the HUD's left column with the environment scores, the goal and the food warning, and
 * scales it to the free height. Refresh reads the simulation, sets which panels are visible and
 * then lays them out; Update repeats just the layout, so the column follows changes in screen size
 * or in the controls below it. While the onboarding panel is wanted, the first two panels are
 * hidden but the food warning can still appear.
 */
#include "ui/StatusColumn.h"

#include <fmt/format.h>

#include "control/GameController.h"
#include "tablet/HazardPages.h"
#include "text/PlayerTextHazards.h"
#include "text/PlayerTextHud.h"
#include "ui/Onboarding.h"
#include "ui/WorkPanels.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::HudCopy;
using Palette::White;

/// By danger level.
constexpr Color DangerColors[] = {Palette::Safe, ColorOf("EBC96A"), ColorOf("F0A164"), Palette::Critical};
// The index in DangerColors from which the whole panel takes the alarmed glass.
constexpr int AlarmingLevel = 2;
constexpr Color AlarmedGlass{0.22f, 0.08f, 0.055f, 0.91f};
constexpr float ScorePitch = 34;

constexpr float ShownRisk = 40;
constexpr Color RiskColor{0.4f, 0.19f, 0.1f, 0.92f};

constexpr float PanelGap = 12;
constexpr float SmallestScale = 0.45f;
constexpr float DrivingParcelHintReserve = 218;

// Level 0 is safe, 1 and 2 share the amber, and 3 or more is critical.
Color ViralColor(int level) {
    return level >= 3 ? Palette::Critical : level > 0 ? ColorOf("F0C076") : Palette::Safe;
}

}  // namespace

// The members are built in the order of the class, and that order matters: the texts need
// `panel_`, and BuildViralBar puts its parts on `viralButton_`.
EnvironmentPanel::EnvironmentPanel(GameUI& ui)
    : ui_(ui),
      panel_(Passive(GlassPanel(ui, "Statistik lingkungan RULO", Anchor::TopLeft, {HudMargin, 0}, {ColumnWidth, 174}))),
      danger_(LiveText(ui, panel_, "Level bahaya RULO", 13, {14, 108, ColumnTextWidth, 22}, Palette::SimulatorMuted,
                       Bold, Align::Left)),
      viralButton_(
          ui.SimulatorButton(panel_, "", {0, 133, ColumnWidth, 37}, ui.Showing(ShowViralDetails), {1, 1, 1, 0.055f})),
      viral_(BuildViralBar()) {
    for (const char* label : Copy::EnvironmentRows)
        scores_.push_back(BuildScore(label, 8 + ScorePitch * scores_.size()));
}

EnvironmentPanel::Gauge EnvironmentPanel::BuildScore(const char* label, float top) {
    ui_.Text(panel_, label, 15, {14, top, 156, 22}, White, Bold, Align::Left);
    return {LiveText(ui_, panel_, fmt::format("{} skor", label), 14, {168, top, 76, 22}, White, Bold, Align::Right),
            LiveText(ui_, panel_, fmt::format("{} level", label), 13, {250, top, 76, 22}, White, Bold, Align::Right),
            Meter(panel_, fmt::format("{} bar", label), fmt::format("{} nilai", label),
                  {14, top + 24, ColumnTextWidth, 4})};
}

EnvironmentPanel::Gauge EnvironmentPanel::BuildViralBar() {
    Named(viralButton_, "Viral point dan uang damai");
    ui_.Text(viralButton_, Copy::ViralPoints, 14, {14, 3, 153, 22}, White, Bold, Align::Left);
    return {LiveText(ui_, viralButton_, "Viral skor", 14, {162, 3, 89, 22}, White, Bold, Align::Right),
            LiveText(ui_, viralButton_, "Viral level", 13, {257, 3, 69, 22}, White, Bold, Align::Right),
            Meter(viralButton_, "Batas penutupan RULO", "Viral point", {14, 29, ColumnTextWidth, 4})};
}

// `share` is the filled part of the bar, with 1 as full. The colour goes to the word and the bar,
// while the figure keeps its own.
void EnvironmentPanel::Gauge::Show(std::string_view figure, std::string_view word, float share, Color color) {
    value.SetText(figure);
    level.SetText(word);
    level.color = color;
    bar.Show(share);
    bar.SetColor(color);
}

void EnvironmentPanel::Refresh() {
    const Simulation& sim = ui_.Sim();
    // One value for each of Copy::EnvironmentRows, in the same order. The loop counts rows, not
    // values, so a row added there needs a value here.
    const float scores[] = {sim.Cleanliness(), sim.SecurityScore(), sim.State().publicTrust};
    for (std::size_t i = 0; i < scores_.size(); ++i) {
        // Clamped first, so that figure, level and bar agree: 104 shows as 100 with a full bar,
        // and 73.4 as 73 with a share of 0.734.
        const float score = Clamp(scores[i], 0, 100);
        const int level = Simulation::DangerLevelFor(score);
        scores_[i].Show(Copy::EnvironmentScore(RoundToInt(score)), Copy::DangerName(level), score / 100,
                        DangerColors[level]);
    }

    // Used as an index below, as is each row's level, so levels must stay within the four entries
    // of DangerColors.
    const int worst = sim.DangerLevel();
    danger_.SetText(Copy::EnvironmentDanger(worst, sim.State().litter.size()));
    danger_.color = DangerColors[worst];
    panel_.color = worst >= AlarmingLevel ? AlarmedGlass : Palette::SimulatorGlass;

    // The cast makes this a float division, which keeps the fraction the bar needs.
    viral_.Show(Copy::ViralScore(sim.ViralPoints()), PlayerText::ViralCopy::Label(sim.ViralLevel()),
                static_cast<float>(sim.ViralPoints()) / Simulation::ViralPointLimit, ViralColor(sim.ViralLevel()));
    // The details cannot be opened while the game is paused.
    viralButton_.interactable = !ui_.Game().Paused();
}

StatusColumn::StatusColumn(GameUI& ui)
    : ui_(ui),
      environment_(ui),
      goal_(ui),
      riskStrip_(Panel(ui.Hud(), "Peringatan pangan", Anchor::TopLeft, {HudMargin, 0}, {ColumnWidth, 38}, RiskColor)),
      risk_(LiveText(ui, riskStrip_, "Risiko pangan meningkat", 15, {14, 6, ColumnTextWidth, 26}, White, Bold,
                     Align::Left)) {}

void StatusColumn::Refresh() {
    if (!ui_.Hud().ActiveSelf()) return;
    const bool guided = OnboardingPanel::Wanted(ui_.Game());
    environment_.Face().SetActive(!guided);
    goal_.Face().SetActive(!guided);
    environment_.Refresh();
    goal_.Refresh();
    // Has to come before Arrange, which counts the strip's height only if it is active.
    RefreshRisk();
    Arrange();
}

void StatusColumn::RefreshRisk() {
    const float risk = ui_.Sim().CurrentRisk();
    riskStrip_.SetActive(risk >= ShownRisk);
    if (!riskStrip_.ActiveSelf()) return;
    const int spoiled = ui_.Sim().SpoiledPortions();
    // Spoiled portions take precedence over the bare score, but they are mentioned only once the
    // risk has reached ShownRisk.
    risk_.SetText(spoiled > 0 ? Copy::SpoiledFood(spoiled) : Copy::RiskScore(RoundToInt(risk)));
}

// The height to keep free at the bottom. The first match wins: the stick, which is not counted in
// the overview, then the parcel hint, whose reserve depends on being in a vehicle, then the plain
// margin.
float StatusColumn::BottomReserve() const {
    const GameController& game = ui_.Game();
    if (ui_.ScreenControlsEnabled() && !game.Overview()) return StickReserve;
    if (SupplyHud::Wanted(game)) return game.InVehicle() ? DrivingParcelHintReserve : ParcelHintReserve;
    return HudMargin;
}

void StatusColumn::Arrange() {
    Widget* const panels[] = {&environment_.Face(), &goal_.Face(), &riskStrip_};
    // The environment and goal panels count even when hidden, so the warning keeps its place below
    // them.
    float height = environment_.Face().size.y + PanelGap + goal_.Face().size.y;
    if (riskStrip_.ActiveSelf()) height += PanelGap + riskStrip_.size.y;
    // With 300 units free for a column of 400 the scale is 0.75. It never enlarges the panels, and
    // below SmallestScale it stops shrinking, so a very low screen can let the column run into the
    // reserve.
    const float scale = Clamp((ui_.Root().Extent().y - ColumnTop - BottomReserve()) / height, SmallestScale, 1);

    float top = ColumnTop;
    for (Widget* panel : panels) {
        panel->scale = Vec2(scale);
        // Positions grow upwards from the top anchor, hence the minus. The gaps shrink with the
        // panels, as the scale was worked out with them included.
        panel->position.y = -top;
        top += (panel->size.y + PanelGap) * scale;
    }
}

}  // namespace lumora
