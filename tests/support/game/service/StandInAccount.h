#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Random.h"
#include "support/game/service/StandInKitchen.h"
#include "support/game/service/StandInVisit.h"

namespace lumora::test {

/// Everything the stand-in knows of one player.
struct StandInAccount {
    std::string password;
    std::set<std::string> tokens;  ///< Clear it to have the player's requests rejected.
    MultiplayerProfile profile;
    StandInKitchen kitchen;
    std::vector<MultiplayerNotification> notifications;  ///< Newest first.
    std::optional<StandInVisit> visit;                   ///< The latest, also once it has ended.
    double visitSecondsUsed = 0;
    std::optional<VictimTheftBudget> theftBudget;
    std::map<std::string, MultiplayerStateResponse> answered;  ///< By `requestId`.

    std::int64_t& Cash() const { return kitchen.Sim().State().cash; }
    bool Visiting() const { return visit && visit->Session().Active(); }

    void Notify(std::string text, std::int64_t nowUnixMs) {
        notifications.insert(notifications.begin(), {NewGuid(), std::move(text), false, nowUnixMs});
    }

    /// That day's, drawn up on first use.
    VictimTheftBudget& TheftBudget(std::int64_t nowUnixMs) {
        const std::string day = MultiplayerRules::WibDayKey(nowUnixMs);
        if (!theftBudget || theftBudget->DayKey() != day) theftBudget.emplace(day, Cash());
        return *theftBudget;
    }
};

}  // namespace lumora::test
