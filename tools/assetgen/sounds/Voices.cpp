/*
 * Synthesises raw sounds and instruments from noise, sums of harmonics and dying partials. Hiss,
 * Tone and Struck are the sources that the other voices filter, shape or layer, while Crackle
 * stands by itself. Instruments share one signature, so Play can render a text score with
 * whichever it is handed. Noise comes from explicit seeds, which makes a note come out the same
 * each time; Play's reuse of rendered notes relies on that.
 */
#include "sounds/Voices.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/Math.h"
#include "core/Random.h"

namespace lumora::assetgen::sounds {
namespace {

/// Partials above this would fold back as false tones.
constexpr float HighestHz = 16000;

struct Note {
    std::string name;
    int start;  ///< In steps, as is the length.
    int length;
};

// "C5 - . E5" gives C5 at step 0 with length 2 and E5 at step 3. Rests only move the position on,
// and bar marks not even that. A "-" lengthens the latest note, so a score must not open with one.
std::vector<Note> ReadScore(std::string_view score) {
    std::vector<Note> notes;
    std::istringstream words{std::string(score)};
    int position = 0;
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        if (word == "-") {
            ++notes.back().length;
        } else if (word != ".") {
            notes.push_back({word, position, 1});
        }
        ++position;
    }
    return notes;
}

}  // namespace

float Pitch(std::string_view note) {
    // A letter's place in this string is its distance from C in semitones; the blanks stand for
    // the black keys. A lies at 9, which is why 9 is subtracted below.
    constexpr std::string_view Octave = "C D EF G A B";
    const int semitone = static_cast<int>(Octave.find(note.front())) + (note[1] == '#' ? 1 : 0);
    // C4 is 9 semitones below A4, or 261.6 Hz; F#5 is 12 + 6 - 9 = 9 above it, or 740 Hz. The
    // octave must be a single digit.
    const int aboveA4 = (note.back() - '4') * 12 + semitone - 9;
    return 440 * std::exp2(static_cast<float>(aboveA4) / 12);
}

Wave Hiss(float seconds, int seed) {
    Random random(seed);
    std::vector<float> samples(SampleCount(seconds));
    for (float& sample : samples) sample = random.Range(-1.0f, 1.0f);
    return Wave(std::move(samples));
}

Wave Crackle(float seconds, const Curve& ticksPerSecond, int seed) {
    Random random(seed);
    std::vector<float> samples(SampleCount(seconds));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The rate is spread over the samples: 441 ticks a second give each sample a chance of
        // 0.01. Samples without a tick stay at zero.
        const float chance = ticksPerSecond.At(static_cast<float>(i) / SampleRate) / SampleRate;
        if (random.Range(0.0f, 1.0f) < chance) samples[i] = random.Range(-1.0f, 1.0f);
    }
    return Wave(std::move(samples));
}

// Accumulates phase sample by sample instead of computing it from the time, so the wave stays
// continuous while the pitch glides. The vibrato grows to its full depth over the first 0.3 s.
Wave Tone(float seconds, const Curve& hz, std::initializer_list<float> harmonics, float vibrato) {
    constexpr float VibratoHz = 5.5f;
    constexpr float VibratoOnset = 0.3f;
    std::vector<float> samples(SampleCount(seconds));
    float phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / SampleRate;
        float multiple = 0;
        for (const float strength : harmonics) samples[i] += strength * std::sin(2 * Pi * phase * ++multiple);
        const float waver = vibrato * std::min(1.0f, t / VibratoOnset) * std::sin(2 * Pi * VibratoHz * t);
        phase += hz.At(t) * (1 + waver) / SampleRate;
        // Phase counts cycles. Dropping whole ones keeps it precise in long tones and alters no
        // harmonic, as each runs at a whole multiple.
        phase -= std::floor(phase);
    }
    return Wave(std::move(samples));
}

Wave Buzz(float seconds, const Curve& hz) {
    return Tone(seconds, hz, {1, 0.6f, 0.45f, 0.35f, 0.28f, 0.22f, 0.17f, 0.13f, 0.1f, 0.07f, 0.05f, 0.03f});
}

Wave Struck(float seconds, float hz, std::initializer_list<Partial> partials) {
    std::vector<float> samples(SampleCount(seconds));
    for (const Partial& partial : partials) {
        // Steel at 2600 Hz would lose its 6.73 partial, which lies at about 17.5 kHz.
        if (hz * partial.ratio > HighestHz) continue;
        // A point spiralling inward is a dying sine wave at the cost of one multiplication a sample.
        const double shrink = std::pow(0.002, 1.0 / (seconds * partial.ring * SampleRate));
        // The shrink brings a partial down to 0.002 of its gain, about -54 dB, after `ring` times
        // the length: with a ring of 0.5 it is there halfway through.
        const auto turn = std::polar(shrink, 2.0 * Pi * hz * partial.ratio / SampleRate);
        // Starts on the real axis, so the imaginary part, which is what is heard, begins at zero.
        std::complex<double> point = partial.gain;
        for (float& sample : samples) {
            sample += static_cast<float>(point.imag());
            point *= turn;
        }
    }
    return Wave(std::move(samples)).Faded(0.001f, seconds / 8);
}

// At 54 Hz the pitch falls from 130 Hz to 65 in the first 0.03 s of a 0.2 s thump, then sinks to
// 46. Driving comes after the decay, so the loud onset saturates more than the tail.
Wave Thump(float seconds, float hz) {
    return Tone(seconds, {{0, hz * 2.4f}, {seconds * 0.15f, hz * 1.2f}, {seconds, hz * 0.85f}}).Decayed().Driven(1.8f);
}

Wave Tap(float seconds, float hz, int seed) {
    return Hiss(seconds, seed).BandPass(hz, 1.2f).Decayed();
}

Wave Swish(float seconds, const Curve& hz, int seed) {
    return Hiss(seconds, seed).BandPass(hz, 1.4f).LowPass(7000).Shaped({{0, 0}, {seconds * 0.4f, 1}, {seconds, 0}});
}

Wave Wood(float seconds, float hz) {
    return Struck(seconds, hz, {{1, 1, 1}, {1.62f, 0.5f, 0.6f}, {2.71f, 0.4f, 0.4f}, {4.4f, 0.2f, 0.2f}});
}

Wave Steel(float seconds, float hz) {
    return Struck(seconds, hz,
                  {{1, 0.7f, 1},
                   {1.51f, 0.6f, 0.8f},
                   {2.27f, 0.7f, 0.7f},
                   {2.93f, 0.45f, 0.5f},
                   {3.86f, 0.4f, 0.4f},
                   {5.19f, 0.3f, 0.3f},
                   {6.73f, 0.2f, 0.2f}});
}

Wave Bubbles(float seconds, int count, float lowHz, float highHz, int seed) {
    // The order of the three draws below is part of the sound: an added or swapped one changes the
    // bubbles for a given seed.
    Random random(seed);
    Wave bubbles;
    for (int i = 0; i < count; ++i) {
        const float hz = random.Range(lowHz, highHz);
        const float at = random.Range(0.0f, seconds);
        const float gain = random.Range(0.3f, 1.0f);
        // Low bubbles ring longer: 0.05 s at 600 Hz, 0.03 s at 1800 Hz. One that starts late runs
        // on past `seconds`.
        const float life = 0.02f + 18 / hz;
        bubbles.Add(Tone(life, {{0, hz}, {life, hz * 1.7f}}).Decayed(0.003f), at, gain);
    }
    return bubbles;
}

Wave Marimba(float hz, float seconds) {
    return Struck(seconds + 0.45f, hz, {{1, 0.8f, 1}, {2, 0.08f, 0.5f}, {4, 0.28f, 0.25f}, {9.9f, 0.08f, 0.06f}});
}

Wave Chime(float hz, float seconds) {
    return Struck(seconds + 0.7f, hz, {{1, 0.8f, 1}, {2, 0.2f, 0.6f}, {2.76f, 0.15f, 0.35f}, {5.4f, 0.07f, 0.15f}});
}

Wave Saron(float hz, float seconds) {
    // Places the twin 5 Hz above the bar at any pitch, so the two beat five times a second on low
    // and high notes alike.
    const float twin = 1 + 5 / hz;
    return Struck(seconds + 1, hz, {{1, 0.55f, 1}, {twin, 0.3f, 1}, {2.72f, 0.22f, 0.3f}, {5.1f, 0.1f, 0.12f}});
}

// The partials at 2 and 2.025 beat slowly, about 1.6 times a second at C2. The 12 ms fade softens
// the stroke beyond the 1 ms that Struck gives.
Wave Gong(float hz, float seconds) {
    return Struck(seconds + 2, hz,
                  {{1, 0.6f, 1}, {2, 0.3f, 0.9f}, {2.025f, 0.22f, 0.9f}, {2.98f, 0.16f, 0.5f}, {4.13f, 0.08f, 0.3f}})
        .Faded(0.012f, 0.3f);
}

Wave Angklung(float hz, float seconds) {
    constexpr float ShakeSeconds = 0.056f;
    const Wave knock = Struck(0.17f, hz, {{1, 0.6f, 1}, {2, 0.4f, 0.8f}, {3.03f, 0.12f, 0.4f}, {5.6f, 0.08f, 0.1f}});
    // Knocks a whole number of cycles apart reinforce the ringing tube instead of damping it.
    const float interval = std::round(ShakeSeconds * hz) / hz;
    Wave shaken;
    for (int i = 0; static_cast<float>(i) * interval < seconds; ++i) {
        const float at = static_cast<float>(i) * interval;
        // Alternate knocks are weaker, as the tube swings back, and the whole shake sinks towards
        // half its strength. At 440 Hz the knocks come 25 cycles, or 0.057 s, apart, so each
        // overlaps the next ones.
        shaken.Add(knock, at, (i % 2 == 0 ? 1 : 0.65f) * (1 - 0.5f * at / seconds));
    }
    return shaken;
}

// The note slides up from 3% flat in 50 ms. Breath noise around the second harmonic is strongest
// at the onset and settles to about a third.
Wave Suling(float hz, float seconds) {
    Wave note = Tone(seconds, {{0, hz * 0.97f}, {0.05f, hz}}, {0.7f, 0.17f, 0.11f, 0.03f}, 0.008f);
    note.Add(Hiss(seconds, 1).BandPass(hz * 2, 4).Shaped({{0, 1}, {0.09f, 0.35f}}), 0, 0.6f);
    return note.Shaped({{0, 1}, {seconds, 0.75f}}).Faded(0.03f, 0.06f);
}

// Partials at whole multiples make this a string; the wood, steel and bars above ring at uneven
// ratios.
Wave Ukulele(float hz, float seconds) {
    return Struck(seconds + 0.25f, hz,
                  {{1, 0.5f, 1},
                   {2, 0.4f, 0.8f},
                   {3, 0.28f, 0.6f},
                   {4, 0.16f, 0.45f},
                   {6, 0.1f, 0.3f},
                   {7, 0.08f, 0.25f},
                   {9, 0.05f, 0.15f}});
}

Wave Bass(float hz, float seconds) {
    // The filter closes from 1300 to 420 Hz in 0.12 s, which gives a plucked start and a dull
    // sustain.
    return Buzz(seconds, hz)
        .LowPass({{0, 1300}, {0.12f, 420}})
        .Shaped({{0, 0.7f}, {seconds, 0.4f}})
        .Faded(0.004f, 0.05f);
}

// A second buzz, 0.4% sharp, thickens the tone. The filter opens to six times the pitch in 40 ms,
// then closes slowly; its last point lies 0.04 s past the end, so that the points stay in order
// however short the note is.
Wave Brass(float hz, float seconds) {
    return Buzz(seconds, {{0, hz * 0.97f}, {0.03f, hz}})
        .Add(Buzz(seconds, hz * 1.004f), 0, 0.5f)
        .LowPass({{0, hz * 1.5f}, {0.04f, hz * 6}, {seconds + 0.04f, hz * 3}})
        .Shaped(0.45f)
        .Faded(0.012f, 0.04f);
}

Wave Play(Instrument instrument, float step, std::string_view score) {
    std::map<std::pair<std::string, int>, Wave> played;
    Wave line;
    for (const Note& note : ReadScore(score)) {
        // Each pairing of name and length is rendered once per call and then mixed in wherever it
        // recurs.
        const auto [entry, isNew] = played.try_emplace({note.name, note.length});
        if (isNew) entry->second = instrument(Pitch(note.name), static_cast<float>(note.length) * step);
        // Starts are multiplied out from the step count, so rounding does not build up along the
        // line. A ringing note overlaps the next, and rests at the end add no silence.
        line.Add(entry->second, static_cast<double>(note.start) * step);
    }
    return line;
}

}  // namespace lumora::assetgen::sounds
