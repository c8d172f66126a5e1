#pragma once

#include <string>
#include <vector>

#include "engine/canvas/WorldText.h"
#include "support/rules/Kitchens.h"
#include "support/village/TestVillage.h"

namespace lumora::test {

/// The village showing one kitchen. Frames move the figures but not the rules' clock.
struct ShownKitchen : TestVillage {
    explicit ShownKitchen(GameState start) : sim(std::move(start)) {}

    void Frame(bool running = true, int speed = 1) {
        constexpr float Seconds = 1 / 30.f;
        scene.BeginFrame(Seconds);
        world.SyncSupplies(sim);
        world.Litter().SyncLitter(state.litter, -1, 0);
        world.UpdateSecurityArt(state);
        world.Intruder().UpdateSecurityEncounter(sim, Seconds, running, speed);
        world.SyncEmployees(sim, running, Seconds, speed);
        world.SyncFoodProtests(&sim);
        site.people.SetSuspended(!running);
        scene.Update();
        scene.EndFrame();
    }

    /// False when `done()` has not come true within two minutes of frames.
    template <class Condition>
    bool RunUntil(Condition done, int speed = 1) {
        for (int frame = 0; frame < 3600 && !done(); ++frame) Frame(true, speed);
        return done();
    }

    engine::Node& Named(std::string_view name) const { return *world.Root().FindDescendant(name); }

    Simulation sim;
    GameState& state = sim.State();
};

/// The texts that are switched on below a node, in hierarchy order.
inline std::vector<std::string> ShownTexts(const engine::Node& node) {
    std::vector<std::string> texts;
    node.ForEachBelow<engine::WorldText>([&](engine::WorldText& text) { texts.push_back(text.Text()); },
                                         engine::Search::Active);
    return texts;
}

}  // namespace lumora::test
