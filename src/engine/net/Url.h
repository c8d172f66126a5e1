#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumora::engine {

/// An absolute address, taken apart by the same parser that `HttpClient` uses, so the two never disagree on its host.
struct Url {
    std::string scheme;  ///< Lower case.
    std::string host;    ///< Lower case. An IPv6 address keeps its brackets.
    int port = 0;        ///< 0 when it is the scheme's own.
    std::string path;
    bool hasUserInfo = false;
    bool hasQuery = false;
    bool hasFragment = false;

    static std::optional<Url> Parse(std::string_view text);

    /// The host, and the port unless it is the scheme's own.
    std::string Authority() const;
    /// The host's four bytes, when it is an IPv4 address.
    std::optional<std::array<std::uint8_t, 4>> Ipv4() const;
    /// "localhost", 127.0.0.0/8 or the IPv6 loopback address.
    bool IsLoopback() const;
};

/// Percent-encodes everything but letters, digits and "-._~".
std::string EscapeUrlData(std::string_view text);

}  // namespace lumora::engine
