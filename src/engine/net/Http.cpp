/*
 * Runs one HTTP exchange at a time on curl's multi interface, which works only while `Poll` is
 * called. `Start` drops the running exchange, sets curl up on first use and hands the request to a
 * new `Exchange`. That object owns everything curl points to until the response is made.
 * `Connections` outlives the exchanges, so an open connection can be used again.
 */
#include "engine/net/Http.h"

#include <algorithm>

#include <curl/curl.h>

namespace lumora::engine {
namespace {

// The bytes are taken as unsigned so that UTF-8 text passes; as signed ones, those from 0x80 up
// would count as less than 0x20. A line break must not get through, as it would begin another
// header.
bool HasControlCharacter(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char byte) { return byte < 0x20 || byte == 0x7F; });
}

}  // namespace

class HttpClient::Connections {
public:
    Connections() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    ~Connections() {
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    CURLM* Multi() const { return multi_; }

private:
    CURLM* multi_;
};

class HttpClient::Exchange {
public:
    Exchange(CURLM* multi, HttpRequest request, const std::filesystem::path& authority)
        : multi_(multi), request_(std::move(request)) {
        for (const auto& [name, value] : request_.headers) {
            const std::string line = name + ": " + value;
            // Leaves `sent_` false, which `Poll` then reports as a malformed request.
            if (HasControlCharacter(line)) return;
            AddHeader(line);
        }
        // A name without a value stops curl from sending this header itself and then waiting for
        // the server's consent before a larger body.
        AddHeader("Expect:");
        Configure(authority);
        sent_ = curl_multi_add_handle(multi_, easy_.get()) == CURLM_OK;
    }
    ~Exchange() {
        // The handle has to leave the multi handle before `easy_` is cleaned up.
        if (sent_) curl_multi_remove_handle(multi_, easy_.get());
    }

    std::optional<HttpResponse> Poll() {
        if (!sent_) return HttpResponse{.error = "The request is malformed"};
        int count = 0;
        if (const CURLMcode code = curl_multi_perform(multi_, &count); code != CURLM_OK) {
            return HttpResponse{.error = curl_multi_strerror(code)};
        }
        // Only one transfer is ever in the multi handle, so a finished message belongs to this
        // exchange.
        const CURLMsg* message = curl_multi_info_read(multi_, &count);
        if (!message || message->msg != CURLMSG_DONE) return std::nullopt;
        return Conclude(message->data.result);
    }

private:
    void AddHeader(const std::string& line) { headers_.reset(curl_slist_append(headers_.release(), line.c_str())); }

    void Configure(const std::filesystem::path& authority) {
        // `curl_easy_setopt` is variadic and converts nothing, so each value must already have the
        // type its option expects, such as long.
        const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); };
        set(CURLOPT_URL, request_.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 0L);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout.count()));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // Giving up must not wait for a name lookup that hangs.
        set(CURLOPT_HTTPHEADER, headers_.get());
        set(CURLOPT_WRITEFUNCTION, &Receive);
        set(CURLOPT_WRITEDATA, this);
        // The directory of authorities is cleared too, or those in it would be trusted besides the
        // given file.
        if (!authority.empty()) {
            set(CURLOPT_CAINFO, authority.c_str());
            set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        }
        // curl does not copy the body, which therefore stays in `request_`. The explicit size lets
        // it contain zero bytes.
        if (request_.body) {
            set(CURLOPT_POSTFIELDS, request_.body->c_str());
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body->size()));
        }
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context) {
        auto& self = *static_cast<Exchange*>(context);
        // Taking fewer bytes than offered makes curl end the transfer with a write error, which
        // `Conclude` reports as too large. With a limit of 1000 and 900 bytes held, 100 more are
        // accepted and 101 are refused.
        if (self.answer_.size() + count > self.request_.maxAnswerBytes) return 0;
        self.answer_.append(bytes, count);
        return count;
    }

    HttpResponse Conclude(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{.status = static_cast<int>(status)};
        if (result == CURLE_OK) {
            response.outcome = HttpOutcome::Answered;
            response.body = std::move(answer_);
        } else if (result == CURLE_WRITE_ERROR) {
            response.outcome = HttpOutcome::TooLarge;
            response.error = "The answer is too large";
        } else {
            response.error = curl_easy_strerror(result);
        }
        return response;
    }

    CURLM* multi_;
    HttpRequest request_;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    // Declared after the request and the headers so that it is destroyed before them, since the
    // handle points into both.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
    std::string answer_;
    bool sent_ = false;
};

HttpClient::HttpClient(std::filesystem::path authority) : authority_(std::move(authority)) {}

HttpClient::~HttpClient() = default;

void HttpClient::Start(HttpRequest request) {
    Abandon();
    // A game that stays offline never pays for setting up TLS.
    if (!connections_) connections_ = std::make_unique<Connections>();
    exchange_ = std::make_unique<Exchange>(connections_->Multi(), std::move(request), authority_);
}

std::optional<HttpResponse> HttpClient::Poll() {
    if (!exchange_) return std::nullopt;
    std::optional<HttpResponse> response = exchange_->Poll();
    if (response) Abandon();
    return response;
}

void HttpClient::Abandon() {
    exchange_.reset();
}

}  // namespace lumora::engine
