#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "support/game/service/StandInWorld.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace lumora::test {

class TestAuthority;

enum class Fault {
    Stall,        ///< No answer before `EndStalls`.
    ServerError,  ///< Status 500 with a readable refusal.
    Junk,         ///< Status 200 with a web page.
    Redirect,     ///< To "/health".
    LostAnswer,   ///< The request is carried out, and the connection breaks.
};

struct StandInOptions {
    int port = 0;                        ///< 0 takes any that is free.
    const TestAuthority* tls = nullptr;  ///< Plain HTTP without one.
    std::int64_t startUnixMs = 1'790'000'000'000;
};

/// A game service on the loopback interface, for tests and for trying the online pages by hand. It answers from
/// threads of its own; everything here may be called meanwhile.
class StandInService {
public:
    /// Throws `std::runtime_error` when the port cannot be had.
    explicit StandInService(StandInOptions options = {});
    ~StandInService();

    const std::string& Address() const { return address_; }

    /// Holds the world still for one statement: `service.World()->Account("budi").Cash() = 0;`
    struct LockedWorld {
        std::unique_lock<std::mutex> lock;
        StandInWorld& world;

        StandInWorld* operator->() const { return &world; }
    };
    LockedWorld World() { return {std::unique_lock(gate_), world_}; }

    /// Spoils the next request for that path, or answers it by script. Several wait their turn.
    void Next(std::string path, std::variant<Fault, ServiceAnswer> mishap);
    void EndStalls();

    /// What has arrived so far, for one path or for all.
    std::vector<ServiceRequest> Requests(std::string_view path = {}) const;

private:
    struct Mishap {
        std::string path;
        std::variant<Fault, ServiceAnswer> what;
    };

    void Serve(const httplib::Request& http, httplib::Response& response);
    std::optional<Mishap> TakeMishap(const std::string& path);

    mutable std::mutex gate_;
    std::condition_variable stallsEnded_;
    StandInWorld world_;
    std::vector<Mishap> mishaps_;
    std::vector<ServiceRequest> requests_;
    bool stalling_ = true;

    std::string address_;
    std::unique_ptr<httplib::Server> server_;
    std::jthread listener_;
};

}  // namespace lumora::test
