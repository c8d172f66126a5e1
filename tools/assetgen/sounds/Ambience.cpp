/*
 * Animal calls from a table are synthesised and placed in a stereo scene, given a room, joined by
 * wind on both sides and folded into a loop of 24 seconds. The calls are built from short gliding
 * chirps or from filtered noise. Their makers take no arguments, so that the table can hold them
 * beside a time, a gain and a pan.
 */
#include "sounds/Ambience.h"

#include "sounds/Voices.h"

namespace lumora::assetgen::sounds {
namespace {

constexpr float LoopSeconds = 24;
/// The wind's end fades into its own start over this time.
constexpr float OverlapSeconds = 2;

Wave Wind(int seed) {
    constexpr float Length = LoopSeconds + OverlapSeconds;
    const Curve gusts{{2, 0.5f}, {5, 1}, {9, 0.45f}, {13, 0.7f}, {15, 0.5f}, {19, 0.9f}, {LoopSeconds, 0.5f}};
    const Wave air = Hiss(Length, seed).LowPass(420).HighPass(70);
    // The leaves are shaped by the gusts here and again together with the air below, so a gust
    // value of 0.5 leaves the air at 0.5 but the leaves at 0.25.
    const Wave leaves = Hiss(Length, seed + 1).BandPass(3200, 0.8f).LowPass(6000).Shaped(gusts);
    return Mix({{air}, {leaves, 0.3f}}).Shaped(gusts).Faded(OverlapSeconds, OverlapSeconds);
}

Wave Chirp(float seconds, const Curve& hz) {
    return Tone(seconds, hz, {1, 0.06f}).Faded(seconds / 4, seconds / 2);
}

Wave Repeated(const Wave& call, int times, float interval) {
    Wave calls;
    for (int i = 0; i < times; ++i) calls.Add(call, static_cast<float>(i) * interval);
    return calls;
}

Wave Sparrow() {
    return Repeated(Chirp(0.07f, {{0, 3300}, {0.025f, 4700}, {0.07f, 3500}}), 3, 0.17f);
}

Wave Bulbul() {
    return Mix({{Chirp(0.1f, {{0, 1800}, {0.1f, 2500}}), 0.7f},
                {Chirp(0.08f, {{0, 2900}, {0.08f, 2200}}), 1, 0.14f},
                {Chirp(0.1f, {{0, 1900}, {0.1f, 2700}}), 0.8f, 0.27f},
                {Chirp(0.22f, {{0, 2500}, {0.07f, 3100}, {0.22f, 2000}}), 1, 0.42f}});
}

Wave Tailorbird() {
    return Repeated(Chirp(0.04f, {{0, 4600}, {0.04f, 3000}}), 11, 0.075f).Faded(0.3f, 0.3f);
}

Wave Dove() {
    return Mix({{Chirp(0.26f, {{0, 720}, {0.1f, 880}, {0.26f, 820}})},
                {Repeated(Chirp(0.08f, {{0, 860}, {0.08f, 780}}), 3, 0.12f), 0.7f, 0.33f},
                {Chirp(0.34f, {{0, 840}, {0.34f, 690}}), 0.9f, 0.72f}});
}

Wave Cicada() {
    // The fades take 5.6 of the 6 seconds, so the full level lasts only 0.4.
    return Hiss(6, 9).BandPass(5200, 14).BandPass(5200, 6).Fluttered(47, 0.8f).Faded(2.8f, 2.8f);
}

struct Call {
    Wave (*animal)();
    float at;
    float gain;
    float pan;
};

constexpr Call Calls[] = {
    {Bulbul, 0.8f, 0.5f, -0.6f},   {Sparrow, 2.9f, 0.3f, 0.7f},     {Dove, 4.4f, 0.4f, 0.3f},
    {Cicada, 5, 0.6f, -0.5f},      {Tailorbird, 7.3f, 0.22f, 0.8f}, {Bulbul, 9.6f, 0.25f, 0.5f},
    {Sparrow, 11.8f, 0.4f, -0.3f}, {Sparrow, 12.7f, 0.2f, 0.8f},    {Dove, 15.2f, 0.25f, -0.7f},
    {Cicada, 16, 0.5f, 0.6f},      {Bulbul, 17.7f, 0.4f, -0.2f},    {Tailorbird, 20.2f, 0.16f, -0.8f},
    {Sparrow, 22.3f, 0.22f, 0.2f},
};

}  // namespace

Stereo VillageAmbience() {
    Stereo animals;
    for (const Call& call : Calls) animals.Add(call.animal(), call.at, call.gain, call.pan);
    Stereo village = animals.InRoom(0.35f, 1.1f);
    // The wind joins after the room and so stays dry. Wind also uses the seed after its own, so 1
    // and 3 give the two sides different noise. Looping comes last, since the wind runs for 26
    // seconds.
    village.Add(Wind(1), 0, 0.4f, -0.8f);
    village.Add(Wind(3), 0, 0.4f, 0.8f);
    return village.Looped(LoopSeconds);
}

}  // namespace lumora::assetgen::sounds
