/*
 * Runs the game against a service in the same process, whose world moves on by one frame's time
 * whenever a game frame begins.
 */
#include "support/game/OnlineGame.h"

#include <gtest/gtest.h>

namespace lumora::test {
namespace {

constexpr float Patience = 300;  // seconds of game time, which pass quickly

}  // namespace

OnlineGame::OnlineGame() : TestGame([](engine::ApplicationSettings& settings) { settings.developmentBuild = true; }) {
    Client().SetEndpoint(service.Address());
    pacing_ = App().FrameBegun.Connect([this] {
        service.World()->Advance(FrameSeconds);
        // The lock that World() took ended with the statement above, so the service's threads can
        // answer during this pause.
        if (Client().RequestActive()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    });
}

void OnlineGame::SignIn(const std::string& username) {
    Client().Login(username, StandInWorld::Password);
    Settle();
}

void OnlineGame::Visit(const std::string& username) {
    Client().BeginVisit("p-" + username);
    Settle();
}

void OnlineGame::Settle() {
    EXPECT_TRUE(WaitUntil([this] { return !Client().RequestActive(); }, Patience));
}

void OnlineGame::AwaitPoll() {
    // Otherwise a request already under way would pass for the next poll.
    Settle();
    EXPECT_TRUE(WaitUntil([this] { return Client().RequestActive(); }, Patience));
    Settle();
}

}  // namespace lumora::test
