#pragma once

#include <optional>
#include <thread>

#include <gmock/gmock.h>

#include "audio/VisitAudio.h"
#include "engine/app/Preferences.h"
#include "engine/net/CredentialStore.h"
#include "online/MultiplayerClient.h"
#include "support/TempFolder.h"
#include "support/game/service/StandInService.h"

namespace lumora::test {

/// The real client against the stand-in service, with a notebook in place of the game. Both clocks move together.
class ClientRig : public OnlineGameLink {
public:
    explicit ClientRig(StandInOptions options = {}) : service(options) {}

    /// Starts the client afresh, as a restart of the game does.
    void Launch(engine::CredentialStore* store = nullptr) {
        client.reset();
        preferences.emplace(data.Path() / "preferences.json");
        client.emplace(*this, OnlineEnvironment{*preferences, store ? *store : credentials, data.Path(),
                                                packagedEndpoint, developmentBuild, trustedAuthority, timeout});
    }

    void SignIn(const std::string& username = "budi") {
        if (!client) Launch();
        client->Login(username, StandInWorld::Password);
        Settle();
    }

    /// Frames that take no time, until the client has nothing more to ask.
    void Settle() {
        do {
            client->Update(0);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        } while (client->RequestActive());
    }

    /// Lets time pass in steps short enough for every poll, with each answered at once.
    void Pass(double seconds) {
        constexpr float Step = 1 / 64.f;
        for (; seconds > 0; seconds -= Step) {
            service.World()->Advance(Step);
            client->Update(Step);
            if (client->RequestActive()) Settle();
        }
    }

    MultiplayerUiView& View() { return client->View(); }
    std::string LastToast() const { return toasts.empty() ? "" : toasts.back(); }

    bool OnlineKitchen() const override { return onlineKitchen; }
    bool Attended() const override { return attended; }
    int Speed() const override { return speed; }
    void StartOnlineKitchen() override { onlineKitchen = true; }
    void ReturnFromOnlineKitchen() override { onlineKitchen = false; }
    void Toast(std::string_view message) override { toasts.emplace_back(message); }
    void PlayVisitCue(VisitCue cue, std::optional<Vec3>) override { cues.emplace_back(cue); }

    StandInService service;
    TempFolder data;
    engine::MemoryCredentialStore credentials;
    std::optional<engine::Preferences> preferences;

    // Read by `Launch`
    std::string packagedEndpoint = service.Address();
    bool developmentBuild = true;
    std::filesystem::path trustedAuthority;
    std::chrono::milliseconds timeout{60'000};

    bool onlineKitchen = false;
    bool attended = true;
    int speed = 1;
    std::vector<std::string> toasts;
    std::vector<VisitCue> cues;
    std::optional<MultiplayerClient> client;
};

}  // namespace lumora::test
