/*
 * Turns the service's JSON into records of bounded size. ReadServiceAnswer parses, cleans the
 * error message that the answers share, then lets the Tame overload for that answer type cut
 * lists, shorten names and clamp positions in place. Game states go through the save check
 * instead, which refuses the whole record rather than repairing it.
 */
#include "online/ServiceAnswers.h"

#include "core/Text.h"
#include "region/DeliveryRegions.h"
#include "rules/SaveCheck.h"

namespace lumora {
namespace {

// Characters beyond 0xFFFF take a surrogate pair in UTF-16, so an emoji such as U+1F600 counts 2.
std::size_t Utf16Units(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

template <class Item>
void Cut(std::vector<Item>& items, std::size_t max) {
    if (items.size() > max) items.resize(max);
}

void CleanMessage(std::string& message) {
    message = CleanMultiplayerText(message, MaxServiceMessageLength);
}

void CleanName(std::string& name) {
    name = CleanMultiplayerText(name, MaxServiceNameLength);
}

void KeepInWorld(float& x, float& z) {
    x = Clamp(x, -DeliveryRegions::WorldLimit, DeliveryRegions::WorldLimit);
    z = Clamp(z, -DeliveryRegions::WorldLimit, DeliveryRegions::WorldLimit);
}

void Tame(std::optional<MultiplayerProfile>& profile) {
    // Dropped before the name is touched; later code then only needs to test whether there is a
    // profile.
    if (profile && profile->profileId.empty()) profile.reset();
    if (profile) CleanName(profile->displayName);
}

void Tame(std::vector<VisitGuestState>& guests, std::vector<GuardPatrolState>& guards) {
    Cut(guests, MaxServiceFigures);
    for (VisitGuestState& guest : guests) {
        CleanName(guest.displayName);
        KeepInWorld(guest.x, guest.z);
    }
    Cut(guards, MaxServiceFigures);
    for (GuardPatrolState& guard : guards) {
        KeepInWorld(guard.x, guard.z);
        // Keeps the sign: 725 becomes 5 and -370 becomes -10.
        guard.headingDegrees = std::fmod(guard.headingDegrees, 360.f);
    }
}

void Tame(MultiplayerStateResponse& answer) {
    CleanMessage(answer.notice);
    Tame(answer.profile);
    Cut(answer.notifications, MaxServiceRows);
    Cut(answer.receipts, MaxServiceRows);
    if (answer.room) Tame(answer.room->guests, answer.room->guards);

    std::optional<VisitSession>& visit = answer.visit;
    // The reset comes before the test below, so a visit without an identifier is handled like no
    // visit at all.
    if (visit && visit->sessionId.empty()) visit.reset();
    if (!visit) return;
    KeepInWorld(visit->visitorX, visit->visitorZ);
    Tame(visit->hostProfile);
    Tame(visit->guests, visit->guards);
}

void Tame(ProvincesResponse& answer) {
    Cut(answer.provinces, MaxServiceRows);
}

void Tame(RankingsResponse& answer) {
    Cut(answer.rows, MaxServiceRows);
    for (MultiplayerRankingRow& row : answer.rows) Tame(row.profile);
}

}  // namespace

std::string CleanMultiplayerText(std::string_view value, std::size_t max) {
    const std::string line = Trim(ReplaceAll(ReplaceAll(value, "\r", " "), "\n", " "));
    if (ToUtf16(line).size() <= max) return line;

    std::u32string kept;
    // Counting starts at 1 to reserve room: with max 5, "abcdefg" keeps "abcd" and ends up at
    // exactly 5 units.
    std::size_t units = 1;  // the ellipsis
    for (const char32_t character : DecodeUtf8(line)) {
        units += Utf16Units(character);
        if (units > max) break;
        kept += character;
    }
    return EncodeUtf8(kept) + "…";
}

template <class Answer>
std::optional<Answer> ReadServiceAnswer(std::string_view json) {
    try {
        Answer answer = ReadJson<Answer>(json);
        CleanMessage(answer.error);
        Tame(answer);
        return answer;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

// The template's body is visible only in this file, so a further answer type needs its own line
// here as well as a Tame overload.
template std::optional<MultiplayerStateResponse> ReadServiceAnswer(std::string_view);
template std::optional<ProvincesResponse> ReadServiceAnswer(std::string_view);
template std::optional<RankingsResponse> ReadServiceAnswer(std::string_view);

std::optional<GameState> ReadOnlineGameState(std::string_view json) {
    try {
        GameState state = ReadGameState(json);
        return ValidSave(state) ? std::optional(std::move(state)) : std::nullopt;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

bool UsableToken(std::string_view token) {
    // Control characters are refused because a line break would end the header line the token
    // stands in.
    return !token.empty() && std::ranges::none_of(DecodeUtf8(token), IsControl);
}

}  // namespace lumora
