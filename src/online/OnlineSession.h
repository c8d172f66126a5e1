#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/JsonRecord.h"

namespace lumora {

namespace engine {
class CredentialStore;
class Preferences;
}  // namespace engine

/// The packaged resource that names the default game service.
struct MultiplayerEndpointConfig {
    static constexpr std::string_view Resource = "MultiplayerConfig";

    std::string endpoint;

    LUMORA_JSON_FIELDS(endpoint)
};

/// What online play needs of the device and the build.
struct OnlineEnvironment {
    engine::Preferences& preferences;
    engine::CredentialStore& credentials;
    std::filesystem::path dataFolder;
    std::string packagedEndpoint;
    bool allowDevelopmentAddresses = false;
    std::filesystem::path trustedAuthority;  ///< Empty for the system's authorities.
    std::chrono::milliseconds timeout{12'000};
};

/// The address of the game service and the sign-in token for it, both kept across restarts. The token lives in the
/// credential store alone; a small file only says which address is signed in.
class OnlineSession {
public:
    static constexpr std::string_view EndpointPreference = "Lumo.Multiplayer.Endpoint";

    /// Settles the address, and restores the token if it was stored for that very address.
    explicit OnlineSession(const OnlineEnvironment& environment);

    /// Normalised and valid, or empty.
    const std::string& Endpoint() const { return endpoint_; }
    /// Empty when signed out.
    const std::string& Token() const { return token_; }
    std::filesystem::path SessionPath() const;

    /// For a valid address, once signed out.
    void SetEndpoint(std::string_view address);
    /// False when the token could not be stored: it then lasts for this run only.
    bool SignIn(std::string token);
    void SignOut();

private:
    void RestoreSession();
    bool WriteSessionFile() const;

    const OnlineEnvironment& environment_;
    std::string endpoint_;
    std::string token_;
};

}  // namespace lumora
