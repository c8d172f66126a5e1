#pragma once

#include <initializer_list>
#include <string_view>

#include "sounds/Wave.h"

/// What sounds are made of: raw sources, things that are hit, and instruments.
namespace lumora::assetgen::sounds {

/// The frequency of a note such as "C4" or "F#5".
float Pitch(std::string_view note);

/// White noise; equal seeds give equal noise.
Wave Hiss(float seconds, int seed);
/// Separate ticks at random moments: grit, drops, frying.
Wave Crackle(float seconds, const Curve& ticksPerSecond, int seed);
/// A held tone with the given strengths of its harmonics. `vibrato` is a fraction of the frequency.
Wave Tone(float seconds, const Curve& hz, std::initializer_list<float> harmonics = {1}, float vibrato = 0);
/// A bright, reedy tone, to be filtered.
Wave Buzz(float seconds, const Curve& hz);

/// One way in which a struck body rings.
struct Partial {
    float ratio;  ///< To the body's base frequency.
    float gain;
    float ring;  ///< Fraction of the whole sound's length.
};
Wave Struck(float seconds, float hz, std::initializer_list<Partial> partials);

/// A soft, heavy impact whose pitch drops to `hz`.
Wave Thump(float seconds, float hz);
/// A burst of noise around `hz`: the moment of contact.
Wave Tap(float seconds, float hz, int seed);
/// Air or bristles moving past.
Wave Swish(float seconds, const Curve& hz, int seed);
Wave Wood(float seconds, float hz);
/// Sheet steel: a pot, a tray, a latch.
Wave Steel(float seconds, float hz);
/// Bubbles of sizes ringing between the two frequencies.
Wave Bubbles(float seconds, int count, float lowHz, float highHz, int seed);

/// An instrument plays a frequency for a duration; one that is struck rings on beyond it.
using Instrument = Wave (*)(float hz, float seconds);
Wave Marimba(float hz, float seconds);
Wave Chime(float hz, float seconds);
/// A bronze bar of the gamelan, paired with a twin tuned just apart so that it shimmers.
Wave Saron(float hz, float seconds);
Wave Gong(float hz, float seconds);
/// A shaken pair of bamboo tubes.
Wave Angklung(float hz, float seconds);
/// A bamboo flute.
Wave Suling(float hz, float seconds);
Wave Ukulele(float hz, float seconds);
Wave Bass(float hz, float seconds);
Wave Brass(float hz, float seconds);

/// Plays blank-separated steps of `step` seconds: a note, "-" to hold it, "." for a rest. "|" only marks a bar.
Wave Play(Instrument instrument, float step, std::string_view score);

}  // namespace lumora::assetgen::sounds
