/*
 * Shows the state of the game in the HUD's top row and in a pause banner. The constructors create
 * the widgets once; Refresh then copies money, level, clock, trust and speed into them, and moves
 * the notice to suit walking or driving. The pause button and the banner share one test of being
 * paused, which leaves out a day that has closed.
 */
#include "ui/MainHud.h"

#include "control/GameController.h"
#include "control/RouteGuidance.h"
#include "tablet/HazardPages.h"
#include "tablet/Screens.h"
#include "text/PlayerTextHud.h"
#include "ui/HudParts.h"
#include "village/VillageWorld.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::HudCopy;
using Palette::SimulatorMuted;

constexpr float ButtonSide = 80;
/// The notice's lower edge: from the bottom on foot; in the van from the top, above any directions.
constexpr float WalkingNoticeHeight = 280;
constexpr float DrivingNoticeDrop = 286;
constexpr float GuidedNoticeDrop = 236;
/// The pause banner's distance from the top edge. In the overview the zoom bar has its usual place.
constexpr float BannerDrop = 164;
constexpr float OverviewBannerDrop = 332;

// In a closed day the banner therefore stays hidden and the button keeps its pause icon, even if
// the game is paused.
bool PausedInOpenDay(const GameController& game) {
    return game.Paused() && !game.State().dayClosed;
}

// A speed between two icons takes the lower one: 4 shows Speed3 and 2 shows Speed1.
HudActionIcon SpeedIcon(int speed) {
    return speed >= 5 ? HudActionIcon::Speed5 : speed >= 3 ? HudActionIcon::Speed3 : HudActionIcon::Speed1;
}

// `room` is the height of the whole interface. The drop is taken from it because the result counts
// from the bottom: in a room of 900 the notice goes to 614, or to 664 with directions. In a low
// room the walking height is the floor: 500 - 286 gives 214, so 280 is used.
float NoticeHeight(const GameController& game, float room) {
    if (!game.InVehicle() || game.Overview()) return WalkingNoticeHeight;
    const bool guided = game.Navigation().NavigationTarget() && game.Playing();
    return std::max(WalkingNoticeHeight, room - (guided ? GuidedNoticeDrop : DrivingNoticeDrop));
}

// `sky` may be null. The phase name is then empty, but the hour at which the day ends is still
// shown.
std::string DaylightLine(const Simulation& sim, const DayNightEnvironment* sky) {
    if (sky && sky->Previewing()) return Copy::SkyPreview(sky->ClockText());
    return Copy::DayChange(sky ? sky->PhaseName() : "",
                           Simulation::FormatClockMinute(sim.MinuteAtElapsed(Simulation::DayDuration)));
}

}  // namespace

// The labels are placed in `wallet_`, so it must stay declared before them: members are
// initialised in the order of their declaration.
MainHud::MainHud(GameUI& ui)
    : ui_(ui),
      crosshair_(Passive(Panel(ui.Hud(), "Bidik", Anchor::Center, {0, 0}, {5, 5}, Palette::White))),
      wallet_(GlassPanel(ui, "Header", Anchor::TopLeft, {HudMargin, -HudMargin}, {ColumnWidth, 68})),
      money_(LiveText(ui, wallet_, "Saldo", 25, {14, 27, 230, 35})),
      level_(LiveText(ui, wallet_, "RULO L1", 15, {254, 30, 72, 26}, Palette::Orange, Bold, Align::Right)) {
    Named(ui.Text(wallet_, Copy::DailyMoney, 14, {14, 8, 230, 19}, SimulatorMuted, Bold), "KAS OPERASIONAL");
    BuildClock();
    BuildButtons();
}

void MainHud::BuildClock() {
    Image& panel = GlassPanel(ui_, "Waktu dan hari", Anchor::TopRight, {-HudMargin, -HudMargin}, {260, 104});
    day_ = LiveText(ui_, panel, "Hari", 14, {14, 10, 232, 19}, SimulatorMuted);
    clock_ = LiveText(ui_, panel, "Jam", 26, {14, 32, 106, 36}, Palette::White, Bold, Align::Left);
    trust_ = LiveText(ui_, panel, "Kepercayaan", 14, {122, 28, 124, 44}, SimulatorMuted, Regular, Align::Right);
    daylight_ = LiveText(ui_, panel, "Jam lingkungan", 13, {14, 76, 232, 22}, SimulatorMuted, Regular);
}

void MainHud::BuildButtons() {
    using enum HudActionIcon;
    Widget& news = At(ui_.Hud(), "Kabar desa", Anchor::TopLeft, {384, -HudMargin}, {ButtonSide, 108});
    // Hidden until RefreshButtons finds an event available.
    event_ = Hidden(
        ui_.IconActionButton(news, "Kabar desa", News, {0, 0}, ButtonSide, ui_.Showing(ShowEvent), Palette::Orange));

    // Three buttons of 80 at steps of 96 leave gaps of 16 and fill the row's 272 exactly.
    Widget& row = At(ui_.Hud(), "Navigasi", Anchor::TopRight, {-304, -HudMargin}, {272, 108});
    ui_.IconActionButton(row, "Tablet [TAB]", Tablet, {0, 0}, ButtonSide, ui_.Showing(ShowTablet));
    pause_ = ui_.IconActionButton(row, "Jeda permainan", Pause, {96, 0}, ButtonSide, [this] { PauseOrResume(); });
    speed_ = ui_.IconActionButton(row, "Kecepatan waktu", Speed1, {192, 0}, ButtonSide,
                                  [this] { ui_.Game().ToggleSpeed(); });
}

// A pause in a closed day does not count here, so the press then opens the menu instead of
// resuming.
void MainHud::PauseOrResume() {
    PausedInOpenDay(ui_.Game()) ? ui_.Game().ResumeGameplay() : ShowPauseMenu(ui_);
}

void MainHud::Refresh() {
    const GameController& game = ui_.Game();
    crosshair_.SetActive(game.FirstPerson());
    money_.SetText(Rupiah(game.State().cash));
    level_.SetText(Copy::Level(game.State().ruloLevel));
    RefreshClock();
    RefreshButtons();
    // Worked out anew on each refresh, as both the vehicle and the height of the interface can
    // change.
    ui_.Notices().SetHeight(NoticeHeight(game, ui_.Root().Extent().y));
}

void MainHud::RefreshClock() {
    const Simulation& sim = ui_.Sim();
    day_->SetText(Copy::ServiceDay(sim.State().day));
    clock_->SetText(sim.ClockText());
    trust_->SetText(Copy::TrustScore(RoundToInt(sim.State().publicTrust)));
    daylight_->SetText(DaylightLine(sim, ui_.Game().World().DayNight()));
}

void MainHud::RefreshButtons() {
    const GameController& game = ui_.Game();
    event_->SetActive(game.Sim().EventAvailable());
    pause_->SetActionIcon(PausedInOpenDay(game) ? HudActionIcon::Resume : HudActionIcon::Pause);
    speed_->SetActionIcon(SpeedIcon(game.Speed()));
}

PauseBanner::PauseBanner(GameUI& ui)
    : ui_(ui),
      banner_(Hidden(Bg(At<Button>(ui.Hud(), "Jeda", Anchor::Top, {0, -BannerDrop}, {430, 58}), Palette::ControlFace))),
      text_(LiveText(ui, banner_, "Teks jeda", 17, {48, 14, 370, 30}, Palette::White, Bold, Align::Center)) {
    // The handler keeps a reference, so `ui` must outlive the banner.
    ui.OnClick(banner_, [&ui] { ui.Game().ResumeGameplay(); });
    ui.CenteredGlyph(banner_, "Ikon lanjut", HudActionIcon::Resume, {-190, 0}, 28, Palette::White);
}

void PauseBanner::Refresh() {
    banner_.SetActive(PausedInOpenDay(ui_.Game()));
    // Negative, since an anchored position has y up and the banner hangs from the top.
    banner_.position.y = ui_.Game().Overview() ? -OverviewBannerDrop : -BannerDrop;
    text_.SetText(Copy::PauseBanner(ui_.Mobile()));
}

}  // namespace lumora
