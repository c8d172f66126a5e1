/*
 * Runs HttpClient against a real server on the loopback address, and checks the URL parser by
 * itself. The server listens on its own thread, while the test thread starts one request at a time
 * and polls until its answer or failure arrives.
 */
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/net/Http.h"
#include "engine/net/Url.h"

namespace lumora::engine {
namespace {

using namespace std::chrono_literals;

class HttpTest : public testing::Test {
protected:
    // The port is bound before the thread starts, so the address is known at once, and the wait
    // for the server to run keeps the first request, or an early stop, from coming too soon.
    HttpTest() {
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& answer) {
            answer.status = 401;
            answer.set_content(request.get_header_value("Authorization") + "|" + request.body, "text/plain");
        });
        server.Get("/moved", [](const auto&, httplib::Response& answer) { answer.set_redirect("/large"); });
        server.Get("/large", [](const auto&, httplib::Response& answer) { answer.body.assign(5000, 'x'); });
        server.Get("/slow", [](const auto&, auto&) { std::this_thread::sleep_for(300ms); });
        address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listener = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    // Stopping ends the listening call. The jthread then joins as it is destroyed, which comes
    // before the server's end because it is declared after it.
    ~HttpTest() override { server.stop(); }

    // Takes a path in place of a full URL. It has no time limit itself, so it relies on the client
    // to finish every request.
    HttpResponse Exchange(HttpRequest request) {
        request.url.insert(0, address);
        client.Start(std::move(request));
        while (true) {
            if (auto response = client.Poll()) return *response;
            std::this_thread::sleep_for(1ms);
        }
    }

    httplib::Server server;
    std::string address;
    std::jthread listener;
    HttpClient client;
};

TEST_F(HttpTest, AnErrorStatusIsAnAnswerAndARedirectIsNotFollowed) {
    // The route answers only POST, which the client must therefore choose without being told.
    const HttpResponse echo = Exchange({.url = "/echo", .body = "{}", .headers = {{"Authorization", "Bearer t"}}});
    EXPECT_EQ(echo.outcome, HttpOutcome::Answered);
    EXPECT_EQ(echo.status, 401);
    EXPECT_EQ(echo.body, "Bearer t|{}");
    EXPECT_EQ(Exchange({.url = "/moved"}).status, 302);
}

TEST_F(HttpTest, GivesUpOnFloodsStallsAndSmuggledHeaders) {
    // The answer is 5000 bytes, one more than allowed.
    EXPECT_EQ(Exchange({.url = "/large", .maxAnswerBytes = 4999}).outcome, HttpOutcome::TooLarge);
    EXPECT_EQ(Exchange({.url = "/slow", .timeout = 20ms}).outcome, HttpOutcome::Unreachable);
    // The line break would let the value add a header "C: d" of its own.
    EXPECT_EQ(Exchange({.url = "/large", .headers = {{"A", "b\r\nC: d"}}}).outcome, HttpOutcome::Unreachable);
}

TEST(Url, FindsTheHostThatWouldBeContacted) {
    const auto url = Url::Parse("HTTPS://localhost@Game.Example:8443/v1?a#b");
    ASSERT_TRUE(url);
    EXPECT_EQ(url->scheme, "https");
    // What stands before the @ is user info, so the host is game.example and not localhost.
    EXPECT_EQ(url->Authority(), "game.example:8443");
    EXPECT_TRUE(url->hasUserInfo && url->hasQuery && url->hasFragment);
    // 443 is the default for https and is left out.
    EXPECT_EQ(Url::Parse("https://game.example:443")->Authority(), "game.example");

    for (const char* text : {"http://localhost", "http://127.9.0.1:80", "http://[::1]:8080"}) {
        EXPECT_TRUE(Url::Parse(text)->IsLoopback()) << text;
    }
    // A name that merely begins like a loopback address can lead anywhere.
    EXPECT_FALSE(Url::Parse("http://127.0.0.1.example")->IsLoopback());
    // In turn: no scheme, no host, a path but no host, a blank in the host, a port above 65535.
    for (const char* text : {"game.example", "https://", "https:///path", "https://a b", "https://a:99999"}) {
        EXPECT_FALSE(Url::Parse(text)) << text;
    }
}

}  // namespace
}  // namespace lumora::engine
