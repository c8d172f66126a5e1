/*
 * The sounds in the table are synthesised by functions without arguments that layer short struck,
 * blown and noisy voices with Mix. A layer is written as wave, gain and start in seconds, whereas
 * Wave::Add takes the start before the gain. Melodies are strings of equal steps, in which a dash
 * holds the note and a dot is a rest, so parts with the same step length line up. AllEffects pairs
 * the functions with a path and a loudness, and Effects hands that table out without running them.
 */
#include "sounds/Effects.h"

#include "sounds/Engine.h"
#include "sounds/Voices.h"

namespace lumora::assetgen::sounds {
namespace {

// The interface and the rewards: wood, bamboo and bronze, all in the key of the menu music.

Wave UiClick() {
    return Mix({{Wood(0.07f, 1050)}, {Tap(0.012f, 3800, 1), 0.3f}, {Thump(0.04f, 330), 0.3f}});
}

Wave UiBack() {
    return Mix({{Wood(0.06f, 784), 0.8f}, {Wood(0.1f, 523), 1, 0.055f}, {Tap(0.012f, 2600, 2), 0.2f}});
}

Wave Success() {
    return Mix({{Play(Marimba, 0.075f, "G5 C6 E6")}, {Play(Chime, 0.075f, ". . G6"), 0.3f}}).InRoom(0.2f, 0.7f);
}

Wave Error() {
    // The brass drops to A3 on step 3, at 3 * 0.055 = 0.165 s, which is also the start of the
    // second knock. The knocks share its pitches: 311 Hz is D#4 and 220 Hz is A3. A new step
    // length needs a new start there.
    return Mix({{Play(Brass, 0.055f, "D#4 - . A3 - - -").LowPass(1300)},
                {Wood(0.1f, 311), 0.6f},
                {Wood(0.14f, 220), 0.6f, 0.165f}});
}

Wave Navigation() {
    return Mix({{Play(Chime, 0.09f, "D6 G6")}, {Swish(0.16f, {{0, 1200}, {0.16f, 4000}}, 3), 0.1f}}).InRoom(0.2f, 0.5f);
}

Wave Cash() {
    // The coins are tuned to C7 and E7. Their upper partials are not whole multiples of these,
    // which makes them sound like metal.
    const Wave coin = Struck(0.2f, 2093, {{1, 1, 1}, {1.74f, 0.35f, 0.6f}, {2.9f, 0.2f, 0.4f}});
    const Wave smallCoin = Struck(0.26f, 2637, {{1, 1, 1}, {1.68f, 0.3f, 0.6f}, {2.7f, 0.12f, 0.4f}});
    return Mix({{coin, 0.7f}, {smallCoin, 1, 0.055f}, {Tap(0.015f, 5000, 4), 0.25f}});
}

Wave Delivery() {
    return Mix({{Play(Angklung, 0.085f, "C5 E5 G5 C6 - - -")},
                {Play(Marimba, 0.085f, "C4 . G4 E5"), 0.6f},
                {Play(Chime, 0.085f, ". . . G6"), 0.25f}})
        .InRoom(0.22f, 0.8f);
}

Wave Upgrade() {
    // Three parts meet on step 7, at 0.42 s: E6, C5 and G6. The rests before them do the lining
    // up, so a step added to one string has to be added to the others.
    return Mix({{Play(Saron, 0.06f, "C5 D5 E5 G5 A5 C6 . E6")},
                {Play(Brass, 0.06f, ". . . . . G4 . C5 - - - - -"), 0.4f},
                {Play(Chime, 0.06f, ". . . . . . . G6 C7 E7"), 0.25f},
                {Swish(0.5f, {{0, 1000}, {0.5f, 6500}}, 5), 0.12f}})
        .InRoom(0.25f, 0.9f);
}

Wave DayEnd() {
    // The gong enters at 0.8 s, on step 4 together with the C5. The Suling fades from 1 s to 1.8
    // s, the end of its nine steps.
    return Mix({{Play(Saron, 0.2f, "A5 G5 E5 D5 C5 - - -")},
                {Play(Suling, 0.2f, "E5 - G5 - E5 - - - -").Shaped({{1, 1}, {1.8f, 0}}), 0.3f},
                {Gong(Pitch("C3"), 0.6f), 0.9f, 0.8f}})
        .InRoom(0.3f, 1.2f);
}

Wave EmployeeHire() {
    return Mix({{Thump(0.09f, 150), 0.7f},
                {Tap(0.04f, 1200, 6), 0.5f},
                {Play(Ukulele, 0.018f, "G4 C5 E5 G5 - - - - - - -"), 0.8f, 0.1f},
                {Play(Marimba, 0.1f, "E5 G5 C6"), 0.9f, 0.2f}})
        .InRoom(0.2f, 0.6f);
}

// On foot.

Wave Footstep() {
    return Mix({{Thump(0.07f, 105), 0.7f},
                {Tap(0.06f, 620, 7), 0.8f},
                {Tap(0.07f, 1300, 8), 0.4f, 0.045f},
                {Crackle(0.14f, 900, 9).BandPass(3000, 0.8f).Decayed(0.01f), 0.25f}});
}

Wave Jump() {
    return Mix({{Tap(0.05f, 800, 10), 0.7f},
                {Swish(0.22f, {{0, 500}, {0.22f, 2000}}, 11), 0.7f},
                {Tone(0.17f, {{0, 190}, {0.17f, 470}}, {1, 0.25f}).Decayed(0.02f), 0.6f}});
}

Wave Land() {
    return Mix({{Thump(0.16f, 78)},
                {Tap(0.09f, 480, 12), 0.9f},
                {Tap(0.08f, 900, 13), 0.5f, 0.035f},
                {Crackle(0.24f, 800, 14).BandPass(2500, 0.8f).Decayed(0.01f), 0.3f}});
}

/// A cardboard box meeting something; a lower `hz` is a fuller box.
Wave Cardboard(float hz, int seed) {
    // The layers are tied to `hz`, so that the box keeps its character when its size changes: 100
    // gives a thump at 100, a knock at 210 and a tap at 700.
    return Mix({{Thump(0.11f, hz), 0.8f}, {Wood(0.08f, hz * 2.1f), 0.6f}, {Tap(0.07f, hz * 7, seed), 0.7f}});
}

Wave Pickup() {
    return Mix({{Cardboard(180, 15), 0.6f},
                {Swish(0.17f, {{0, 900}, {0.17f, 2800}}, 16), 0.5f, 0.02f},
                {Bubbles(0.001f, 1, 520, 521, 17), 0.7f, 0.1f}});
}

Wave Place() {
    return Mix({{Swish(0.08f, {{0, 1800}, {0.08f, 800}}, 18), 0.2f},
                {Cardboard(110, 19), 1, 0.05f},
                {Cardboard(140, 20), 0.35f, 0.115f}});
}

Wave Load() {
    const Wave slide = Swish(0.26f, {{0, 1300}, {0.26f, 750}}, 21).Fluttered(42, 0.45f);
    return Mix({{Cardboard(100, 22)},
                {Steel(0.35f, 165), 0.4f},
                {slide, 0.4f, 0.07f},
                {Cardboard(135, 23), 0.6f, 0.3f}})
        .InRoom(0.2f, 0.25f);
}

Wave Sweep() {
    const auto stroke = [](const Curve& hz, int seed) {
        return Mix({{Swish(0.25f, hz, seed)}, {Crackle(0.25f, 1400, seed).BandPass(4500, 1).Faded(0.1f, 0.14f), 0.6f}});
    };
    // The strokes glide in opposite directions, the first up and the second down. The second
    // starts at 0.29 s, 0.04 s after the first has ended.
    return Mix({{stroke({{0, 1700}, {0.25f, 3800}}, 24)}, {stroke({{0, 3300}, {0.25f, 1900}}, 25), 0.8f, 0.29f}});
}

Wave Hit() {
    return Mix({{Swish(0.05f, {{0, 700}, {0.05f, 2000}}, 26), 0.2f},
                {Thump(0.18f, 92), 1, 0.03f},
                {Tap(0.07f, 1400, 27), 0.9f, 0.03f},
                {Wood(0.1f, 290), 0.6f, 0.03f}})
        .Driven(2);
}

// The kitchen.

Wave Sizzle(float seconds, int seed) {
    // The fades are fractions of the length, 0.2 and 0.7, so they do not overlap however short the
    // sizzle is: 1 second keeps 0.1 at full level.
    return Mix({{Hiss(seconds, seed).BandPass(5500, 0.9f), 0.45f}, {Crackle(seconds, 260, seed).BandPass(3600, 0.9f)}})
        .LowPass(9000)
        .Faded(seconds * 0.2f, seconds * 0.7f);
}

Wave CookStart() {
    const Wave spark = Mix({{Tap(0.012f, 3600, 28)}, {Wood(0.025f, 1900), 0.6f}});
    // The low-pass opens from 180 to 1100 Hz in 0.09 s and then closes, which gives the flame its
    // puff. It enters at 0.21 s, just after the third spark at 0.18 s.
    const Wave flame = Hiss(0.7f, 29).LowPass({{0, 180}, {0.09f, 1100}, {0.6f, 300}}, 1.1f).Decayed(0.07f);
    return Mix(
        {{spark, 0.6f}, {spark, 0.55f, 0.09f}, {spark, 0.65f, 0.18f}, {flame, 1, 0.21f}, {Sizzle(1, 30), 0.5f, 0.35f}});
}

Wave Stir() {
    const Wave swirl = Swish(0.62f, {{0, 450}, {0.2f, 1100}, {0.38f, 520}, {0.62f, 950}}, 31).Fluttered(4.5f, 0.6f);
    return Mix({{swirl, 0.8f},
                {Bubbles(0.5f, 10, 260, 700, 32), 0.6f, 0.05f},
                {Steel(0.2f, 640), 0.4f},
                {Steel(0.28f, 700), 0.5f, 0.34f},
                {Sizzle(0.7f, 33), 0.15f}});
}

Wave CookReady() {
    // The partial at 1.003 lies about 4.7 Hz above the G6 of 1568 Hz, and the two beat slowly
    // against each other.
    const Wave bell =
        Struck(1.2f, Pitch("G6"), {{1, 1, 1}, {1.003f, 0.5f, 1}, {2.62f, 0.35f, 0.4f}, {4.8f, 0.15f, 0.2f}});
    return Mix({{bell, 0.8f}, {bell, 1, 0.16f}, {Swish(0.6f, 4500, 34), 0.08f}}).InRoom(0.15f, 0.6f);
}

Wave Wash() {
    const Wave water =
        Hiss(1, 35).BandPass({{0, 1300}, {0.3f, 2600}, {1, 1700}}, 0.9f).LowPass(7000).Fluttered(9, 0.35f);
    return Mix({{water.Faded(0.08f, 0.6f), 0.8f},
                {Bubbles(0.85f, 46, 600, 2300, 36).Faded(0.02f, 0.3f)},
                {Steel(0.22f, 1150), 0.3f, 0.5f}})
        .InRoom(0.15f, 0.3f);
}

// The van.

Wave Horn() {
    // The notes settle about a major third apart, 528 / 420 = 1.26. Driving their sum, not each
    // alone, lets them distort against each other, and the filters then tame the overtones this
    // adds.
    return Mix({{Buzz(0.4f, {{0, 395}, {0.025f, 420}})}, {Buzz(0.4f, {{0, 500}, {0.025f, 528}}), 0.8f}})
        .Driven(1.6f)
        .BandPass(1200, 0.6f)
        .LowPass(4500)
        .Faded(0.012f, 0.05f);
}

Wave Brake() {
    const Wave squeal = Tone(0.45f, {{0, 1750}, {0.1f, 1900}, {0.45f, 1600}}, {1, 0.3f, 0.1f}, 0.012f);
    return Mix({{Hiss(0.55f, 37).BandPass({{0, 1150}, {0.55f, 600}}, 3).LowPass(4000).Faded(0.04f, 0.35f)},
                {squeal.Fluttered(31, 0.4f).Faded(0.12f, 0.28f), 0.3f, 0.04f},
                {Crackle(0.55f, 700, 38).LowPass(1800).Faded(0.03f, 0.4f), 0.4f}});
}

Wave Door() {
    return Mix({{Steel(0.05f, 1250), 0.3f},
                {Swish(0.14f, 500, 39), 0.15f, 0.02f},
                {Thump(0.2f, 72), 1, 0.13f},
                {Tap(0.09f, 420, 40), 0.9f, 0.13f},
                {Steel(0.22f, 145), 0.45f, 0.13f},
                {Steel(0.06f, 980), 0.4f, 0.155f}});
}

// Trouble.

/// The village watch's slit drum, beaten fast to raise the alarm.
Wave Kentongan(int strokes, float interval) {
    Wave alarm;
    for (int i = 0; i < strokes; ++i) {
        // Even strokes are at 610 Hz and full gain, odd ones at 640 Hz and weaker, so the roll
        // does not sound mechanical. The index also seeds the tap's noise.
        const Wave stroke = Mix({{Wood(0.17f, i % 2 == 0 ? 610 : 640)}, {Tap(0.015f, 2400, i), 0.4f}});
        alarm.Add(stroke, static_cast<float>(i) * interval, i % 2 == 0 ? 1 : 0.75f);
    }
    return alarm;
}

Wave CrimeAlert() {
    // Drum and brass share the step of 0.105 s. The brass notes begin on steps 0, 2, 4 and 6,
    // which are strong strokes of the drum.
    return Mix({{Kentongan(9, 0.105f)}, {Play(Brass, 0.105f, "A4 - D#5 - A4 - D#5 - - -"), 0.5f}}).InRoom(0.25f, 0.7f);
}

/// Several throats shouting an open "o".
Wave Shout(float seconds, float hz) {
    Wave throats = Hiss(seconds, 41).Shaped(2);
    for (const float voice : {0.71f, 0.83f, 0.94f, 1.0f, 1.13f, 1.42f, 1.61f}) {
        // A throat slides up and then down: 200 Hz at voice 1 starts at 170, peaks at 216 and ends
        // at 160.
        const float own = hz * voice;
        throats.Add(Buzz(seconds, {{0, own * 0.85f}, {seconds * 0.3f, own * 1.08f}, {seconds, own * 0.8f}}));
    }
    return Mix({{throats.BandPass(600, 4)}, {throats.BandPass(1050, 5), 0.7f}, {throats.BandPass(2600, 7), 0.15f}})
        .Faded(0.05f, seconds / 2);
}

Wave ProtestAlert() {
    const Wave potAndDrum = Mix({{Steel(0.3f, 470), 0.7f}, {Thump(0.2f, 95)}});
    // The shouts start 0.02 s after the beats at 0, 0.33 and 0.66 s; the last one is longer and
    // higher.
    return Mix({{potAndDrum, 0.8f},
                {potAndDrum, 0.8f, 0.33f},
                {potAndDrum, 0.9f, 0.66f},
                {Shout(0.28f, 190), 0.9f, 0.02f},
                {Shout(0.28f, 200), 0.9f, 0.35f},
                {Shout(0.62f, 225), 1, 0.68f}})
        .InRoom(0.3f, 0.7f);
}

// Visits to other kitchens.

Wave Whistle() {
    const auto blast = [](float seconds) {
        // The curve's points have to stay in order, so `seconds` must exceed 0.07; the shorter
        // blast of 0.13 puts its third point at 0.09.
        const Curve hz{{0, 2350}, {0.03f, 2750}, {seconds - 0.04f, 2800}, {seconds, 2500}};
        return Mix({{Tone(seconds, hz, {1, 0.08f})}, {Hiss(seconds, 42).BandPass(hz, 7), 0.55f}})
            .Fluttered(38, 0.65f)  // the pea
            .Faded(0.012f, 0.04f);
    };
    return Mix({{blast(0.13f), 0.85f}, {blast(0.48f), 1, 0.19f}}).InRoom(0.15f, 0.5f);
}

Wave Drawer() {
    const Wave runners = Hiss(0.32f, 43).BandPass({{0, 420}, {0.32f, 820}}, 2).Fluttered(34, 0.6f).Faded(0.06f, 0.03f);
    return Mix({{Steel(0.05f, 1400), 0.4f},
                {runners, 0.6f, 0.04f},
                {Wood(0.13f, 210), 1, 0.34f},
                {Steel(0.16f, 2300), 0.25f, 0.36f},
                {Steel(0.2f, 2750), 0.2f, 0.42f}});
}

Wave LockClick() {
    return Mix({{Steel(0.035f, 1700), 0.6f},
                {Steel(0.08f, 1150), 1, 0.06f},
                {Wood(0.07f, 380), 0.7f, 0.06f},
                {Chime(Pitch("C7"), 0), 0.18f, 0.08f}});
}

Wave Mistake() {
    // 147 and 156 Hz lie a semitone apart and beat nine times a second, which makes the jam grate.
    // They are joined first, so that one filter and one fade serve both.
    const Wave jam = Buzz(0.24f, 147).Add(Buzz(0.24f, 156)).LowPass(1400).Faded(0.008f, 0.1f);
    return Mix({{Steel(0.1f, 520), 0.8f}, {Steel(0.12f, 440), 0.7f, 0.07f}, {jam, 0.8f, 0.05f}});
}

Wave Expelled() {
    // The last note falls on step 6, at 0.6 s, where the thump comes in with a gong an octave
    // below that note.
    return Mix({{Play(Brass, 0.1f, "E4 - C4 - A3 - G#3 - - - -").LowPass(1800)},
                {Thump(0.3f, 70), 0.7f, 0.6f},
                {Gong(Pitch("G#2"), 0), 0.4f, 0.6f}})
        .InRoom(0.2f, 0.7f);
}

Wave SafeExit() {
    return Mix({{Play(Ukulele, 0.085f, "E4 G4 A4 . C5 . E5 - -")},
                {Play(Marimba, 0.085f, ". . . . G5 . C6"), 0.8f},
                {Cash(), 0.35f, 0.6f}})
        .InRoom(0.2f, 0.7f);
}

constexpr Effect AllEffects[] = {
    {"Audio/Sfx/UiClick", UiClick, -20},
    {"Audio/Sfx/UiBack", UiBack, -20},
    {"Audio/Sfx/Success", Success, -15},
    {"Audio/Sfx/Error", Error, -16},
    {"Audio/Sfx/Footstep", Footstep, -23},
    {"Audio/Sfx/Jump", Jump, -21},
    {"Audio/Sfx/Land", Land, -20},
    {"Audio/Sfx/Pickup", Pickup, -20},
    {"Audio/Sfx/Place", Place, -19},
    {"Audio/Sfx/Load", Load, -19},
    {"Audio/Sfx/CookStart", CookStart, -17},
    {"Audio/Sfx/Stir", Stir, -18},
    {"Audio/Sfx/CookReady", CookReady, -16},
    {"Audio/Sfx/Wash", Wash, -19},
    {"Audio/Sfx/Sweep", Sweep, -21},
    {"Audio/Sfx/Cash", Cash, -26},
    {"Audio/Sfx/Delivery", Delivery, -15},
    {"Audio/Sfx/Upgrade", Upgrade, -15},
    {"Audio/Sfx/DayEnd", DayEnd, -15},
    {"Audio/Sfx/Horn", Horn, -15},
    {"Audio/Sfx/Brake", Brake, -20},
    {"Audio/Sfx/EngineStart", EngineStart, -18},
    {"Audio/Sfx/Door", Door, -18},
    {"Audio/Sfx/Hit", Hit, -15},
    {"Audio/Sfx/CrimeAlert", CrimeAlert, -14},
    {"Audio/Sfx/ProtestAlert", ProtestAlert, -14},
    {"Audio/Sfx/Navigation", Navigation, -19},
    {"Audio/Sfx/EmployeeHire", EmployeeHire, -15},
    {"Audio/Sfx/EngineStop", EngineStop, -21},
    {"Audio/Multiplayer/Whistle", Whistle, -17},
    {"Audio/Multiplayer/Drawer", Drawer, -19},
    {"Audio/Multiplayer/LockClick", LockClick, -19},
    {"Audio/Multiplayer/Mistake", Mistake, -16},
    {"Audio/Multiplayer/Expelled", Expelled, -15},
    {"Audio/Multiplayer/SafeExit", SafeExit, -15},
};

}  // namespace

std::span<const Effect> Effects() {
    // The table has static storage, so the span stays valid for the whole run.
    return AllEffects;
}

}  // namespace lumora::assetgen::sounds
