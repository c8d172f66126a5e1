/*
 * Holds the interface together: it makes the lasting concerns, opens and closes screens, and
 * routes notices and on-screen input. Commands go through Commit, which runs them and has the
 * controller save and refresh. Refresh first settles whether the HUD shows, then lets the concerns
 * read the game, while Update does the work of each frame. Where a notice appears depends on the
 * open screen, so changes to either lead to RefreshNotification.
 */
#include "ui/GameUI.h"

#include "control/CameraRig.h"
#include "control/GameController.h"
#include "control/OnboardingGuide.h"
#include "control/OwnerOnFoot.h"
#include "engine/app/Preferences.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/scene/Scene.h"
#include "tablet/Screens.h"
#include "text/PlayerTextOnboarding.h"
#include "ui/CameraModeControls.h"
#include "ui/ContextControls.h"
#include "ui/DrivingControls.h"
#include "ui/ExploreMinimap.h"
#include "ui/IncomeFeedback.h"
#include "ui/LookArea.h"
#include "ui/MainHud.h"
#include "ui/MovementControls.h"
#include "ui/NavigationHud.h"
#include "ui/Onboarding.h"
#include "ui/OverviewMarkers.h"
#include "ui/StatusColumn.h"
#include "ui/WorkPanels.h"

namespace lumora {
namespace {

constexpr auto ScreenControlsKey = "ScreenControls";

}  // namespace

// The sound callback captures the parameter `game`, because the Toolkit base is built before the
// member game_.
GameUI::GameUI(engine::Scene& scene, GameController& game)
    : Toolkit(scene, {.sound = [&game](GameSound sound) { game.Play(sound); }, .refresh = [this] { Refresh(); }}),
      game_(game),
      modals_(*this, [this] { CloseToOwner(); }),
      notices_(*this) {}

void GameUI::OnCreate() {
    // The HUD from back to front.
    Get<LookArea>();
    Get<MainHud>();
    Get<StatusColumn>();
    Get<InteractionControls>();
    Get<SecurityControls>();
    Get<MovementControls>();
    Get<DrivingControls>();
    Get<ExploreMinimap>();
    Get<CookingPanel>();
    Get<PauseBanner>();
    Get<SupplyHud>();
    Get<CameraModeControls>();
    Get<NavigationHud>();
    Get<OnboardingPanel>();
    Get<OverviewMarkers>();
    Get<IncomeFeedback>();

    // Stays hidden until a Refresh finds a started game and no open screen.
    Hud().SetActive(false);
}

UiConcern& GameUI::Adopt(std::size_t kind, std::unique_ptr<UiConcern> concern) {
    // Kinds are numbered on first request, while a concern is stored after its constructor
    // returns, so a kind may lie past the end: kind 5 with two slots grows the table to six, null
    // in between. The table merely points. concerns_ owns, and its growth moves the owning
    // pointers, not the concerns.
    if (kind >= byKind_.size()) byKind_.resize(kind + 1);
    byKind_[kind] = concern.get();
    return *concerns_.emplace_back(std::move(concern));
}

Simulation& GameUI::Sim() const {
    return game_.Sim();
}

const GameState& GameUI::State() const {
    return game_.State();
}

// The refresh cycle. Concerns are walked by index, as one may make another.

void GameUI::Update() {
    notices_.Age(Time().delta);
    RefreshNotification();
    modals_.Fit();
    // The size is read again each round, so a concern made during the pass is updated in it too.
    for (std::size_t i = 0; i < concerns_.size(); ++i) concerns_[i]->Update(Time().delta);
}

void GameUI::Refresh() {
    // Set before the concerns run, as IncomeFeedback reads the HUD's state to decide whether the
    // wallet shows.
    Hud().SetActive(game_.Started() && !ModalOpen());
    for (std::size_t i = 0; i < concerns_.size(); ++i) concerns_[i]->Refresh();
    RefreshNotification();
    modals_.Fit();
}

void GameUI::Commit(const Action& action) {
    // An empty action is skipped, but the game is still saved and refreshed.
    if (action) action();
    game_.SaveAndRefresh();
}

Action GameUI::Committing(Action action) {
    return [this, action = std::move(action)] { Commit(action); };
}

Action GameUI::Showing(void (*show)(GameUI&)) {
    return [this, show] { show(*this); };
}

// Screens

Image& GameUI::Modal(std::string title, std::string subtitle, float height) {
    ResetStick();
    const bool closable = game_.Started() && !State().dayClosed;
    Image& panel = modals_.OpenPanel(std::move(title), std::move(subtitle), height, closable);
    RefreshNotification();
    return panel;
}

Image& GameUI::UtilityPage(std::string title, std::string subtitle, float height, HudActionIcon icon) {
    Image& panel = Modal(std::move(title), std::move(subtitle), height);
    modals_.Darken(panel, icon);
    return panel;
}

void GameUI::CloseToOwner() {
    // Compared while the title still names the screen being closed, and ahead of the closure
    // screen below, which returns early.
    if (ActiveModalTitle() == PlayerText::OnboardingCopy::CompleteTitle && Sim().OnboardingCompleted() &&
        !State().onboardingCelebrationSeen) {
        game_.Guide().AcknowledgeOnboarding();
    }
    if (game_.Started() && Sim().OperationalClosure()) return ShowOperationalClosure(*this);

    // Read before the screen closes, because the camera is switched back afterwards.
    const bool fromTablet = modals_.Framed();
    if (!game_.Started() || State().dayClosed) {
        CloseModal();
    } else {
        game_.ResumeGameplay();
    }
    if (fromTablet && game_.Overview()) game_.Cameras().ReturnToOwnerView();
}

void GameUI::CloseModal() {
    // Comes first, since Refresh shows the HUD only when no screen is open.
    modals_.Close();
    ResetStick();
    Refresh();
}

// Notices

void GameUI::Toast(std::string_view text) {
    notices_.Show(text);
    RefreshNotification();
}

void GameUI::Withdraw(std::string_view text) {
    // Leaves a newer notice with another text alone.
    if (notices_.Current() != text) return;
    notices_.Clear();
    RefreshNotification();
}

void GameUI::UtilityFeedback(std::string message) {
    if (!modals_.IsUtilityPage()) return Toast(message);
    modals_.SetFeedback(std::move(message));
    RefreshNotification();
}

void GameUI::RefreshNotification() {
    using enum NoticeStrip::Place;
    // A screen with a subtitle label shows the notice there, so the strip goes nowhere and the
    // text does not appear twice. A screen without one gets the strip over the menu.
    modals_.RefreshSubtitle(notices_.Current());
    notices_.Refresh(!ModalOpen() ? OverPlay : modals_.SubtitleLabel() ? Nowhere : OverMenu);
}

// On-screen controls

bool GameUI::ScreenControlsEnabled() const {
    // Until a choice is stored, the controls default to on for mobile and off elsewhere.
    return GetScene().FindSystem<engine::Preferences>()->GetInt(ScreenControlsKey, Mobile() ? 1 : 0) == 1;
}

void GameUI::SetScreenControls(bool enabled) {
    engine::Preferences& preferences = *GetScene().FindSystem<engine::Preferences>();
    preferences.SetInt(ScreenControlsKey, enabled ? 1 : 0);
    preferences.Save();
    ResetStick();
    Refresh();
}

TouchStick& GameUI::Stick() {
    return Get<MovementControls>().Stick();
}

TouchLook& GameUI::Look() {
    return Get<LookArea>().Pad();
}

Vec2 GameUI::StickValue() {
    return Stick().Value();
}

Vec2 GameUI::LookDelta() {
    // Reading uses the swipe up, so two callers would split it between them.
    return Look().Consume();
}

Vec2 GameUI::DrivingLookValue() {
    return Get<DrivingControls>().LookValue();
}

bool GameUI::VehicleBrakeHeld() {
    return Get<DrivingControls>().BrakeHeld();
}

bool GameUI::VehicleHandbrakeHeld() {
    return Get<DrivingControls>().HandbrakeHeld();
}

// Run when a screen opens or closes and when the controls are switched, so that input held at that
// moment does not carry over.
void GameUI::ResetStick() {
    Stick().ResetInput();
    Look().ResetInput();
    Get<DrivingControls>().ResetDrivingInput();
    game_.Walking().ResetWalkingCamera();
}

bool GameUI::AllowsWorldPointer(Vec2 position) {
    // The look area is made first and lies behind the other HUD parts, so hitting it means that
    // none of them covers the pixel.
    return Root().System().TopHit(position) == &Look();
}

}  // namespace lumora
