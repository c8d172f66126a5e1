#pragma once

#include <optional>

#include "online/MultiplayerModels.h"
#include "online/OnlineWorldSnapshot.h"

namespace lumora {

class OnlinePlay;

/// The player's online kitchen. Its commands go to the game service and change nothing here; every answer replaces
/// the whole state. The offline game waits, set aside, until the player leaves.
class OnlineKitchenPlay {
public:
    OnlineKitchenPlay(OnlinePlay& online, GameController& game) : online_(online), game_(game) {}

    bool Active() const { return offlineGame_.has_value(); }

    /// Enters it, or enters it afresh, from the client's latest state.
    void Enter();
    /// Not during a visit.
    void Leave();

    /// The rest is for an active kitchen without a visit.
    void Receive(const MultiplayerStateResponse& answer);
    /// Takes over the service's record; false when that does not pass the save check.
    bool Apply(const KitchenState& kitchen);

    /// Asks for a delivery ticket for the school that a loaded van is heading to.
    void TrackOnlineDeliveryRoute();
    void PrepareOnlineDelivery(int school);

    /// Moves the figures of whoever is visiting.
    void UpdateOnlineRoom(float dt);
    void CloseRoom();

private:
    void PlaceForMorning();
    void BeginNewDay();
    void ObserveOnlineRoom(const std::optional<VisitRoomState>& room);
    /// The service's kitchen while the van carries meals, else null.
    const KitchenState* Delivering() const;
    std::optional<int> GuidedSchool() const;
    std::optional<int> NearestWaitingSchool() const;

    OnlinePlay& online_;
    GameController& game_;
    std::optional<OnlineWorldSnapshot> offlineGame_;
    std::optional<int> deliveryRouteSchool_;  // the last one that a ticket was asked for
    bool roomActive_ = false;
};

}  // namespace lumora
