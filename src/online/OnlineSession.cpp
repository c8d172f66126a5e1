/*
 * Keeps the service address in the preferences, the token in the credential store under that
 * address, and a small file in the data folder that names the address signed in. Construction
 * settles the address first, because the file is matched against it and the token is looked up by
 * it. Signing in writes the store and then the file; signing out clears the token in memory, the
 * file and the stored credential. The environment is held by reference, so it must outlive the
 * session.
 */
#include "online/OnlineSession.h"

#include "core/Files.h"
#include "engine/app/Preferences.h"
#include "engine/net/CredentialStore.h"
#include "online/MultiplayerEndpointPolicy.h"
#include "online/ServiceAnswers.h"

namespace lumora {
namespace {

namespace Policy = MultiplayerEndpointPolicy;

struct SavedOnlineSession {
    std::string endpoint;
    std::string token;  ///< Written empty. Earlier versions of the game kept the token here.

    LUMORA_JSON_FIELDS(endpoint, token)
};

std::optional<SavedOnlineSession> ReadSessionFile(const std::filesystem::path& path) {
    if (!FileExists(path)) return std::nullopt;
    try {
        return ReadJson<SavedOnlineSession>(ReadFile(path));
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

}  // namespace

OnlineSession::OnlineSession(const OnlineEnvironment& environment) : environment_(environment) {
    const std::string saved = environment.preferences.GetString(EndpointPreference);
    endpoint_ = Policy::Resolve(environment.packagedEndpoint, saved, environment.allowDevelopmentAddresses);
    // A saved address that resolves to another form is written back, so the next start reads the
    // settled one. Without a saved preference nothing is written, and the packaged address is
    // resolved afresh at each start.
    if (environment.preferences.Has(EndpointPreference) && !endpoint_.empty() && saved != endpoint_) {
        SetEndpoint(endpoint_);
    }
    RestoreSession();
}

std::filesystem::path OnlineSession::SessionPath() const {
    return environment_.dataFolder / "lumo-online-session-v1.json";
}

void OnlineSession::SetEndpoint(std::string_view address) {
    endpoint_ = Policy::Normalize(address);
    environment_.preferences.SetString(EndpointPreference, endpoint_);
    environment_.preferences.Save();
}

void OnlineSession::RestoreSession() {
    const std::optional<SavedOnlineSession> saved = ReadSessionFile(SessionPath());
    // With no readable file, or one for another address, the token stays empty and the credential
    // store is not touched.
    if (!saved || !Policy::SessionMatches(saved->endpoint, endpoint_, environment_.allowDevelopmentAddresses)) return;

    if (saved->token.empty()) {
        token_ = environment_.credentials.Find(endpoint_).value_or("");
    } else {
        // A token of an earlier version moves to the credential store; one that could not stand in a header is dropped.
        if (UsableToken(saved->token)) {
            token_ = saved->token;
            environment_.credentials.Store(endpoint_, token_);
        }
        WriteSessionFile();
    }
    if (!UsableToken(token_)) token_.clear();
}

bool OnlineSession::SignIn(std::string token) {
    token_ = std::move(token);
    // The store comes first: if it refuses the token, no file is written.
    return environment_.credentials.Store(endpoint_, token_) && WriteSessionFile();
}

void OnlineSession::SignOut() {
    token_.clear();
    std::error_code ignored;
    // The overload with an error code reports a failure instead of throwing, so the stored
    // credential is still removed when the file cannot be.
    std::filesystem::remove(SessionPath(), ignored);
    if (!endpoint_.empty()) environment_.credentials.Remove(endpoint_);
}

bool OnlineSession::WriteSessionFile() const {
    try {
        ReplaceFile(SessionPath(), WriteJson(SavedOnlineSession{.endpoint = endpoint_}));
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

}  // namespace lumora
