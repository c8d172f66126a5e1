#pragma once

#include <string>
#include <string_view>

/// Which base addresses the game will talk to. Development addresses are allowed in a development build only.
namespace lumora::MultiplayerEndpointPolicy {

/// Without white space around it or slashes at its end.
std::string Normalize(std::string_view address);

/// HTTPS, or plain HTTP to a development address where those are allowed; never with a user, a query or a fragment.
bool IsValid(std::string_view address, bool allowDevelopmentAddresses);

/// The host is loopback or in a private IPv4 range, whatever the scheme.
bool IsDevelopmentAddress(std::string_view address);

/// The address to start with, empty when there is none. The saved one wins, but a development address never displaces
/// a packaged production address.
std::string Resolve(std::string_view defaultAddress, std::string_view savedAddress, bool allowDevelopmentAddresses);

/// Whether a stored session belongs to the active address.
bool SessionMatches(std::string_view savedAddress, std::string_view activeAddress, bool allowDevelopmentAddresses);

}  // namespace lumora::MultiplayerEndpointPolicy
