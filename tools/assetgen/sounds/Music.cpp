/*
 * Composes the menu music from text scores: themes hold chords and melodies, Song orders them and
 * assigns instruments, and MenuMusic renders them phrase by phrase and bar by bar. Pitched voices
 * and rhythm gather in two separate mixes, because only the voices pass through the room while
 * bass and drums stay dry. Time is counted in bars, and the final count gives the length at which
 * everything is folded into a loop.
 */
#include "sounds/Music.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

#include "sounds/Voices.h"

namespace lumora::assetgen::sounds {
namespace {

constexpr double Beat = 60.0 / 135;
constexpr double Bar = 4 * Beat;
constexpr int BarsPerPhrase = 4;
// One step of a score: 0.222 s, eight of them to a bar of 1.78 s.
constexpr float Eighth = static_cast<float>(Beat / 2);

// The fifth may lie below the root, as D2 does under G2, which keeps the bass line between C2 and
// C3.
struct Chord {
    std::string_view root;  ///< For the bass, as is the fifth.
    std::string_view fifth;
    std::string_view strum;  ///< The ukulele's strings, low to high.
};

constexpr Chord C{"C2", "G2", "G4 C5 E5"};
constexpr Chord Dm{"D2", "A2", "F4 A4 D5"};
constexpr Chord Em{"E2", "B2", "G4 B4 E5"};
constexpr Chord F{"F2", "C3", "F4 A4 C5"};
constexpr Chord G{"G2", "D2", "G4 B4 D5"};
constexpr Chord Am{"A2", "E2", "E4 A4 C5"};

/// Four bars of eighth notes over one chord each.
struct Theme {
    // Melody and answer are each rendered as one line from the phrase's start, so each of their
    // bars must hold eight steps to stay with its chord.
    std::array<Chord, BarsPerPhrase> chords;
    std::string_view melody;
    std::string_view answer;  ///< A slow second voice.
};

constexpr Theme Call{{C, Am, F, G},
                     "E5 . G5 E5 C5 - D5 E5 | A5 - G5 E5 - . C5 D5 | C5 . A4 C5 F5 - E5 C5 | D5 - - G4 A4 B4 D5 .",
                     "G4 - - - - - . . | C5 - - - - - . . | A4 - - - - - . . | B4 - - - - - . ."};
constexpr Theme Reply{{C, F, G, C},
                      "E5 . G5 E5 C5 - D5 E5 | A5 - C6 A5 - . G5 F5 | G5 . D5 G5 F5 - E5 D5 | C5 - - . G4 C5 . .",
                      "G4 - - - - - . . | C5 - - - A4 - - . | B4 - - - - - . . | E4 - - - - - . ."};
constexpr Theme Rise{{F, G, Em, Am},
                     "A5 - - G5 A5 - C6 - | B5 - - A5 G5 - D5 - | E5 - G5 - B5 - A5 G5 | A5 - - - - . E5 G5",
                     "F4 . A4 C5 . A4 F4 . | G4 . B4 D5 . B4 G4 . | E4 . G4 B4 . G4 E4 . | A4 . C5 E5 . C5 A4 ."};
constexpr Theme Fall{{F, C, Dm, G},
                     "A5 - - G5 F5 - A5 - | G5 - - E5 C5 - E5 - | F5 - E5 D5 - A4 C5 D5 | D5 - - - G5 - . .",
                     "F4 . A4 C5 . A4 F4 . | E4 . G4 C5 . G4 E4 . | D4 . F4 A4 . F4 D4 . | G4 . B4 D5 . B4 A4 B4"};
constexpr Theme Bells{{Am, F, C, G},
                      "A5 . E5 A5 C6 . A5 E5 | F5 . C5 F5 A5 . F5 C5 | E5 . C5 E5 G5 . C6 G5 | B5 . G5 D5 G5 - . .",
                      "C5 - - - - - . . | A4 - - - - - . . | G4 - - - - - . . | B4 - - - - - . ."};
constexpr Theme Return{{Am, F, Dm, G},
                       "A5 . E5 A5 C6 . A5 E5 | F5 . C5 F5 A5 . C6 A5 | D6 . A5 F5 D5 . F5 A5 | G5 - . G5 F5 E5 D5 .",
                       "C5 - - - E5 - - . | C5 - - - - - . . | D5 - - - A4 - - . | B4 - - - - - . ."};

// Refers to its theme instead of copying it, so themes need static storage. Phrases can share a
// theme under different instruments, as the two with Call do.
struct Phrase {
    const Theme& theme;
    Instrument lead;
    Instrument second;  ///< Plays the answer; may be none.
    bool fullKit;       ///< Without it only the hand drum and the shaker keep time.
};

// Eight phrases of four bars make 32 bars, about 56.9 s.
constexpr Phrase Song[] = {
    {Call, Marimba, nullptr, true},  {Reply, Marimba, Angklung, true}, {Rise, Suling, Marimba, true},
    {Fall, Suling, Marimba, true},   {Call, Marimba, Suling, true},    {Reply, Marimba, Suling, true},
    {Bells, Saron, Angklung, false}, {Return, Saron, Angklung, true},
};

/// A drum and its bar of sixteenth notes: "X" is an accent, "x" a light stroke.
struct Drum {
    Wave stroke;
    std::string_view pattern;
    std::string_view fill;  ///< For the last bar of a phrase.
    float gain;
    float pan;
    bool inFullKitOnly;
};

std::array<Drum, 5> DrumKit() {
    // Three taps 9 ms apart, the last one longest and loudest, blur into a single clap.
    const Wave clap =
        Mix({{Tap(0.02f, 1300, 1), 0.6f}, {Tap(0.02f, 1500, 2), 0.7f, 0.009f}, {Tap(0.14f, 1700, 3), 1, 0.018f}});
    const Wave shaker = Mix({{Hiss(0.07f, 4).BandPass(7500, 1.5f).Decayed(0.008f)}});
    // The kendang's two voices: a dry slap, and a low note bent upward with the heel of the hand.
    const Wave slap = Mix({{Wood(0.11f, 392)}, {Tap(0.025f, 2600, 5), 0.5f}});
    const Wave bend = Tone(0.26f, {{0, 105}, {0.05f, 110}, {0.16f, 165}}, {1, 0.3f, 0.1f}).Decayed(0.003f);
    return {{
        {Thump(0.2f, 54), "X...X...X...X...", "X...X...X...X...", 0.42f, 0, true},
        {clap, "....X.......X...", "....X.......X.xX", 0.24f, 0.1f, true},
        {shaker, "x.Xxx.Xxx.Xxx.Xx", "x.Xxx.Xxx.Xxx.Xx", 0.12f, 0.5f, false},
        {slap, "X..x..X...x.....", "X..x..X.xxXxXx..", 0.2f, -0.35f, false},
        {bend, "........x...x.X.", "..............X.", 0.3f, -0.15f, false},
    }};
}

void AddDrumBar(Stereo& mix, const Drum& drum, std::string_view pattern, double start) {
    // Each character lasts a quarter of a beat, 0.111 s, so a pattern needs sixteen to fill its
    // bar. Any character but "." and "X" counts as a light stroke.
    for (std::size_t step = 0; step < pattern.size(); ++step) {
        if (pattern[step] == '.') continue;
        const float accent = pattern[step] == 'X' ? 1 : 0.55f;
        mix.Add(drum.stroke, start + static_cast<double>(step) * Beat / 4, drum.gain * accent, drum.pan);
    }
}

void AddOffbeatStrums(Stereo& mix, const Chord& chord, double start) {
    // A step of 7 ms turns the chord into a strum: the strings start one after another and sound
    // together, as Ukulele lets each ring 0.25 s past its step.
    const Wave strum = Play(Ukulele, 0.007f, chord.strum);
    for (int beat = 0; beat < 4; ++beat) mix.Add(strum, start + (beat + 0.5) * Beat, 0.15f, 0.45f);
    // A softer extra stroke, a quarter of a beat after the last offbeat, leads into the next bar.
    mix.Add(strum, start + 3.75 * Beat, 0.08f, 0.45f);
}

Wave BassBar(const Chord& chord) {
    // C gives "C2 - . C2 G2 - C2 G2", eight steps like a bar of melody.
    return Play(Bass, Eighth, fmt::format("{0} - . {0} {1} - {0} {1}", chord.root, chord.fifth));
}

}  // namespace

Stereo MenuMusic() {
    const auto drums = DrumKit();
    Stereo voices;
    Stereo rhythm;
    int bar = 0;
    for (const Phrase& phrase : Song) {
        // Taken before the chord loop moves `bar` on; melody, answer and gong all start here.
        const double start = bar * Bar;
        // A held note carries more than a struck one of the same height.
        const auto gainOf = [](Instrument instrument) { return instrument == Suling ? 0.6f : 1.0f; };
        voices.Add(Play(phrase.lead, Eighth, phrase.theme.melody), start, 0.46f * gainOf(phrase.lead), -0.1f);
        if (phrase.second) {
            voices.Add(Play(phrase.second, Eighth, phrase.theme.answer), start, 0.2f * gainOf(phrase.second), -0.5f);
        }
        // The gong marks the start of the piece and the phrase without the full kit. Comparing
        // addresses works because `phrase` is bound to the array's own element, not to a copy.
        if (&phrase == Song || !phrase.fullKit)
            voices.Add(Gong(Pitch(phrase.theme.chords[0].root), 1), start, 0.25f, 0);

        for (const Chord& chord : phrase.theme.chords) {
            AddOffbeatStrums(voices, chord, bar * Bar);
            rhythm.Add(BassBar(chord), bar * Bar, 0.34f, 0);
            // True for bars 3, 7, 11 and so on, which relies on each phrase having exactly four
            // chords.
            const bool isLastBar = bar % BarsPerPhrase == BarsPerPhrase - 1;
            for (const Drum& drum : drums) {
                if (drum.inFullKitOnly && !phrase.fullKit) continue;
                AddDrumBar(rhythm, drum, isLastBar ? drum.fill : drum.pattern, bar * Bar);
            }
            ++bar;
        }
    }
    // The room adds 1.2 s of ringing to the voices. Looping comes last, so that this tail is laid
    // over the opening and the first bar sounds as if the music had already been playing.
    Stereo mix = voices.InRoom(0.22f, 1.2f);
    mix.left.Add(rhythm.left);
    mix.right.Add(rhythm.right);
    return mix.Looped(bar * Bar);
}

}  // namespace lumora::assetgen::sounds
