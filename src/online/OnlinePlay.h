#pragma once

#include "engine/scene/Behaviour.h"
#include "online/MultiplayerClient.h"
#include "online/OnlineKitchenPlay.h"
#include "online/OnlineVisitPlay.h"

namespace lumora {

/// The controller's online concern: owns the client, and hands its answers to the online kitchen and the visit.
class OnlinePlay final : public engine::Behaviour, public OnlineGameLink {
public:
    /// The controller's start-up must have succeeded.
    explicit OnlinePlay(GameController& game);

    GameController& Game() const { return game_; }
    MultiplayerClient& Client() { return client_; }
    OnlineKitchenPlay& Kitchen() { return kitchen_; }
    OnlineVisitPlay& Visit() { return visit_; }
    OnlineFigures& Figures() { return figures_; }
    VisitPresentation& Presentation() { return presentation_; }

    bool OnlineKitchen() const override { return kitchen_.Active(); }
    void StartOnlineKitchen() override { kitchen_.Enter(); }
    /// Ends the showing of a visit too.
    void ReturnFromOnlineKitchen() override;
    /// Asks for the delivery ticket of that school, if the online kitchen's van carries meals.
    void PrepareOnlineDelivery(int school) { kitchen_.PrepareOnlineDelivery(school); }
    void PlayVisitCue(VisitCue cue, std::optional<Vec3> position) override;

private:
    void OnCreate() override;
    void Update() override { client_.Update(Time().realDelta); }
    void ReceiveOnlineState(const MultiplayerStateResponse& answer);

    bool Attended() const override;
    int Speed() const override { return game_.Speed(); }
    void Toast(std::string_view message) override;

    GameController& game_;
    VisitPresentation presentation_;
    OnlineFigures figures_{*this};
    OnlineKitchenPlay kitchen_{*this, game_};
    OnlineVisitPlay visit_{*this, game_};
    MultiplayerClient client_;  // After the kitchen, which it asks about as soon as it is made.
    std::vector<Subscription> events_;
};

}  // namespace lumora
