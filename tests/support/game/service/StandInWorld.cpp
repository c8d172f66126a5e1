/*
 * Answers online game requests from memory. Handle turns a request into a status and a JSON body,
 * Route picks the endpoint, and Act changes the account before StateOf takes a snapshot of it. A
 * visit is stored in the visitor's account alone, so RoomOf works out a host's guests by scanning
 * the accounts. Refusals by the game's rules travel as text, where an empty string means success;
 * Header turns that into the ok flag from which Reply picks the status.
 */
#include "support/game/service/StandInWorld.h"

#include "core/Text.h"
#include "online/ProvinceCatalog.h"
#include "support/rules/Kitchens.h"

namespace lumora::test {
namespace {

constexpr auto IncompleteProfile = "Nama dan provinsi harus diisi.";

template <class Record>
ServiceAnswer Reply(const Record& answer) {
    // A record that is not ok goes out as 409 with its full body, so a refused kitchen action
    // still brings the state along. Refuse is for answers that carry nothing but an error.
    return {answer.ok ? 200 : 409, WriteJson(answer)};
}

std::string Parameter(const ServiceRequest& request, const std::string& name) {
    const auto found = request.query.find(name);
    return found == request.query.end() ? "" : found->second;
}

/// Empty where the request has none. Inputs are told apart by their sequence instead.
std::string RequestIdOf(const ServiceRequest& request) {
    // The body is read as a BeginVisitRequest only to reach its requestId, whatever the route. A
    // JsonError from here becomes the 400 in Handle before the account has changed.
    if (request.body.empty() || request.path == "/visits/input") return {};
    return ReadJson<BeginVisitRequest>(request.body).requestId;
}

bool Complete(const std::string& name, const std::string& provinceId) {
    return !IsBlank(name) && ProvinceCatalog::TryGet(provinceId);
}

}  // namespace

StandInWorld::StandInWorld(std::int64_t nowUnixMs) : now_(nowUnixMs) {
    // The kitchens differ on purpose: one with staff, one untouched and one with a finished first
    // day. AddAccount stamps its greeting with now_, which is therefore set before the body runs.
    AddAccount({"sari", "Dapur Bu Sari", Password, "32"}).kitchen.Replace(GameWithStaff());
    AddAccount({"budi", "Budi Santoso", Password, "32"});
    AddAccount({"wayan", "Warung Wayan", Password, "51"}).kitchen.Replace(GameAfterFirstDay());
}

StandInAccount& StandInWorld::AddAccount(const AuthRequest& details) {
    // Creates the account, or takes the existing one and overwrites its password and profile;
    // Register rules that out by checking the name first. Map entries keep their address, so the
    // returned reference outlives later additions.
    StandInAccount& account = accounts_[details.username];
    account.password = details.password;
    account.profile = {"p-" + details.username, details.displayName, details.provinceId};
    account.Notify("Selamat datang di RULO Online, " + details.displayName + ".", now_);
    return account;
}

void StandInWorld::Advance(double seconds) {
    double wholeMs = 0;
    // The clock counts whole milliseconds, and the remainder is kept for the next call. Two steps
    // of 0.0625 s add 62 ms with 0.5 left over and then 63 ms, which makes 125; without the
    // remainder a millisecond would be lost.
    fractionMs_ = std::modf(fractionMs_ + seconds * 1000, &wholeMs);
    // The clock moves before the accounts do, because visits hold a reference to now_ and see the
    // new time while they advance.
    now_ += static_cast<std::int64_t>(wholeMs);
    for (auto& [name, account] : accounts_) {
        account.kitchen.Advance(seconds);
        if (account.visit) account.visit->Advance(seconds);
    }
}

// Routes

ServiceAnswer StandInWorld::Handle(const ServiceRequest& request) {
    // Only unreadable JSON becomes an answer here; any other exception reaches the caller.
    try {
        return Route(request);
    } catch (const JsonError&) {
        return Refuse(400, "Permintaan tidak dapat dibaca.");
    }
}

ServiceAnswer StandInWorld::Route(const ServiceRequest& request) {
    const std::string route = request.method + " " + request.path;
    if (route == "GET /health") return {200, Json(Json::Object{{"ok", true}, {"authority", Authority}}).ToString()};
    if (route == "POST /auth/register") return Register(ReadJson<AuthRequest>(request.body));
    if (route == "POST /auth/login") return Login(ReadJson<AuthRequest>(request.body));

    // Health, registration and login come before this check because they need no token. Every
    // route below works on a known account.
    StandInAccount* account = Bearer(request);
    if (!account) return Refuse(401, "Sesi tidak berlaku.");
    if (route == "GET /provinces") return Reply(Provinces());
    if (route == "GET /rankings") {
        return Reply(Rankings(Parameter(request, "category"), Parameter(request, "provinceId")));
    }

    const std::string requestId = RequestIdOf(request);
    // A request sent again under the same id gets the stored answer and is not carried out twice.
    // That answer shows the state as it was the first time, refusals included. An empty id is
    // never stored, so it never matches.
    if (account->answered.contains(requestId)) return Reply(account->answered[requestId]);
    // Act is an argument and so runs before StateOf, which lets the snapshot show what the request
    // has done.
    const MultiplayerStateResponse answer = StateOf(*account, Act(*account, request));
    if (!requestId.empty()) account->answered[requestId] = answer;
    return Reply(answer);
}

ServiceAnswer StandInWorld::Refuse(int status, std::string error) const {
    return {status, WriteJson(Header(std::move(error)))};
}

// The token alone identifies the account. Null means that the prefix is not exactly "Bearer " or
// that no account holds the token.
StandInAccount* StandInWorld::Bearer(const ServiceRequest& request) {
    constexpr std::string_view Scheme = "Bearer ";
    if (!request.authorization.starts_with(Scheme)) return nullptr;
    for (auto& [name, account] : accounts_) {
        if (account.tokens.contains(request.authorization.substr(Scheme.size()))) return &account;
    }
    return nullptr;
}

ServiceAnswer StandInWorld::Register(const AuthRequest& details) {
    if (accounts_.contains(details.username)) return Refuse(409, "Nama akun sudah dipakai.");
    if (!Complete(details.displayName, details.provinceId)) return Refuse(400, IncompleteProfile);
    AddAccount(details);
    // Logging in at once gives the new player a token in the same answer.
    return Login(details);
}

ServiceAnswer StandInWorld::Login(const AuthRequest& details) {
    const auto found = accounts_.find(details.username);
    if (found == accounts_.end() || found->second.password != details.password) {
        return Refuse(401, "Nama akun atau kata sandi salah.");
    }
    MultiplayerStateResponse answer = StateOf(found->second);
    answer.token = NewGuid();
    // Tokens add up, so a second login leaves the first session valid.
    found->second.tokens.insert(answer.token);
    return Reply(answer);
}

std::string StandInWorld::Act(StandInAccount& account, const ServiceRequest& request) {
    const std::string route = request.method + " " + request.path;
    if (route == "GET /state") {
        // The state request also sets the kitchen's pace. A missing speed reads as 0 and is raised
        // to 1, and 9 is lowered to 5; unless running is exactly "true", the kitchen stands still
        // whatever the speed.
        const int speed = Clamp(std::atoi(Parameter(request, "speed").c_str()), 1, 5);
        account.kitchen.SetSpeed(Parameter(request, "running") == "true" ? speed : 0);
    } else if (route == "POST /profile") {
        const auto update = ReadJson<ProfileUpdateRequest>(request.body);
        if (!Complete(update.displayName, update.provinceId)) return IncompleteProfile;
        // The profile id is carried over, since BeginVisit finds hosts by it.
        account.profile = {account.profile.profileId, update.displayName, update.provinceId};
    } else if (route == "POST /notifications/read") {
        const std::string id = ReadJson<NotificationReadRequest>(request.body).id;
        // The |= keeps notifications that were read earlier as read. An unknown id changes nothing
        // and still counts as success.
        for (MultiplayerNotification& notification : account.notifications) notification.read |= notification.id == id;
    } else if (route == "POST /kitchen/action") {
        return account.kitchen.Apply(ReadJson<KitchenCommandRequest>(request.body), now_);
    } else if (route == "POST /visits/begin") {
        return BeginVisit(account, ReadJson<BeginVisitRequest>(request.body).hostProfileId);
    } else {
        return route.starts_with("POST /visits/") ? ActOnVisit(account, request) : "Rute tidak dikenal.";
    }
    return {};
}

// Visits

std::string StandInWorld::BeginVisit(StandInAccount& visitor, const std::string& hostProfileId) {
    if (visitor.Visiting()) return "Kamu masih berkunjung.";
    if (MultiplayerRules::RemainingVisitSeconds(visitor.visitSecondsUsed) <= 0) return "Jatah kunjungan sudah habis.";
    for (auto& [name, host] : accounts_) {
        // A visitor's own id is skipped, so it ends in the same refusal as an unknown one.
        if (host.profile.profileId != hostProfileId || &host == &visitor) continue;
        if (std::ssize(RoomOf(host).guests) >= MultiplayerRules::MaxSimultaneousGuests) return "RULO sedang penuh.";
        visitor.kitchen.SetSpeed(0);
        // Replaces a finished visit that may still be stored. The new one keeps references to both
        // accounts and to now_, which stay valid because map entries do not move and the world
        // cannot be copied.
        visitor.visit.emplace(visitor, host, now_);
        host.Notify(visitor.profile.displayName + " berkunjung ke RULO kamu.", now_);
        return {};
    }
    return "RULO tidak ditemukan.";
}

std::string StandInWorld::ActOnVisit(StandInAccount& account, const ServiceRequest& request) {
    std::optional<StandInVisit>& visit = account.visit;
    // The body is read here just for its sessionId and again below as the route's own type. The id
    // of an earlier visit is refused even while a newer one is stored.
    if (!visit || visit->Session().sessionId != ReadJson<ExitVisitRequest>(request.body).sessionId) {
        return "Kunjungan tidak ditemukan.";
    }
    if (request.path == "/visits/input") {
        return visit->Move(ReadJson<VisitInputRequest>(request.body)) ? "" : "Gerakan tidak sah.";
    }
    if (request.path == "/visits/solve") {
        return visit->Solve(ReadJson<SolveTheftPuzzleRequest>(request.body)) ? "" : "Hasil puzzle ditolak.";
    }
    if (request.path == "/visits/exit") return visit->Exit() ? "" : "Kunjungan sudah berakhir.";
    return "Rute tidak dikenal.";
}

// Answers

MultiplayerStateResponse StandInWorld::StateOf(StandInAccount& account, std::string error) {
    MultiplayerStateResponse answer{Header(std::move(error))};
    answer.profile = account.profile;
    answer.stats = account.kitchen.Stats();
    answer.notifications = account.notifications;
    answer.room = RoomOf(account);
    account.kitchen.Report(answer);
    if (account.visit) {
        answer.visit = account.visit->Session();
        // The guest list is taken afresh from the host's room, so the visitor sees everyone who is
        // there now. In contrast, answer.room is the player's own building.
        answer.visit->guests = RoomOf(account.visit->Host()).guests;
    }
    return answer;
}

VisitRoomState StandInWorld::RoomOf(const StandInAccount& host) const {
    VisitRoomState room{.hostProfileId = host.profile.profileId};
    for (const auto& [name, account] : accounts_) {
        // Visiting is tested first because the visit is dereferenced next. Hosts are compared by
        // address, and each visit adds one guest and one guard, so equal indices in the two lists
        // belong together.
        if (!account.Visiting() || &account.visit->Host() != &host) continue;
        room.guests.push_back(account.visit->Guest());
        room.guards.push_back(account.visit->Guard());
    }
    return room;
}

ProvincesResponse StandInWorld::Provinces() const {
    ProvincesResponse answer{Header()};
    for (const ProvinceDefinition& province : ProvinceCatalog::All) {
        // Every province gets an entry, with zeros where nobody lives. Guests are counted in the
        // province of their host, not in their own.
        ProvinceOccupancy occupancy{.provinceId = std::string(province.id)};
        for (const auto& [name, account] : accounts_) {
            if (account.profile.provinceId != province.id) continue;
            ++occupancy.playerCount;
            occupancy.guestCount += static_cast<int>(RoomOf(account).guests.size());
            occupancy.deliveredPortions += account.kitchen.Stats().deliveredPortions;
            occupancy.balance += account.Cash();
        }
        answer.provinces.push_back(std::move(occupancy));
    }
    return answer;
}

RankingsResponse StandInWorld::Rankings(std::string category, std::string provinceId) const {
    const auto wanted = MultiplayerRankCategories::TryParse(category);
    if (!wanted) return {Header("Kategori tidak dikenal.")};

    std::vector<MultiplayerRankingRow> rows;
    for (const auto& [name, account] : accounts_) {
        // An empty province id ranks the players of all provinces together.
        if (!provinceId.empty() && account.profile.provinceId != provinceId) continue;
        rows.push_back({.profile = account.profile, .stats = account.kitchen.Stats()});
    }
    // Sorts from high to low, and the stable sort leaves ties in the map's order, by user name.
    // Ranks follow position, so two players with 10 portions each at the top get ranks 1 and 2
    // rather than sharing one.
    std::ranges::stable_sort(rows, std::greater{}, [&](const MultiplayerRankingRow& row) {
        return wanted == MultiplayerRankCategory::RuloBalance ? row.stats->balance : row.stats->deliveredPortions;
    });
    for (int rank = 1; MultiplayerRankingRow & row : rows) row.rank = rank++;
    return {Header(), std::move(category), std::move(provinceId), std::move(rows)};
}

}  // namespace lumora::test
