/*
 * Serves a StandInWorld over HTTP or HTTPS on the loopback interface. Each request is noted,
 * checked against the queue of mishaps and then either handed to the world or spoiled, all under
 * gate_, which World() and the other calls from the test take too. The world therefore sees one
 * request or one test statement at a time. A stalled request is the exception: it gives up the
 * lock while it waits.
 */
#include "support/game/service/StandInService.h"

#include <csignal>

#include <fmt/format.h>
#include <httplib.h>

#include "support/game/service/TestAuthority.h"

namespace lumora::test {
namespace {

constexpr auto Loopback = "127.0.0.1";
constexpr auto JsonType = "application/json";
// Later requests are still answered but no longer noted, which bounds the memory of a long run.
constexpr std::size_t RequestsKept = 10'000;

std::unique_ptr<httplib::Server> MakeServer(const TestAuthority* tls) {
    if (!tls) return std::make_unique<httplib::Server>();
    return std::make_unique<httplib::SSLServer>(tls->CertificateFile().c_str(), tls->KeyFile().c_str());
}

void Answer(httplib::Response& response, const ServiceAnswer& answer) {
    response.status = answer.status;
    response.set_content(answer.body, JsonType);
}

}  // namespace

StandInService::StandInService(StandInOptions options) : world_(options.startUnixMs), server_(MakeServer(options.tls)) {
    std::signal(SIGPIPE, SIG_IGN);  // A client that has given up must not end the process.
    server_->set_tcp_nodelay(true);
    server_->set_keep_alive_timeout(1);
    server_->Get(".*", std::bind_front(&StandInService::Serve, this));
    server_->Post(".*", httplib::Server::Handler(std::bind_front(&StandInService::Serve, this)));

    const int port = options.port == 0 ? server_->bind_to_any_port(Loopback) : options.port;
    // A negative number means that no free port was found. A port that was asked for is bound
    // here, in the second half of the condition.
    if (port < 0 || (options.port != 0 && !server_->bind_to_port(Loopback, port))) {
        throw std::runtime_error("The port is not available");
    }
    address_ = fmt::format("{}://{}:{}", options.tls ? "https" : "http", Loopback, port);
    // The port is bound and the address set before the thread starts. The constructor then waits
    // until the server runs, so a client may connect as soon as it returns.
    listener_ = std::jthread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
}

StandInService::~StandInService() {
    // A stalled handler must be woken first, or the server would wait for it while shutting down.
    // The listener is the last member, so it is joined before the server it uses is destroyed.
    EndStalls();
    server_->stop();
}

void StandInService::Next(std::string path, std::variant<Fault, ServiceAnswer> mishap) {
    const std::scoped_lock lock(gate_);
    mishaps_.push_back({std::move(path), std::move(mishap)});
    // Stalls hold again from here, even after an earlier EndStalls. Without this a newly queued
    // stall would be answered at once.
    stalling_ = true;
}

void StandInService::EndStalls() {
    const std::scoped_lock lock(gate_);
    stalling_ = false;
    stallsEnded_.notify_all();
}

std::vector<ServiceRequest> StandInService::Requests(std::string_view path) const {
    const std::scoped_lock lock(gate_);
    std::vector<ServiceRequest> found;
    std::ranges::copy_if(requests_, std::back_inserter(found),
                         [&](const ServiceRequest& request) { return path.empty() || request.path == path; });
    return found;
}

std::optional<StandInService::Mishap> StandInService::TakeMishap(const std::string& path) {
    // The caller must hold gate_. The first match is taken, so mishaps for one path are used up in
    // the order they were queued, and those for other paths stay where they are.
    const auto found = std::ranges::find(mishaps_, path, &Mishap::path);
    if (found == mishaps_.end()) return std::nullopt;
    Mishap mishap = std::move(*found);
    mishaps_.erase(found);
    return mishap;
}

void StandInService::Serve(const httplib::Request& http, httplib::Response& response) {
    const ServiceRequest request{.method = http.method,
                                 .target = http.target,
                                 .path = http.path,
                                 .query = {http.params.begin(), http.params.end()},
                                 .authorization = http.get_header_value("Authorization"),
                                 .contentType = http.get_header_value("Content-Type"),
                                 .body = http.body};
    std::unique_lock lock(gate_);
    if (requests_.size() < RequestsKept) requests_.push_back(request);

    const std::optional<Mishap> mishap = TakeMishap(request.path);
    if (!mishap) return Answer(response, world_.Handle(request));
    if (const auto* scripted = std::get_if<ServiceAnswer>(&mishap->what)) return Answer(response, *scripted);

    switch (std::get<Fault>(mishap->what)) {
        case Fault::Stall:
            // The wait releases gate_, so other requests and the test itself carry on. The world
            // handles the request only afterwards, in whatever state it has reached by then.
            stallsEnded_.wait(lock, [this] { return !stalling_; });
            return Answer(response, world_.Handle(request));
        // The world never sees this request, so nothing in it changes; the same goes for the page
        // of junk and the redirect below.
        case Fault::ServerError: return Answer(response, {500, WriteJson(MultiplayerResponse{})});
        case Fault::Junk: return response.set_content("<html><body>Silakan masuk ke Wi-Fi</body></html>", "text/html");
        case Fault::Redirect: return response.set_redirect("/health");
        case Fault::LostAnswer:
            // Breaking off after the headers keeps the client's library from asking again by itself.
            const std::size_t length = world_.Handle(request).body.size();
            // The headers promise the full length, but the provider fails before it writes a byte.
            // The client cannot tell that the world has already carried out its request.
            return response.set_content_provider(length, JsonType,
                                                 [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
    }
}

}  // namespace lumora::test
