/*
 * Splits an address with curl's URL parser and answers questions about its host. `Parse` first
 * refuses what that parser would silently repair, then reads the pieces one by one; a missing
 * piece becomes an empty string, 0 or false. The host is stored in lower case, which `IsLoopback`
 * relies on.
 */
#include "engine/net/Url.h"

#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include "core/Text.h"

namespace lumora::engine {
namespace {

std::optional<std::string> Piece(CURLU* parsed, CURLUPart which, unsigned flags = 0) {
    char* text = nullptr;
    if (curl_url_get(parsed, which, &text, flags) != CURLUE_OK) return std::nullopt;
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text;
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    // The parser would forgive a missing or a third slash, and stop at a zero byte.
    if (!Contains(text, "://") || Contains(text, ":///") || text.find('\0') != text.npos) return std::nullopt;
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> owner(curl_url(), curl_url_cleanup);
    CURLU* parsed = owner.get();
    // Schemes that curl cannot transfer are accepted as well, so a caller that needs a certain one
    // has to check `scheme`.
    if (curl_url_set(parsed, CURLUPART_URL, std::string(text).c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }
    return Url{
        .scheme = ToLower(Piece(parsed, CURLUPART_SCHEME).value_or("")),
        .host = ToLower(Piece(parsed, CURLUPART_HOST).value_or("")),
        .port = std::stoi(Piece(parsed, CURLUPART_PORT, CURLU_NO_DEFAULT_PORT).value_or("0")),
        .path = Piece(parsed, CURLUPART_PATH).value_or(""),
        .hasUserInfo = Piece(parsed, CURLUPART_USER) || Piece(parsed, CURLUPART_PASSWORD),
        .hasQuery = Contains(text.substr(0, text.find('#')), "?"),
        .hasFragment = Contains(text, "#"),
    };
}

std::string Url::Authority() const {
    return port == 0 ? host : fmt::format("{}:{}", host, port);
}

std::optional<std::array<std::uint8_t, 4>> Url::Ipv4() const {
    std::array<std::uint8_t, 4> bytes;
    if (inet_pton(AF_INET, host.c_str(), bytes.data()) != 1) return std::nullopt;
    return bytes;
}

bool Url::IsLoopback() const {
    // The bytes are in network order, so the first is the leftmost number of the address.
    if (const auto bytes = Ipv4()) return bytes->front() == 127;
    if (!host.starts_with('[')) return host == "localhost";
    in6_addr address;
    // Strips the brackets, which `inet_pton` does not accept: "[::1]" becomes "::1".
    return inet_pton(AF_INET6, host.substr(1, host.size() - 2).c_str(), &address) == 1 &&
           IN6_IS_ADDR_LOOPBACK(&address);
}

std::string EscapeUrlData(std::string_view text) {
    // curl takes a length of 0 as a request to measure the text itself, and a string_view need not
    // end in a zero byte.
    if (text.empty()) return {};
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped.get();
}

}  // namespace lumora::engine
