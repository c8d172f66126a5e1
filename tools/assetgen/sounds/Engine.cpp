/*
 * Builds the engine's start, loop and stop from a single firing, repeated and mixed where the
 * copies overlap. Running spaces firings along a rate curve for the start and the stop; the loop
 * places its own by index, as its length must be exact. The start ends and the stop begins at
 * IdleFiringHz, so both meet the loop as it sounds at a standstill.
 */
#include "sounds/Engine.h"

#include <array>

#include "sounds/Voices.h"

namespace lumora::assetgen::sounds {
namespace {

constexpr float LoopFiringHz = 40;
/// The loop as the game plays it at a standstill.
constexpr float IdleFiringHz = LoopFiringHz * 0.85f;

/// One cylinder firing: the exhaust's boom, a puff of gas and the tick of the valves.
Wave Firing(int index) {
    const Wave boom = Struck(0.09f, 82, {{1, 1, 1}, {1.95f, 0.8f, 0.7f}, {3.1f, 0.5f, 0.5f}, {5.3f, 0.3f, 0.3f}});
    // The index seeds the noise, so successive firings differ; the 1000 keeps the tick's seeds
    // apart from the puff's.
    return Mix({{boom},
                {Hiss(0.05f, index).LowPass(750).Decayed(0.002f), 0.45f},
                {Tap(0.012f, 2100, index + 1000), 0.09f, 0.006f}});
}

/// Four cylinders, no two alike, which gives the engine its lope.
float CylinderStrength(int firing) {
    constexpr std::array Strengths{1.0f, 0.78f, 0.92f, 0.7f};
    return Strengths[static_cast<std::size_t>(firing) % Strengths.size()];
}

Wave Running(float seconds, const Curve& firingHz) {
    Wave engine;
    int firing = 0;
    // The rate is read anew at each firing and must stay above zero: 20 Hz puts the next one 0.05
    // s later.
    for (float t = 0; t < seconds; t += 1 / firingHz.At(t), ++firing) {
        engine.Add(Firing(firing), t, CylinderStrength(firing));
    }
    return engine;
}

}  // namespace

Wave EngineStart() {
    const Wave starter = Buzz(0.55f, {{0, 120}, {0.12f, 215}, {0.55f, 250}}).BandPass(950, 1).Fluttered(10, 0.8f);
    const Wave catching = Running(1.05f, {{0, 20}, {0.22f, 68}, {0.7f, IdleFiringHz}});
    return Mix({{Steel(0.04f, 1500), 0.25f},
                {starter.Faded(0.03f, 0.08f), 0.5f, 0.05f},
                {Running(0.45f, 10), 0.45f, 0.1f},
                {catching.Faded(0.02f, 0.65f), 1, 0.52f}});
}

Wave EngineLoop() {
    // A multiple of the four cylinder strengths, so the lope carries on across the seam: 96
    // firings at 40 Hz last 2.4 s.
    constexpr int Firings = 96;
    Wave engine;
    for (int firing = 0; firing < Firings; ++firing) {
        engine.Add(Firing(firing), static_cast<double>(firing) / LoopFiringHz, CylinderStrength(firing));
    }
    // The last firing starts at 2.375 s and rings for 0.09 s, so 0.065 s is folded over the start.
    // Filtering after the fold would start the filter from rest right at the seam.
    return engine.HighPass(35).Looped(static_cast<double>(Firings) / LoopFiringHz);
}

Wave EngineStop() {
    const Wave dying = Running(0.7f, {{0, IdleFiringHz}, {0.3f, 19}, {0.7f, 7}}).Shaped({{0, 1}, {0.8f, 0.25f}});
    return Mix({{dying.LowPass({{0, 3000}, {0.7f, 500}})},
                {Steel(0.16f, 190), 0.12f, 0.68f},
                {Swish(0.35f, 2600, 1), 0.04f, 0.62f}});
}

}  // namespace lumora::assetgen::sounds
