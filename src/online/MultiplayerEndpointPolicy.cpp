/*
 * Normalizes, checks and chooses the service's base address. The checks normalize their own input,
 * so callers may pass raw text, and `Resolve` applies them to the saved and the packaged address
 * to settle on one.
 */
#include "online/MultiplayerEndpointPolicy.h"

#include "core/Text.h"
#include "engine/net/Url.h"

namespace lumora::MultiplayerEndpointPolicy {
namespace {

bool IsProductionAddress(std::string_view address) {
    return IsValid(address, false) && !IsDevelopmentAddress(address);
}

}  // namespace

std::string Normalize(std::string_view address) {
    std::string normal = Trim(address);
    while (normal.ends_with('/')) normal.pop_back();
    return normal;
}

bool IsValid(std::string_view address, bool allowDevelopmentAddresses) {
    const auto url = engine::Url::Parse(Normalize(address));
    // A base address gets routes appended to it, which a query or fragment would swallow.
    if (!url || url->host.empty() || url->hasUserInfo || url->hasQuery || url->hasFragment) return false;
    if (url->scheme == "https") return true;
    return allowDevelopmentAddresses && url->scheme == "http" && IsDevelopmentAddress(address);
}

bool IsDevelopmentAddress(std::string_view address) {
    const auto url = engine::Url::Parse(Normalize(address));
    if (!url) return false;
    if (url->IsLoopback()) return true;
    const auto bytes = url->Ipv4();
    if (!bytes) return false;
    const int first = (*bytes)[0], second = (*bytes)[1];
    return first == 10 || (first == 172 && second >= 16 && second <= 31) || (first == 192 && second == 168);
}

std::string Resolve(std::string_view defaultAddress, std::string_view savedAddress, bool allowDevelopmentAddresses) {
    // With a packaged production address, a saved one counts only if it is production too.
    if (IsProductionAddress(defaultAddress)) {
        return Normalize(IsProductionAddress(savedAddress) ? savedAddress : defaultAddress);
    }
    // Otherwise the first valid address wins, the saved one before the default.
    for (const std::string_view address : {savedAddress, defaultAddress}) {
        if (IsValid(address, allowDevelopmentAddresses)) return Normalize(address);
    }
    return {};
}

bool SessionMatches(std::string_view savedAddress, std::string_view activeAddress, bool allowDevelopmentAddresses) {
    return IsValid(activeAddress, allowDevelopmentAddresses) && Normalize(savedAddress) == Normalize(activeAddress);
}

}  // namespace lumora::MultiplayerEndpointPolicy
