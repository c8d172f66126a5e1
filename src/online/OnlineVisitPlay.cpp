/*
 * Shows a visit that the service runs. Each answer goes through Receive, which weighs it against
 * whether the player's own game is set aside, and so enters, follows or ends the showing. In
 * between, each frame sends the wished direction to the client and eases the visitor towards the
 * position in the client's active visit; the controls do not move the visitor themselves. Ending
 * puts the own game back before a newer kitchen state is applied to it.
 */
#include "online/OnlineVisitPlay.h"

#include <fmt/format.h>

#include "audio/VisitAudio.h"
#include "control/CameraRig.h"
#include "control/RouteGuidance.h"
#include "engine/app/Application.h"
#include "engine/physics/CharacterController.h"
#include "online/OnlinePages.h"
#include "online/OnlinePlay.h"
#include "online/ServiceAnswers.h"
#include "online/VisitHud.h"
#include "ui/GameUI.h"
#include "village/VillageWorld.h"

namespace lumora {
namespace {

using engine::Key;
namespace Phases = MultiplayerVisitPhases;

constexpr float GlideRate = 18;    // per second
constexpr float TurnRate = 12;     // per second
constexpr float LongestGlide = 5;  // metres
constexpr auto VisitOver = "Kunjungan berakhir.";

Vec3 PositionOf(const VisitSession& visit) {
    return VisitPresentation::VisitPosition(visit.visitorX, visit.visitorZ);
}

/// W A S D without the arrow keys.
Vec2 LetterKeys(const engine::Input& input) {
    return Vec2(input.Held(Key::D) - input.Held(Key::A), input.Held(Key::W) - input.Held(Key::S));
}

// The order of the tests matters. A caught visitor gets the expulsion text even if the visit
// carries secured loot, and secured loot is reported before expiry, so an expired visit with loot
// names the sum.
std::string Farewell(const VisitSession& visit) {
    if (visit.phase == Phases::Caught) return "Dua pukulan · kamu dikeluarkan. Uang curian tetap di RULO pemilik.";
    if (visit.securedLoot > 0) return "Berhasil keluar · " + Rupiah(visit.securedLoot) + " masuk saldo online.";
    return visit.phase == Phases::Expired ? "Jatah kunjungan hari ini habis." : VisitOver;
}

}  // namespace

// The service's answers

void OnlineVisitPlay::Receive(const std::optional<VisitSession>& visit) {
    // An ended visit that arrives while none is shown falls through to the next line and is
    // ignored, so its farewell is not repeated. An answer without a visit ends a showing with the
    // plain message.
    if (visit && visit->Active()) return Active() ? ObserveVisit(*visit) : EnterOnlineVisit(*visit);
    if (!Active()) return;
    if (visit) return Conclude(*visit);
    RestoreVisitPresentation();
    game_.UI().Toast(VisitOver);
}

void OnlineVisitPlay::EnterOnlineVisit(const VisitSession& visit) {
    game_.Save();
    online_.Kitchen().CloseRoom();
    // Must come before TakeOverWorld, which replaces the simulation, session flags and camera
    // angles that the snapshot reads. From here on Active() is true.
    ownGame_.emplace(game_);
    steps_ = StepCounter(Stride);
    observedHits_ = 0;

    // The host's simulation is never advanced: it only dresses the kitchen.
    TakeOverWorld(game_, std::make_shared<Simulation>(ReadOnlineGameState(visit.hostStateJson)));
    // Switched off after the snapshot has noted its state, which the restore puts back. During the
    // visit the position is set directly from the service's answers.
    game_.World().Controller().SetEnabled(false);
    game_.Navigation().CancelNavigation();
    online_.Presentation().SetMultiplayerVisitPresentation(true);
    game_.UI().CloseModal();
    game_.UI().Get<VisitHud>().SetVisitControls(true);
    game_.UI().Refresh();

    ObserveVisit(visit);
    game_.UI().Toast("Kunjungan dimulai · cari meja uang di kantor pengelola. Penjaga tetap berpatroli.");
}

void OnlineVisitPlay::ObserveVisit(const VisitSession& visit) {
    engine::Node& visitor = game_.World().Player();
    const Vec3 target = PositionOf(visit);
    // Only a gap above 5 metres is jumped; a shorter one is left for MoveVisitor to close. A
    // visitor 6 metres off is placed at once, one 4 metres off glides.
    if (Distance(visitor.Position(), target) > LongestGlide) visitor.SetPosition(target);

    // The exchange stores the new count and compares with the old one, so a hit is announced once
    // however often the same count arrives. A rise from 0 to 2 in one answer gives one cue and the
    // text 2/2.
    if (visit.guardHits > std::exchange(observedHits_, visit.guardHits)) {
        online_.PlayVisitCue(VisitCue::Hit, target);
        game_.UI().Toast(fmt::format("Terkena pukulan {}/2 · segera menjauh!", visit.guardHits));
    }
    online_.Figures().ObserveRoomActors(visit.guards, visit.guests, visit.visitorProfileId);
}

void OnlineVisitPlay::Conclude(const VisitSession& visit) {
    // A last hit that arrives together with the end never passes through ObserveVisit, so its cue
    // is played here. This must precede the restore, which moves the player node back to the own
    // game's place.
    if (visit.guardHits > observedHits_) online_.PlayVisitCue(VisitCue::Hit, game_.World().Player().Position());
    if (visit.phase == Phases::Caught) {
        online_.PlayVisitCue(VisitCue::Expelled, std::nullopt);
    } else if (visit.securedLoot > 0) {
        online_.PlayVisitCue(VisitCue::SafeExit, std::nullopt);
    }
    RestoreVisitPresentation();
    game_.UI().Toast(Farewell(visit));
}

void OnlineVisitPlay::RestoreVisitPresentation() {
    if (!Active()) return;
    // Taking the snapshot out makes Active() false before anything is restored, so a nested or
    // repeated call returns at once.
    const OnlineWorldSnapshot ownGame = *std::exchange(ownGame_, std::nullopt);
    online_.Client().SetMovement(Vec2(0));
    online_.Figures().ClearOnlineActors();
    online_.Presentation().SetMultiplayerVisitPresentation(false);
    VisitHud& hud = game_.UI().Get<VisitHud>();
    hud.SetVisitControls(false);
    hud.HideMultiplayerOverlay();
    ownGame.RestoreOnlineWorld(game_);

    // The game brought back may be the online kitchen, set aside as it stood when the visit began.
    // The client can hold a newer state by now, so that is applied on top.
    const KitchenState* latest = online_.Client().Kitchen();
    if (game_.OnlineKitchen() && latest) online_.Kitchen().Apply(*latest);
}

// Every frame

bool OnlineVisitPlay::UpdateOnlineVisit(float dt) {
    if (!Active()) return false;
    const VisitSession* visit = online_.Client().ActiveVisit();
    // The frame still belongs to the visit while the client has none to follow, so the caller must
    // not run its ordinary update.
    if (!visit) return true;

    // Sticks and keys are added together, so the sum is cut to length 1: D and W at once give (1,
    // 1), about 1.41 long, and would otherwise ask for a faster walk.
    const Vec2 stick = ClampLength(ReadControls(dt), 1);
    const Vec3 direction = Yaw(game_.Cameras().yaw) * FromXZ(stick);
    online_.Client().SetMovement(XZ(direction));
    MoveVisitor(*visit, direction, dt);
    game_.Cameras().UpdateCamera(dt);
    online_.Figures().AnimateOnlineActors(dt);
    return true;
}

Vec2 OnlineVisitPlay::ReadControls(float dt) {
    GameUI& ui = game_.UI();
    const engine::Input& input = game_.Controls();
    // The puzzle is offered the keys only while no modal is open. When it takes them, Escape, E
    // and the arrow keys are left to it and the view does not turn, but W A S D and the sticks
    // still walk.
    const bool puzzleOwnsKeys = !ui.ModalOpen() && ui.Get<VisitHud>().HandleMultiplayerPuzzleKeyboard(&input);
    if (!puzzleOwnsKeys && input.Pressed(Key::Escape)) {
        if (ui.ModalOpen()) {
            ui.CloseModal();
        } else {
            ShowMultiplayerVisit(ui);
        }
    }
    // Asked again because Escape may just have opened or closed a modal: closing one lets the
    // player walk in the same frame.
    if (ui.ModalOpen() || !game_.App().Focused()) return Vec2(0);

    const Vec2 sticks = ui.StickValue() + input.LeftStick();
    if (puzzleOwnsKeys) return sticks + LetterKeys(input);
    if (input.Pressed(Key::E)) online_.Client().StartTheft();
    game_.Cameras().Look(dt);
    return sticks + input.DirectionKeys();
}

void OnlineVisitPlay::MoveVisitor(const VisitSession& visit, Vec3 direction, float dt) {
    engine::Node& visitor = game_.World().Player();
    const Vec3 from = visitor.Position();
    visitor.SetPosition(Lerp(from, PositionOf(visit), EaseWeight(GlideRate, dt)));
    // Steps are counted from the distance the figure really covered in this frame, so footsteps
    // follow the glide and not the stick.
    if (steps_.Advance(Distance(from, visitor.Position()))) {
        online_.PlayVisitCue(VisitCue::Footstep, visitor.Position());
    }
    // The limit is a squared length, so a direction shorter than 0.1 keeps the present facing. It
    // also keeps a zero vector away from LookRotation.
    if (LengthSquared(direction) <= 0.01f) return;
    engine::Node& figure = game_.World().PlayerVisual();
    figure.SetRotation(Slerp(figure.Rotation(), LookRotation(direction), TurnRate * dt));
}

}  // namespace lumora
