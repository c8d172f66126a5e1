#pragma once

#include <map>
#include <string>
#include <string_view>

#include "support/game/service/StandInAccount.h"

namespace lumora::test {

struct ServiceRequest {
    std::string method;
    std::string target;  ///< The route with its query, as sent.
    std::string path;
    std::map<std::string, std::string> query;
    std::string authorization;
    std::string contentType;
    std::string body;
};

struct ServiceAnswer {
    int status = 200;
    std::string body;
};

/// What the stand-in service decides, without any HTTP: accounts, routes and a clock that moves only when told to.
/// It starts with three accounts, "sari", "budi" and "wayan". A profile's id is "p-" and the user name.
class StandInWorld {
public:
    static constexpr std::string_view Authority = "lumora-stand-in";
    static constexpr auto Password = "nasi-tempe-sayur";  ///< Of the three.

    explicit StandInWorld(std::int64_t nowUnixMs);
    StandInWorld(const StandInWorld&) = delete;

    std::int64_t Now() const { return now_; }
    void Advance(double seconds);
    ServiceAnswer Handle(const ServiceRequest& request);

    StandInAccount& Account(const std::string& username) { return accounts_.at(username); }
    StandInAccount& AddAccount(const AuthRequest& details);
    /// Why it was refused; empty when it has begun.
    std::string BeginVisit(StandInAccount& visitor, const std::string& hostProfileId);

private:
    ServiceAnswer Route(const ServiceRequest& request);
    ServiceAnswer Register(const AuthRequest& details);
    ServiceAnswer Login(const AuthRequest& details);
    ServiceAnswer Refuse(int status, std::string error) const;
    StandInAccount* Bearer(const ServiceRequest& request);

    /// Runs a request that is answered with the state. Why it was refused, or empty.
    std::string Act(StandInAccount& account, const ServiceRequest& request);
    std::string ActOnVisit(StandInAccount& account, const ServiceRequest& request);
    MultiplayerStateResponse StateOf(StandInAccount& account, std::string error = {});
    VisitRoomState RoomOf(const StandInAccount& host) const;
    ProvincesResponse Provinces() const;
    RankingsResponse Rankings(std::string category, std::string provinceId) const;
    MultiplayerResponse Header(std::string error = {}) const { return {error.empty(), std::move(error), now_}; }

    std::map<std::string, StandInAccount> accounts_;  // by user name
    std::int64_t now_;
    double fractionMs_ = 0;
};

}  // namespace lumora::test
