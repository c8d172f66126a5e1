#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "audio/GameSound.h"
#include "rules/Simulation.h"

namespace lumora {

class GameAudio;
class GameController;

/// What can be heard of a game's state.
struct AudioOutcomeSnapshot {
    static constexpr int SnapshotEmployees = 6;

    struct Employee {
        int id = 0;
        std::array<int, Simulation::EmployeeProfessionCount> roleLevels{};
    };

    explicit AudioOutcomeSnapshot(const Simulation& sim);

    int day;
    float elapsed;
    bool closed;

    std::int64_t cash, development, expenses;
    int securityLoss, wagesPaid;
    std::array<int, 8> upgrades;  ///< Levels and expansions: each only ever rises by being bought.
    std::array<Employee, SnapshotEmployees> employees{};

    bool stirred;
    float cookingRemaining, cookingDuration;
    int packed, cargo, inTransit;
    std::int64_t foodTotal;  ///< Every portion cooked and not thrown away.
    int vehicleSupplyUnits, stockUnits;

    float courierRemaining;
    int courierSchool;
    std::array<int, Simulation::SchoolCount> delivered{}, returned{};

    float hygiene;
    int dirtyTrays, litter, nextLitterId;
    bool crimeTriggered;
    int crimeHits, protests, settledProtests, settledRoadIncidents;
};

/// Hears the kitchen by comparing its state with the last look. So the rules know nothing of sound, and work sounds
/// the same whoever did it.
class StateSounds {
public:
    StateSounds(GameController& game, GameAudio& audio) : game_(game), audio_(audio) {}

    void ObserveState();
    void RebaseState();

private:
    bool Comparable(const AudioOutcomeSnapshot& now) const;
    void Remember(const AudioOutcomeSnapshot& now);
    void PlayChanges(const AudioOutcomeSnapshot& before, const AudioOutcomeSnapshot& now);

    GameController& game_;
    GameAudio& audio_;
    std::optional<AudioOutcomeSnapshot> snapshot_;
    std::uint64_t generation_ = 0;  // of the record that the snapshot shows
    bool wasPaused_ = false;
    Subscription refusals_;
};

}  // namespace lumora
