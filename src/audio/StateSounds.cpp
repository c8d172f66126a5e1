/*
 * Finds out what happened in the game by comparing two snapshots of the simulation, and plays the
 * matching sounds. `ObserveState` takes a snapshot, compares it with the remembered one if both
 * belong to the same running day, and remembers it in any case. `RebaseState` remembers without
 * playing. Refused actions come through the `ActionFailed` signal instead, which `Remember`
 * connects for each new generation of the simulation.
 */
#include "audio/StateSounds.h"

#include "audio/GameAudio.h"
#include "control/GameController.h"
#include "control/SecurityBaton.h"
#include "ui/GameUI.h"

namespace lumora {
namespace {

using Snapshot = AudioOutcomeSnapshot;

template <std::size_t N>
bool AnyRose(const std::array<int, N>& before, const std::array<int, N>& now) {
    // The arrays pass as equal when no entry is higher than before, so the negation means that at
    // least one rose. A fall elsewhere does not hide it: {1, 2} to {0, 3} counts.
    return !std::ranges::equal(before, now, std::greater_equal());
}

/// Answers questions about the difference between two snapshots.
struct Change {
    const Snapshot& before;
    const Snapshot& now;

    bool Rose(auto field) const { return now.*field > before.*field; }
    bool Fell(auto field) const { return now.*field < before.*field; }
    bool Differs(auto field) const { return now.*field != before.*field; }

    const Snapshot::Employee* Earlier(const Snapshot::Employee& employee) const {
        // Matched by id, not by position, so someone who moved to another slot is not taken for a
        // new hire.
        const auto match = std::ranges::find(before.employees, employee.id, &Snapshot::Employee::id);
        return match == before.employees.end() ? nullptr : &*match;
    }
    bool Hired() const {
        return std::ranges::any_of(now.employees, [&](const auto& e) { return e.id != 0 && !Earlier(e); });
    }
    bool Trained() const {
        // A newcomer has no earlier record, so starting levels do not count as training.
        return std::ranges::any_of(
            now.employees, [&](const auto& e) { return Earlier(e) && AnyRose(Earlier(e)->roleLevels, e.roleLevels); });
    }

    bool MoneyMoved() const {
        // Theft also changes the cash, and must not ring the till. Expenses are compared as well
        // because earning and spending 50 between two looks leaves the cash as it was.
        const bool stolen = Rose(&Snapshot::securityLoss);
        return !stolen && (Rose(&Snapshot::expenses) || Differs(&Snapshot::development) || Differs(&Snapshot::cash));
    }
    bool CookingBegan() const {
        // Remaining time that goes up means a new batch, with 0.001 allowed for rounding. The
        // duration catches a new batch whose remaining time is no higher than the old one's.
        return now.cookingRemaining > 0 &&
               (before.cookingRemaining <= 0 || now.cookingRemaining > before.cookingRemaining + 0.001f ||
                Differs(&Snapshot::cookingDuration));
    }
    bool MealsLoaded() const {
        // Meals that only move from transit back to cargo change neither the packed count nor the
        // total, so they make no loading sound.
        return Rose(&Snapshot::cargo) && (Fell(&Snapshot::packed) || Rose(&Snapshot::foodTotal));
    }
    bool CourierLeft() const {
        return now.courierRemaining > 0 &&
               (before.courierRemaining <= 0 || Differs(&Snapshot::courierSchool) || Rose(&Snapshot::inTransit));
    }

    int LitterRemoved() const {
        // The advance of the next id tells how many pieces appeared in between. With 5 lying
        // before and 4 now, while the id went from 10 to 12, 5 - 4 + 2 = 3 were removed.
        const int spawned = std::max(0, now.nextLitterId - before.nextLitterId);
        return std::max(0, before.litter - now.litter + spawned);
    }
    bool Washed() const {
        // Sweeping raises hygiene a little too, and washing a spotless kitchen shows only in what it cost.
        const bool cleaner = now.hygiene > before.hygiene + 0.65f * static_cast<float>(LitterRemoved()) + 0.01f;
        // Cash and expenses must both move by exactly the cleaning cost, and wages, hiring and
        // training are ruled out because they could come to the same sum. For the test above, two
        // swept pieces explain a rise of 1.3, so hygiene must gain more than 1.31.
        const bool paidForCleaning = before.cash - now.cash == Simulation::CleaningCost &&
                                     now.expenses - before.expenses == Simulation::CleaningCost &&
                                     !Differs(&Snapshot::wagesPaid) && !Hired() && !Trained();
        return cleaner || Fell(&Snapshot::dirtyTrays) || paidForCleaning;
    }
};

}  // namespace

AudioOutcomeSnapshot::AudioOutcomeSnapshot(const Simulation& sim) {
    const GameState& state = sim.State();
    day = state.day;
    elapsed = state.elapsed;
    closed = state.dayClosed;

    cash = state.cash;
    development = state.development;
    expenses = state.expenses;
    securityLoss = state.securityLoss;
    wagesPaid = state.employeeWagesPaid;
    // Levels and flags share one array for `AnyRose`, so a flag being set counts as a rise, and
    // one being cleared is ignored.
    upgrades = {state.stoveLevel, state.coolerLevel,  state.driverLevel, state.packingLevel,
                state.ruloLevel,  state.levelPending, state.expanded,    state.expansionPending};
    // Bounded by the shorter of the two, so surplus slots keep their defaults.
    for (std::size_t i = 0; i < std::min(employees.size(), state.employees.size()); ++i) {
        employees[i].id = state.employees[i].id;
        for (const EmployeeTask role : AllEmployeeTasks) {
            employees[i].roleLevels[static_cast<int>(role)] = Simulation::EmployeeRoleLevel(state.employees[i], role);
        }
    }

    stirred = state.stirred;
    cookingRemaining = state.cookingRemaining;
    cookingDuration = state.cookingDuration;
    packed = sim.Packed();
    cargo = sim.Cargo();
    inTransit = sim.InTransit();
    // Covers each stage a meal passes through, so moving between stages leaves the sum alone and a
    // rise means new food. The first term is widened so that the whole sum is done in 64 bits.
    foodTotal = std::int64_t{packed} + cargo + inTransit + sim.Prepared() + sim.Packing() + sim.Served();
    vehicleSupplyUnits = sim.SupplyUnits(SupplyLocation::Vehicle);
    stockUnits = sim.WarehouseUsed();

    courierRemaining = state.courierRemaining;
    courierSchool = state.courierSchool;
    std::copy_n(state.delivered.begin(), std::min(delivered.size(), state.delivered.size()), delivered.begin());
    std::copy_n(state.returned.begin(), std::min(returned.size(), state.returned.size()), returned.begin());

    hygiene = state.hygiene;
    dirtyTrays = state.dirtyTrays;
    litter = static_cast<int>(state.litter.size());
    nextLitterId = state.nextLitterId;
    crimeTriggered = state.crimeTriggered;
    crimeHits = state.crimeHits;
    protests = sim.FoodProtests();
    // A new protest raises both counts and leaves this as it was; settling one raises it. With 3
    // protests, going from 2 pending to 1 takes it from 1 to 2.
    settledProtests = protests - sim.PendingProtests();
    settledRoadIncidents = sim.SettledRoadIncidents();
}

void StateSounds::RebaseState() {
    Remember(Snapshot(game_.Sim()));
}

void StateSounds::Remember(const Snapshot& now) {
    snapshot_ = now;
    wasPaused_ = game_.Paused();
    // The signal belongs to one simulation, so it is connected again only when the generation
    // changes. Assigning `refusals_` replaces the earlier connection.
    if (std::exchange(generation_, game_.Sim().Generation()) == game_.Sim().Generation()) return;
    refusals_ = game_.Sim().ActionFailed.Connect([this] {
        if (game_.Started()) audio_.Play(GameSound::Error);
    });
}

void StateSounds::ObserveState() {
    const Snapshot now(game_.Sim());
    if (Comparable(now)) {
        // Closing the day plays this sound alone. It comes once, since a remembered snapshot that
        // is closed is no longer comparable.
        if (now.closed) {
            audio_.Play(GameSound::DayEnd);
        } else {
            PlayChanges(*snapshot_, now);
        }
    }
    // Also after a look that could not be compared, so that the next one has a fresh base.
    Remember(now);
}

/// The same record, later on the same open day. A command from a screen sounds even while the game is paused.
bool StateSounds::Comparable(const Snapshot& now) const {
    if (!snapshot_ || generation_ != game_.Sim().Generation() || !game_.Started()) return false;
    // Time running backward on the same day means that another state was put in place, not that
    // the game moved on.
    if (snapshot_->closed || now.day != snapshot_->day || now.elapsed < snapshot_->elapsed) return false;
    // `wasPaused_` silences the first look after a pause too, as its changes may date from the
    // pause.
    return game_.UI().ModalOpen() || !(game_.Paused() || wasPaused_);
}

void StateSounds::PlayChanges(const Snapshot& before, const Snapshot& now) {
    using enum GameSound;
    const Change change{before, now};
    // Each row is judged by itself, so one look may play several sounds; a batch that begins and
    // costs cash gives both `Cash` and `CookStart`. The order matters when idle sources run short,
    // because earlier rows take theirs first.
    const std::pair<GameSound, bool> triggers[] = {
        {EmployeeHire, change.Hired()},
        {GameSound::Upgrade, AnyRose(before.upgrades, now.upgrades) || change.Trained()},
        {Cash, change.MoneyMoved()},
        {CookStart, change.CookingBegan()},
        {Stir, now.cookingRemaining > 0 && change.Rose(&Snapshot::stirred)},
        {CookReady, change.Rose(&Snapshot::foodTotal)},
        {Load, change.Rose(&Snapshot::vehicleSupplyUnits) || change.MealsLoaded()},
        {Place, change.Fell(&Snapshot::vehicleSupplyUnits) || change.Rose(&Snapshot::stockUnits)},
        {Delivery, AnyRose(before.delivered, now.delivered) || change.CourierLeft()},
        {Pickup, AnyRose(before.returned, now.returned)},
        {Sweep, change.LitterRemoved() > 0},
        {Wash, change.Washed()},
        {CrimeAlert, change.Rose(&Snapshot::crimeTriggered)},
        {Hit, change.Rose(&Snapshot::crimeHits) && !game_.Baton().SecuritySwinging()},  // the baton has its own
        {ProtestAlert, change.Rose(&Snapshot::protests)},
        {Success, change.Rose(&Snapshot::settledProtests) || change.Rose(&Snapshot::settledRoadIncidents)},
    };
    for (const auto& [sound, triggered] : triggers) {
        if (triggered) audio_.Play(sound);
    }
}

}  // namespace lumora
