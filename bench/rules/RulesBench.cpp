#include <benchmark/benchmark.h>

#include "rules/SaveCheck.h"
#include "support/rules/Kitchens.h"

namespace lumora {
namespace {

/// Half an hour of play at 60 frames a second with six employees: 108,000 steps. The budget is 250 ms.
void StaffedDay(benchmark::State& bench) {
    const GameState morning = GameWithStaff();
    for (auto _ : bench) {
        Simulation kitchen(morning);
        PlayToEndOfDay(kitchen);
        if (!kitchen.ServiceTimeElapsed()) bench.SkipWithError("the day ended early");
        bench.counters["served"] = kitchen.CloseDay().served;
    }
}
BENCHMARK(StaffedDay)->Unit(benchmark::kMillisecond);

/// What every answer of the game service costs.
void ReadAndCheckSave(benchmark::State& bench) {
    const std::string text = WriteGameState(GameWithStaff());
    for (auto _ : bench) benchmark::DoNotOptimize(ValidSave(ReadGameState(text)));
}
BENCHMARK(ReadAndCheckSave)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumora
