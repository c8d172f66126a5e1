#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/JsonRecord.h"

/// The wire format of the game service. Field names are JSON keys. Money is whole rupiah, `...UnixMs` times are on the
/// service's clock, and positions are metres on the ground of the kitchen's frame, that of `FacilityLayout`.
namespace lumora {

namespace MultiplayerVisitPhases {

inline constexpr std::string_view Visiting = "visiting";
inline constexpr std::string_view Theft = "theft";
inline constexpr std::string_view Escaping = "escaping";
inline constexpr std::string_view Exited = "exited";
inline constexpr std::string_view Caught = "caught";
inline constexpr std::string_view Expired = "expired";

constexpr bool Active(std::string_view phase) {
    return phase == Visiting || phase == Theft || phase == Escaping;
}

}  // namespace MultiplayerVisitPhases

enum class MultiplayerRankCategory { DeliveredPortions, RuloBalance };

namespace MultiplayerRankCategories {

inline constexpr std::string_view DeliveredPortions = "deliveredPortions";
inline constexpr std::string_view RuloBalance = "ruloBalance";

/// Throws `std::out_of_range` for a value that is no member.
std::string_view ToProtocol(MultiplayerRankCategory category);
std::optional<MultiplayerRankCategory> TryParse(std::string_view value);

}  // namespace MultiplayerRankCategories

// ---- Requests. A `requestId` is fresh for every request, but for a theft solution that is sent again. ----

struct AuthRequest {
    std::string username;
    std::string displayName;  ///< Only for a registration, as is the province.
    std::string password;
    std::string provinceId;

    LUMORA_JSON_FIELDS(username, displayName, password, provinceId)
};

struct ProfileUpdateRequest {
    std::string displayName;
    std::string provinceId;

    LUMORA_JSON_FIELDS(displayName, provinceId)
};

struct NotificationReadRequest {
    std::string id;

    LUMORA_JSON_FIELDS(id)
};

struct BeginVisitRequest {
    std::string hostProfileId;
    std::string requestId;

    LUMORA_JSON_FIELDS(hostProfileId, requestId)
};

struct VisitInputRequest {
    std::string sessionId;
    std::string requestId;
    int sequence = 0;  ///< The visit's `nextInputSequence`.
    float inputX = 0;  ///< The wanted walking direction, at most 1 long.
    float inputZ = 0;

    LUMORA_JSON_FIELDS(sessionId, requestId, sequence, inputX, inputZ)
};

struct ExitVisitRequest {
    std::string sessionId;
    std::string requestId;

    LUMORA_JSON_FIELDS(sessionId, requestId)
};

struct SolveTheftPuzzleRequest {
    std::string sessionId;
    std::string requestId;
    std::string challengeId;
    std::vector<int> rotations;  ///< Of the seven cells, 0 to 5 each.

    LUMORA_JSON_FIELDS(sessionId, requestId, challengeId, rotations)
};

/// An `OnlineSimulationCommand` of the rules, or the controller's "closeDay" or "beginDelivery".
struct KitchenCommandRequest {
    std::string action;
    std::string requestId;
    int quantity = 0;
    int schoolIndex = 0;
    int menuIndex = 0;
    int entityId = 0;
    int auxIndex = 0;
    bool flag = false;

    LUMORA_JSON_FIELDS(action, requestId, quantity, schoolIndex, menuIndex, entityId, auxIndex, flag)
};

// ---- What answers are made of ----

struct MultiplayerProfile {
    std::string profileId;  ///< Empty stands for no profile.
    std::string displayName;
    std::string provinceId;  ///< A code of `ProvinceCatalog`.

    bool operator==(const MultiplayerProfile&) const = default;
    LUMORA_JSON_FIELDS(profileId, displayName, provinceId)
};

struct PublicPlayerStats {
    std::int64_t deliveredPortions = 0;
    std::int64_t balance = 0;  ///< Of the online kitchen.

    bool operator==(const PublicPlayerStats&) const = default;
    LUMORA_JSON_FIELDS(deliveredPortions, balance)
};

struct ProvinceOccupancy {
    std::string provinceId;
    int playerCount = 0;
    int guestCount = 0;
    std::int64_t deliveredPortions = 0;
    std::int64_t balance = 0;

    bool operator==(const ProvinceOccupancy&) const = default;
    LUMORA_JSON_FIELDS(provinceId, playerCount, guestCount, deliveredPortions, balance)
};

struct MultiplayerRankingRow {
    int rank = 0;  ///< 1 is first.
    std::optional<MultiplayerProfile> profile;
    std::optional<PublicPlayerStats> stats;

    bool operator==(const MultiplayerRankingRow&) const = default;
    LUMORA_JSON_FIELDS(rank, profile, stats)
};

struct MultiplayerNotification {
    std::string id;
    std::string text;
    bool read = false;
    std::int64_t timestampUnixMs = 0;

    bool operator==(const MultiplayerNotification&) const = default;
    LUMORA_JSON_FIELDS(id, text, read, timestampUnixMs)
};

struct DeliveryReceipt {
    std::int64_t amount = 0;
    int portions = 0;
    int schoolIndex = 0;

    LUMORA_JSON_FIELDS(amount, portions, schoolIndex)
};

struct VisitGuestState {
    std::string profileId;
    std::string displayName;
    std::string phase;
    float x = 0;
    float z = 0;

    LUMORA_JSON_FIELDS(profileId, displayName, phase, x, z)
};

struct GuardPatrolState {
    /// The one `mode` that means something to the game.
    static constexpr std::string_view Chase = "chase";

    std::string id;
    std::string mode;
    std::string targetVisitorId;
    float x = 0;
    float z = 0;
    float headingDegrees = 0;
    std::int64_t lastStrikeUnixMs = 0;

    LUMORA_JSON_FIELDS(id, mode, targetVisitorId, x, z, headingDegrees, lastStrikeUnixMs)
};

/// Who is in the player's own kitchen.
struct VisitRoomState {
    std::string hostProfileId;
    std::vector<VisitGuestState> guests;
    std::vector<GuardPatrolState> guards;

    LUMORA_JSON_FIELDS(hostProfileId, guests, guards)
};

/// A theft ticket: its seed selects a `LocalHexPuzzle`.
struct TheftChallengeState {
    std::string challengeId;
    bool active = false;
    std::int64_t issuedAtUnixMs = 0;
    std::int64_t expiresAtUnixMs = 0;
    float durationSeconds = 0;
    int puzzleSeed = 0;
    int puzzleVersion = 0;

    LUMORA_JSON_FIELDS(challengeId, active, issuedAtUnixMs, expiresAtUnixMs, durationSeconds, puzzleSeed, puzzleVersion)
};

/// The player's visit to another kitchen.
struct VisitSession {
    std::string sessionId;  ///< Empty stands for no visit.
    std::string hostProfileId;
    std::string visitorProfileId;
    std::string phase;  ///< See `MultiplayerVisitPhases`.
    float visitorX = 0;
    float visitorZ = 0;
    float remainingDailySeconds = 0;
    std::int64_t provisionalLoot = 0;  ///< Carried, and lost unless the visitor leaves by the exit.
    std::int64_t securedLoot = 0;
    std::int64_t hitImmuneUntilUnixMs = 0;
    int guardHits = 0;
    int nextInputSequence = 0;
    std::optional<MultiplayerProfile> hostProfile;
    std::string hostStateJson;            ///< The host's `GameState`.
    std::vector<VisitGuestState> guests;  ///< The player included.
    std::optional<TheftChallengeState> challenge;
    std::vector<GuardPatrolState> guards;

    bool Active() const { return MultiplayerVisitPhases::Active(phase); }
    bool EscapingWithLoot() const { return phase == MultiplayerVisitPhases::Escaping && provisionalLoot > 0; }

    LUMORA_JSON_FIELDS(sessionId, hostProfileId, visitorProfileId, phase, visitorX, visitorZ, remainingDailySeconds,
                       provisionalLoot, securedLoot, hitImmuneUntilUnixMs, guardHits, nextInputSequence, hostProfile,
                       hostStateJson, guests, challenge, guards)
};

/// The online kitchen. The game reads `stateJson` and `deliveryTicketSchool`; the rest is the service's summary.
struct KitchenState {
    std::string stateJson;  ///< Its `GameState`, to be checked like a save file.
    std::int64_t cash = 0;
    std::int64_t deliveredPortions = 0;
    std::int64_t lifetimeDeliveredPortions = 0;
    int day = 0;
    int target = 0;
    int served = 0;
    int prepared = 0;
    int packed = 0;
    int cargo = 0;
    int inTransit = 0;
    int warehouseUsed = 0;
    int supplyCount = 0;
    int menuIndex = 0;
    int guardCount = 0;
    int deliveryTicketSchool = -1;  ///< -1 while no delivery ticket is open.
    std::int64_t deliveryTicketReadyUnixMs = 0;
    float cookingRemaining = 0;
    float packingRemaining = 0;
    float courierRemaining = 0;
    float elapsed = 0;
    float security = 0;
    bool dayClosed = false;

    LUMORA_JSON_FIELDS(stateJson, cash, deliveredPortions, lifetimeDeliveredPortions, day, target, served, prepared,
                       packed, cargo, inTransit, warehouseUsed, supplyCount, menuIndex, guardCount,
                       deliveryTicketSchool, deliveryTicketReadyUnixMs, cookingRemaining, packingRemaining,
                       courierRemaining, elapsed, security, dayClosed)
};

// ---- Answers ----

struct MultiplayerResponse {
    bool ok = false;
    std::string error;                 ///< For the player, when not `ok`.
    std::int64_t serverNowUnixMs = 0;  ///< Below 1 when the answer tells no time.

    LUMORA_JSON_FIELDS(ok, error, serverNowUnixMs)
};

struct MultiplayerStateResponse : MultiplayerResponse {
    std::string token;  ///< Only in answer to a sign-in or registration.
    std::string notice;
    std::optional<MultiplayerProfile> profile;  ///< Without one the answer is no state.
    std::optional<PublicPlayerStats> stats;
    std::optional<KitchenState> kitchen;
    std::optional<VisitSession> visit;
    std::optional<VisitRoomState> room;
    std::vector<MultiplayerNotification> notifications;
    std::vector<DeliveryReceipt> receipts;  ///< Deliveries credited since the last answer.

    LUMORA_JSON_FIELDS(ok, error, serverNowUnixMs, token, notice, profile, stats, kitchen, visit, room, notifications,
                       receipts)
};

struct ProvincesResponse : MultiplayerResponse {
    std::vector<ProvinceOccupancy> provinces;

    LUMORA_JSON_FIELDS(ok, error, serverNowUnixMs, provinces)
};

struct RankingsResponse : MultiplayerResponse {
    std::string category;
    std::string provinceId;
    std::vector<MultiplayerRankingRow> rows;

    LUMORA_JSON_FIELDS(ok, error, serverNowUnixMs, category, provinceId, rows)
};

// ---- Records of the service that no route of the game uses ----

struct PresenceRequest {
    bool online = false;
    bool running = false;
    int speed = 1;

    LUMORA_JSON_FIELDS(online, running, speed)
};

struct BeginTheftRequest {
    std::string sessionId;
    std::string requestId;

    LUMORA_JSON_FIELDS(sessionId, requestId)
};

struct MultiplayerHost {
    std::optional<MultiplayerProfile> profile;
    std::optional<PublicPlayerStats> stats;
    bool online = false;
    int activeGuests = 0;
    int securityLevel = 0;

    LUMORA_JSON_FIELDS(profile, stats, online, activeGuests, securityLevel)
};

struct HostsResponse : MultiplayerResponse {
    std::vector<MultiplayerHost> hosts;

    LUMORA_JSON_FIELDS(ok, error, serverNowUnixMs, hosts)
};

}  // namespace lumora
