#pragma once

#include <optional>

#include "online/OnlineFigures.h"
#include "online/OnlineWorldSnapshot.h"

namespace lumora {

/// The player's visit to another kitchen. The game service runs it and moves the visitor; this shows it, in the one
/// village dressed with the host's state, and passes on where the player wants to walk.
class OnlineVisitPlay {
public:
    OnlineVisitPlay(OnlinePlay& online, GameController& game) : online_(online), game_(game) {}

    bool Active() const { return ownGame_.has_value(); }

    /// Begins, follows or ends the showing, as the answer's visit has it.
    void Receive(const std::optional<VisitSession>& visit);
    /// True while a visit takes the whole frame.
    bool UpdateOnlineVisit(float dt);
    /// Brings back the game that was set aside. The service is not told.
    void RestoreVisitPresentation();

private:
    void EnterOnlineVisit(const VisitSession& visit);
    void ObserveVisit(const VisitSession& visit);
    void Conclude(const VisitSession& visit);
    /// Where the player wants to walk, relative to the view.
    Vec2 ReadControls(float dt);
    void MoveVisitor(const VisitSession& visit, Vec3 direction, float dt);

    static constexpr float Stride = 0.85f;

    OnlinePlay& online_;
    GameController& game_;
    std::optional<OnlineWorldSnapshot> ownGame_;
    StepCounter steps_{Stride};
    int observedHits_ = 0;
};

}  // namespace lumora
