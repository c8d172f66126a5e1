/*
 * Runs the screen while the player visits another kitchen. Update keeps the visit's controls in
 * place and refreshes the overlay, which is built on first use and then shown or hidden by the
 * online view and the modal state; exit guidance, puzzle panel and notice height follow from the
 * same refresh. SetVisitControls(false) moves stick and look area back to the normal HUD, and
 * neither Update nor Refresh calls it. Widgets are kept once built, so the hiding paths have to
 * cope with ones that do not exist yet.
 */
#include "online/VisitHud.h"

#include <cmath>

#include <fmt/format.h>

#include "control/GameController.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "online/HexPuzzlePanel.h"
#include "online/OnlinePageWidgets.h"
#include "online/OnlinePages.h"
#include "online/OnlinePlay.h"
#include "region/FacilityLayout.h"
#include "text/PlayerTextHud.h"
#include "ui/LookArea.h"
#include "ui/MainHud.h"
#include "ui/MovementControls.h"
#include "ui/TouchControls.h"
#include "village/VillageWorld.h"

namespace lumora {
namespace {

constexpr Color HudColor = ColorOf("14243AEF");
constexpr Color HitLit = ColorOf("DE7B67");
constexpr Color HitUnlit = ColorOf("496B82");
constexpr Color ExitGreen = ColorOf("62B185");
constexpr Color ExitDistance = ColorOf("8BD1A7");

constexpr float WaypointReached = 0.55f;
constexpr float PinHeight = 1.65f;
constexpr auto WalletLabel = "KAS OPERASIONAL";

int SiblingIndex(const Widget& widget) {
    const auto siblings = widget.Parent()->Children();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == &widget) return static_cast<int>(i);
    }
    return 0;
}

}  // namespace

VisitHud::VisitHud(GameUI& ui) : ui_(ui) {}

VisitHud::~VisitHud() = default;

const MultiplayerUiView& VisitHud::View() const {
    return ui_.Get<OnlinePages>().View();
}

const MultiplayerUiActions& VisitHud::Actions() const {
    return ui_.Get<OnlinePages>().Actions();
}

// Every frame, and with the HUD

void VisitHud::Update(float) {
    if (ui_.Game().OnlineVisiting()) SetVisitControls(true);
    RefreshMultiplayerOverlay();
}

void VisitHud::Refresh() {
    if (ui_.Game().OnlineVisiting()) SetVisitControls(true);
}

void VisitHud::SetVisitControls(bool active) {
    Widget& controls = ui_.Get<MovementControls>().Group();
    TouchLook& look = ui_.Look();
    // Runs on each call, ahead of the early return below, so the label is reset even when the
    // controls were never moved.
    if (auto* wallet = ui_.Get<MainHud>().Wallet().Find<Label>(WalletLabel)) {
        wallet->SetText(active ? "Saldo dapur dikunjungi" : PlayerText::HudCopy::DailyMoney);
    }

    if (active) {
        // Moves the two only once per visit; a later frame would otherwise record their places
        // under the root as the ones to return to. They leave the HUD because it is switched off
        // just below, while they have to stay usable.
        if (!visitControlsReparented_) {
            visitControlsReparented_ = ControlPlaces{SiblingIndex(controls), SiblingIndex(look)};
            controls.SetParent(ui_.Root());
            controls.SetSiblingIndex(1);
            look.SetParent(ui_.Root());
            look.SetAsFirstSibling();
        }
        const bool modal = ui_.ModalOpen();
        ui_.Hud().SetActive(false);
        controls.SetActive(ui_.ScreenControlsEnabled() && !modal);
        // A lost connection stops walking but leaves looking around possible; a modal stops both.
        ui_.Stick().SetInputEnabled(!modal && View().Connected);
        look.SetActive(!modal);
        return;
    }
    if (!visitControlsReparented_) return;
    // Taking the places out also clears the flag, so the next visit records them afresh.
    const ControlPlaces places = *std::exchange(visitControlsReparented_, std::nullopt);
    controls.SetParent(ui_.Hud());
    controls.SetSiblingIndex(places.stick);
    look.SetParent(ui_.Hud());
    look.SetSiblingIndex(places.look);
    ui_.ResetStick();
}

// The overlay

void VisitHud::BuildMultiplayerOverlay() {
    if (hud_) return;
    Image& hud =
        Passive(lumora::Panel(ui_.Root(), "HUD kunjungan online", Anchor::Top, {0, -16}, {Width, Height}, HudColor));
    hud_ = hud;
    ui_.Text(hud, "KUNJUNGAN DAPUR", 12, {14, 9, 246, 22}, Palette::UtilityMuted, Bold);
    time_ = Named(ui_.Text(hud, "20:00", 22, {14, 32, 171, 32}, Palette::White, Bold), "Sisa waktu kunjungan");
    loot_ = Named(ui_.Text(hud, "", 15, {14, 72, 313, 35}, Palette::Orange, Bold), "Uang terbawa");
    for (std::size_t i = 0; i < hitLights_.size(); ++i) {
        Image& light = lumora::Panel(hud, {197 + 28.f * i, 38, 20, 20}, Palette::ControlFace);
        hitLights_[i] = Passive(Named(light, fmt::format("Pukulan penjaga {}", i + 1)));
    }
    // The actions are read when pressed: the client binds them anew when its address changes.
    const auto act = [this](auto member) {
        return [this, member] {
            // action is a copy, so it stays intact if the call itself binds the actions anew; an
            // unset one does nothing.
            if (const auto action = Actions().*member) action();
        };
    };
    startTheft_ = MultiplayerButton(ui_, hud, "Mulai ambil uang online", "Ambil · E", {333, 10}, 176,
                                    act(&MultiplayerUiActions::StartTheft), false, true);
    leave_ = MultiplayerButton(ui_, hud, "Keluar simpan hasil online", "Keluar & Simpan", {333, 66}, 176,
                               act(&MultiplayerUiActions::LeaveVisit), false, false);

    puzzle_ = std::make_unique<HexPuzzlePanel>(ui_, *this);
    hud.SetActive(false);
}

void VisitHud::RefreshMultiplayerOverlay() {
    GameController& game = ui_.Game();
    const MultiplayerUiView& view = View();
    // All of these must hold before the visit is dereferenced below; otherwise whatever this HUD
    // has put up is hidden.
    if (!game.Started() || !game.OnlineVisiting() || !view.SignedIn || !VisitActive(view.Visit)) {
        return HideMultiplayerOverlay();
    }
    BuildMultiplayerOverlay();
    const VisitSession& visit = *view.Visit;
    const LocalTheftUiState& puzzle = view.LocalPuzzle;
    const bool modal = ui_.ModalOpen();
    hud_->SetActive(!modal);
    puzzle_->SetVisible(!modal && puzzle.Active);

    const Vec2 room = ui_.Root().Extent();
    // Full size needs a height of 56 + 570 = 626. A root 341 high gives (341 - 56) / 570 = 0.5 if
    // the width allows it. A root smaller than the margins gives a negative value, hence the 0.1
    // floor below.
    const float fit = std::min(
        1.f, std::min((std::max(1.f, room.x) - 32) / HexPuzzlePanel::Width, (std::max(1.f, room.y) - 56) / 570));
    hud_->scale = Vec2(std::max(0.1f, fit));
    puzzle_->Panel().scale = hud_->scale;
    LiftNotices(puzzle_->Visible(), hud_->scale.y);

    // The remaining time dates from the last view, so the seconds since then are taken off: 125
    // left and 5 passed shows the clock for 120.
    const double sinceView = ui_.Get<OnlinePages>().MultiplayerSecondsSinceView();
    time_->SetText("Sisa " + MultiplayerClock(static_cast<float>(visit.remainingDailySeconds - sinceView)));
    // Set back before fitting, so that a size reduced for a longer amount does not stick.
    loot_->fontSize = 15;
    loot_->SetText("Terbawa " + Rupiah(std::max<std::int64_t>(0, visit.provisionalLoot)) + " · aman setelah keluar");
    FitValueText(*loot_, 12);
    for (std::size_t i = 0; i < hitLights_.size(); ++i) {
        hitLights_[i]->color = static_cast<int>(i) < visit.guardHits ? HitLit : HitUnlit;
    }
    SetEnabled(*startTheft_, view.SignedIn && !puzzle.Active && view.CanStartTheft);
    SetEnabled(*leave_, view.Connected && view.SignedIn && !view.Busy && !puzzle.Submitting);

    RefreshExitGuidance(visit, !modal, fit);
    puzzle_->RefreshMultiplayerHexPuzzle();
}

void VisitHud::HideMultiplayerOverlay() {
    if (hud_) hud_->SetActive(false);
    if (puzzle_) puzzle_->SetVisible(false);
    LiftNotices(false, 1);
    HideExitGuidance();
}

void VisitHud::LiftNotices(bool lifted, float scale) {
    constexpr float PanelLift = 20;  // the panel's, from the bottom edge
    constexpr float Gap = 12;
    NoticeStrip& notices = ui_.Notices();
    if (!lifted) {
        if (noticeHeight_) notices.SetHeight(*std::exchange(noticeHeight_, std::nullopt));
        return;
    }
    // Remembered once per lift. The height is set anew on each refresh, and reading it again would
    // take the lifted value for the original.
    if (!noticeHeight_) noticeHeight_ = notices.Height();
    notices.SetHeight(PanelLift + HexPuzzlePanel::Height * scale + Gap);
}

bool VisitHud::MultiplayerOverlayActive() const {
    return puzzle_ && puzzle_->Visible();
}

bool VisitHud::HandleMultiplayerPuzzleKeyboard(const engine::Input* keyboard) {
    return puzzle_ && puzzle_->HandleMultiplayerPuzzleKeyboard(keyboard);
}

// The way out

const std::vector<Vec3>& VisitHud::MultiplayerExitRoute() {
    // The office route walked backwards with the exit point added at the end, built once on first
    // use.
    static const std::vector<Vec3> route = [] {
        std::vector<Vec3> points(FacilityLayout::SecurityOfficeRoute.rbegin(),
                                 FacilityLayout::SecurityOfficeRoute.rend());
        points.push_back(FacilityLayout::MultiplayerVisitExitPoint);
        return points;
    }();
    return route;
}

// Picks the route point to walk to next and sets routeDistance to the length of the way through it
// to the exit. A higher index lies further along towards the exit.
Vec3 VisitHud::MultiplayerExitWaypoint(Vec3 visitor, float& routeDistance) {
    VisitPresentation& world = ui_.Game().Online().Presentation();
    const std::vector<Vec3>& route = MultiplayerExitRoute();
    visitor = Flat(visitor);

    std::optional<std::size_t> chosen;
    float nearest = Infinity;
    for (std::size_t i = 1; i < route.size(); ++i) {
        const Vec3 from = Flat(route[i - 1]);
        const Vec3 to = Flat(route[i]);
        // A leg counts only if its end can be reached straight from the visitor; being close to a
        // leg behind an obstacle is not enough.
        if (!world.MultiplayerExitPathClear(visitor, to)) continue;
        const Vec3 leg = to - from;
        const float length = LengthSquared(leg);
        // How far along the leg its nearest point lies, kept within its ends. For a leg from (0,
        // 0) to (10, 0) and a visitor at (4, 3), t is 40 / 100 = 0.4 and the squared distance 9. A
        // leg of almost no length counts as its end point.
        const float t = length <= 0.001f ? 1 : Clamp(Dot(visitor - from, leg) / length, 0.f, 1.f);
        const float distance = LengthSquared(visitor - (from + leg * t));
        if (distance <= nearest) {  // a tie goes to the later leg
            nearest = distance;
            chosen = i;
        }
    }
    if (!chosen) {
        // Infinity tells RefreshExitGuidance that the way is blocked, and returning the visitor's
        // own place leaves the arrow without a direction.
        routeDistance = Infinity;
        return visitor;
    }
    std::size_t index = *chosen;
    // Within 0.55 of the point the next one takes over, provided the way to it is clear, so the
    // arrow does not aim at the floor underfoot.
    if (index + 1 < route.size() && Distance(visitor, Flat(route[index])) < WaypointReached &&
        world.MultiplayerExitPathClear(visitor, Flat(route[index + 1]))) {
        ++index;
    }
    // With 3 to the point and legs of 4 and 5 after it, the sum is 12.
    routeDistance = Distance(visitor, Flat(route[index]));
    for (std::size_t i = index + 1; i < route.size(); ++i)
        routeDistance += Distance(Flat(route[i - 1]), Flat(route[i]));
    return Flat(route[index]);
}

void VisitHud::BuildExitGuidance() {
    if (guide_) return;
    Image& guide = lumora::Panel(ui_.Root(), "Petunjuk Keluar & Simpan", Anchor::Top, {0, -150}, {424, 82},
                                 Palette::OnlineOverlay);
    guide_ = Passive(guide);
    guide.blocksPointer = false;
    Image& arrow = At<Image>(guide, "Arah keluar aman", Anchor::Center, {-178, 0}, {30, 36});
    arrow_ = ShowPicture(arrow, ui_.MinimapArrow(), ExitGreen);
    ui_.Text(guide, "Keluar & Simpan", 18, {61, 10, 349, 28}, Palette::White, Bold);
    hint_ = Named(ui_.Text(guide, "", 13, {61, 40, 349, 34}, Palette::UtilityMuted), "Petunjuk jalur keluar");

    Image& pin = lumora::Panel(ui_.Root(), "Penanda titik Keluar & Simpan", Anchor::Center, {0, 0}, {216, 64},
                               Palette::OnlineOverlay);
    pin_ = Passive(pin);
    pin.blocksPointer = false;
    ControlImage(pin, "Poin keluar aman", {-87, 0}, 19, ExitGreen);
    ui_.Text(pin, "Keluar & Simpan", 15, {37, 8, 170, 25}, Palette::White, Bold);
    distance_ = Named(ui_.Text(pin, "", 12, {37, 34, 170, 22}, ExitDistance), "Jarak titik keluar");
    Hidden(pin);
}

void VisitHud::RefreshExitGuidance(const VisitSession& visit, bool visible, float scale) {
    GameController& game = ui_.Game();
    if (!visible || !visit.EscapingWithLoot() || visit.guardHits > 1 || !game.World().Camera().Enabled()) {
        return HideExitGuidance();
    }
    BuildExitGuidance();
    guide_->SetActive(true);
    // The guidance has a higher floor than the rest of the overlay: a fit of 0.3 gives 0.45 here.
    guide_->scale = pin_->scale = Vec2(std::max(0.45f, scale));

    const Vec3 visitor(visit.visitorX, 0, visit.visitorZ);
    const Vec3 exit = Flat(FacilityLayout::MultiplayerVisitExitPoint);
    const float distance = Distance(visitor, exit);
    const bool atExit = distance <= FacilityLayout::MultiplayerVisitExitRadius;
    VisitPresentation& world = game.Online().Presentation();
    world.SetMultiplayerExitMarker(true, atExit);

    float routeDistance = 0;
    const Vec3 waypoint = MultiplayerExitWaypoint(visitor, routeDistance);
    // Being at the exit is tested first, as the route search may still report a blocked way there.
    if (atExit) {
        hint_->SetText("Titik aman · tekan Keluar & Simpan");
    } else if (!std::isfinite(routeDistance)) {
        hint_->SetText("Jalur terhalang · cari akses ke koridor");
    } else {
        hint_->SetText(fmt::format("{} m · ikuti koridor ke titik hijau", CeilToInt(routeDistance)));
    }

    const Vec3 way = (atExit ? exit : waypoint) - visitor;
    // Also off when the way is blocked: the waypoint is then the visitor's own place, and a
    // direction without length has no angle.
    arrow_->SetActive(LengthSquared(way) > 0.001f && !atExit);
    if (arrow_->ActiveSelf()) {
        const Vec3 forward = Flat(game.World().Camera().Owner().Forward());
        arrow_->rotation = -SignedAngle(forward, way, Axis::Up);
    }
    // This is the straight-line distance, while the hint gives the walking distance, so the two
    // can differ.
    distance_->SetText(atExit ? "Titik aman" : fmt::format("{} m", CeilToInt(distance)));
    PlacePin(world.MultiplayerExitPosition(), pin_->scale.x);
}

void VisitHud::PlacePin(Vec3 exitPosition, float scale) {
    const engine::Camera& camera = ui_.Game().World().Camera();
    const Vec3 point = camera.WorldToScreenPoint(exitPosition + Axis::Up * PinHeight);
    // A point behind the camera can still project into the screen rectangle, so its depth has to
    // be tested too.
    const bool inView = point.z > 0 && camera.ScreenRect().Contains(Vec2(point));
    pin_->SetActive(inView);
    if (!inView) return;

    const engine::WidgetFrame frame = ui_.Root().Frame();
    const Vec2 local = frame.ToLocal(Vec2(point));
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return;
    const Rect& room = frame.rect;
    // Margins keep the pin's centre off the edges: it is 216 wide, so 120 leaves 12 units beside
    // its half of 108. They grow and shrink with its scale.
    const Vec2 low(room.x + 120 * scale, room.y + 180 * scale);
    const Vec2 high(room.Max().x - 120 * scale, room.Max().y - 260 * scale);
    const Vec2 held(Clamp(local.x, low.x, high.x), Clamp(local.y, low.y, high.y));
    pin_->position = held - room.Center();
}

void VisitHud::HideExitGuidance() {
    if (guide_) guide_->SetActive(false);
    if (pin_) pin_->SetActive(false);
    // This method also runs when no visit is on, and the world marker is touched only once startup
    // is done and a visit is running.
    if (ui_.Game().StartupReady() && ui_.Game().OnlineVisiting()) {
        ui_.Game().Online().Presentation().SetMultiplayerExitMarker(false, false);
    }
}

}  // namespace lumora
