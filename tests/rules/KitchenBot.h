#pragma once

#include "core/Random.h"
#include "rules/Simulation.h"

namespace lumora {

/// A player who mostly does the next sensible thing and otherwise presses any button, with arguments legal or not.
class KitchenBot {
public:
    struct Move {
        const char* name;
        bool succeeded;
    };

    explicit KitchenBot(int seed) : random_(seed) {}

    /// Gives one command; never closes the day.
    Move Play(Simulation& kitchen);
    /// Moves the van and the guards, as far as the staff can tell.
    void MoveAbout(Simulation& kitchen);

private:
    Move Work(Simulation& kitchen);
    Move Meddle(Simulation& kitchen);
    /// One of `count` values, or now and then one beside them.
    int Any(int count);
    int AnyId(const auto& items);

    Random random_;
};

/// Reads what the screens would show, indexing their tables as they do.
std::string DescribeKitchen(const Simulation& kitchen);

}  // namespace lumora
