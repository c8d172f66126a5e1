#pragma once

#include <string>
#include <vector>

#include "rules/Simulation.h"

/// Saved games at the moments that tests care about, all reached by playing and accepted by `ValidSave`. The guide is
/// off in each. Resume one with `Simulation kitchen(GameWithStock());`.
namespace lumora {

GameState NewGame();
/// Day 1 with the basket for its ten portions in the warehouse.
GameState GameWithStock();
/// Ten well-stirred portions in the van at second 12; they spoil at second 248.
GameState GameWithLoadedVan();
/// A thief has just arrived, at second 100, and the yard has its first litter.
GameState GameWithIntruder();
/// Five students of school 0 ate spoiled food: protest 1 has just begun, and five spoiled portions are in the van.
GameState GameAfterPoisoning();
/// Day 1 served in full and closed, with its report.
GameState GameAfterFirstDay();
/// Three collisions have closed the kitchen for good; the day is still to be closed.
GameState GameClosedForGood();
/// A well-equipped level 4 kitchen with one employee per role (ids 1 to 6, in `EmployeeTask` order), a target of 100
/// and that day's ingredients: some in the van, the rest in the warehouse.
GameState GameWithStaff();

/// Takes every bought parcel to the warehouse.
void StoreParcels(Simulation& kitchen);
/// Cooks one batch to its end and stirs it at the right moment.
void CookBatch(Simulation& kitchen);
/// Packs once, to its end.
void PackBatch(Simulation& kitchen);
/// Tells the staff that the van stands ready and every guard is at the post, as the controller does in each frame.
void GrantStaffAccess(Simulation& kitchen);
/// Runs frames of a sixtieth of a second, with full staff access, until the service time is over.
void PlayToEndOfDay(Simulation& kitchen, int speed = 1);

/// Records what a simulation tells the player.
class NoticeLog {
public:
    explicit NoticeLog(Simulation& kitchen);
    NoticeLog(const NoticeLog&) = delete;

    /// Empty when nothing was said.
    std::string Last() const { return notices.empty() ? "" : notices.back(); }

    std::vector<std::string> notices;
    int failures = 0;

private:
    Subscription onNotice_;
    Subscription onFailure_;
};

}  // namespace lumora
