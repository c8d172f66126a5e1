/*
 * Joins the online client to the running game. OnCreate hands the client's view and actions to the
 * pages and connects its signals; from then on each state answer goes to the kitchen and the
 * visit, and a sign-out leads back to the offline game. The remaining methods give the online code
 * sound, toasts and the question whether the player is attending.
 */
#include "online/OnlinePlay.h"

#include "audio/GameAudio.h"
#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"
#include "online/OnlinePages.h"
#include "ui/GameUI.h"

namespace lumora {
namespace {

OnlineEnvironment EnvironmentOf(const GameController& game) {
    engine::Application& application = game.App();
    auto& resources = game.GetScene().System<engine::Resources>();
    // The packaged record may be missing; the endpoint is then left empty.
    const auto packaged = resources.LoadRecord<MultiplayerEndpointConfig>(MultiplayerEndpointConfig::Resource);
    return {.preferences = application.GetPreferences(),
            .credentials = application.Credentials(),
            .dataFolder = game.PersistentDataPath(),
            .packagedEndpoint = packaged ? packaged->endpoint : "",
            .allowDevelopmentAddresses = application.Settings().developmentBuild,
            .trustedAuthority = application.Settings().trustedAuthority};
}

}  // namespace

OnlinePlay::OnlinePlay(GameController& game)
    : game_(game), presentation_(game.World()), client_(*this, EnvironmentOf(game)) {}

void OnlinePlay::OnCreate() {
    game_.Audio()->Visits();  // Loads the cues now rather than in the middle of a visit.
    OnlinePages& pages = game_.UI().Get<OnlinePages>();
    // Bound before the signals are connected, so the first published view finds the pages ready.
    pages.BindMultiplayer(client_.View(), client_.Actions());
    events_ = {
        client_.ViewPublished.Connect([this, &pages] { pages.RefreshMultiplayerView(client_.View()); }),
        client_.StateReceived.Connect(std::bind_front(&OnlinePlay::ReceiveOnlineState, this)),
        client_.SignedOut.Connect([this] { ReturnFromOnlineKitchen(); }),
        game_.App().PauseChanged.Connect([this](bool paused) { client_.SetApplicationPaused(paused); }),
    };
}

void OnlinePlay::ReceiveOnlineState(const MultiplayerStateResponse& answer) {
    // The kitchen comes first, while visit_ still reflects the previous answer. During a visit the
    // kitchen takes no answers.
    if (kitchen_.Active() && !visit_.Active()) kitchen_.Receive(answer);
    visit_.Receive(answer.visit);
}

void OnlinePlay::ReturnFromOnlineKitchen() {
    // The visit is put away first, since the kitchen must not be left during one.
    visit_.RestoreVisitPresentation();
    kitchen_.Leave();
}

void OnlinePlay::PlayVisitCue(VisitCue cue, std::optional<Vec3> position) {
    game_.Audio()->Visits().PlayVisitCue(cue, position);
}

bool OnlinePlay::Attended() const {
    return game_.Started() && !game_.Paused() && !game_.UI().ModalOpen() && game_.App().Focused();
}

void OnlinePlay::Toast(std::string_view message) {
    game_.UI().Toast(message);
}

}  // namespace lumora
