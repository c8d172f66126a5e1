#pragma once

#include "online/OnlinePlay.h"
#include "support/game/TestGame.h"
#include "support/game/service/StandInService.h"

namespace lumora::test {

namespace detail {
/// A base, so that the service is there before the game and outlasts it.
struct ServiceHolder {
    StandInService service;
};
}  // namespace detail

/// A development build of the whole game, with the stand-in service entered as its address and nobody signed in.
/// The service's clock keeps step with the frames, and a frame in which a request is under way gives it a moment.
class OnlineGame : public detail::ServiceHolder, public TestGame {
public:
    OnlineGame();

    MultiplayerClient& Client() const { return Game().Multiplayer(); }

    /// As one of the stand-in's own accounts.
    void SignIn(const std::string& username = "budi");
    /// Begins a visit to one of them.
    void Visit(const std::string& username);
    /// Steps until the client has nothing more to ask.
    void Settle();
    /// Steps until the next poll has been answered.
    void AwaitPoll();

private:
    Subscription pacing_;
};

}  // namespace lumora::test
