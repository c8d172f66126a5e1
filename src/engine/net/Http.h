#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lumora::engine {

struct HttpRequest {
    std::string url;
    std::optional<std::string> body;  ///< With one the request is a POST, without a GET.
    std::vector<std::pair<std::string, std::string>> headers;
    std::chrono::milliseconds timeout{12'000};
    std::size_t maxAnswerBytes = 4 << 20;
};

enum class HttpOutcome {
    Answered,     ///< With any status. A redirect is an answer: none is followed.
    Unreachable,  ///< No connection, an untrusted peer, a broken transfer or the time-out.
    TooLarge,
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::Unreachable;
    int status = 0;
    std::string body;
    std::string error;  ///< Why there is no answer, in English, for logs and reports.
};

/// HTTP and HTTPS without blocking, one exchange at a time. Peer and host name are always verified, and the connection
/// is kept for the next exchange.
class HttpClient {
public:
    /// `authority` names a PEM file to trust in place of the system's authorities.
    explicit HttpClient(std::filesystem::path authority = {});
    ~HttpClient();

    /// Abandons the running exchange, if any. A header with a control character makes the new one fail unsent.
    void Start(HttpRequest request);
    /// Moves the exchange along, and gives its response once, when it has ended.
    std::optional<HttpResponse> Poll();
    void Abandon();
    bool Busy() const { return exchange_ != nullptr; }

private:
    class Connections;
    class Exchange;

    std::filesystem::path authority_;
    std::unique_ptr<Connections> connections_;
    std::unique_ptr<Exchange> exchange_;
};

}  // namespace lumora::engine
