/*
 * Implements the signal processing beneath the sounds: curves over time, gain shaping, filters, a
 * room, looping, mixing and level measurement. Treatments copy the samples and work on the copy,
 * either one by one through Treated or with memory through Filtered; Add alone changes a wave in
 * place. Levels may exceed 1 along the way, since samples are floats. Stereo applies the same
 * operations to two waves, giving both the same starts and lengths.
 */
#include "sounds/Wave.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "core/Math.h"

namespace lumora::assetgen::sounds {
namespace {

float TimeOf(std::size_t sample) {
    return static_cast<float>(sample) / SampleRate;
}

/// The wave whose samples are `treat(sample, seconds)`.
template <class Treatment>
Wave Treated(std::vector<float> samples, Treatment treat) {
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = treat(samples[i], TimeOf(i));
    return Wave(std::move(samples));
}

enum class Pass { Low, Band, High };

/// A state-variable filter, which stays stable while its frequency sweeps.
Wave Filtered(std::vector<float> samples, Pass pass, const Curve& hz, float q) {
    // Reading the curve and taking a tangent are costly, so the filter is retuned only every 16
    // samples, or 0.36 ms.
    constexpr std::size_t RetuneInterval = 16;
    const double damping = 1 / q;
    double tuning = 0;
    double scale = 0;
    double bandState = 0;
    double lowState = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % RetuneInterval == 0) {
            // The tangent holds only below half the sample rate, so the curve must stay under
            // 22050 Hz.
            tuning = std::tan(Pi * hz.At(TimeOf(i)) / SampleRate);
            scale = 1 / (1 + tuning * (tuning + damping));
        }
        const double high = (samples[i] - (damping + tuning) * bandState - lowState) * scale;
        const double band = tuning * high + bandState;
        const double low = tuning * band + lowState;
        bandState = tuning * high + band;
        lowState = tuning * band + low;
        // The band output peaks at q, and multiplying by 1 / q brings it to unit gain at its
        // centre. A narrower band is therefore not a louder one.
        samples[i] = static_cast<float>(pass == Pass::Low ? low : pass == Pass::High ? high : band * damping);
    }
    return Wave(std::move(samples));
}

/// Adds to `out` the echoes of `dry` between two walls `delay` samples apart, each duller than the one before.
void AddEchoes(std::span<const float> dry, std::span<float> out, std::size_t delay, float ringSeconds) {
    // Chosen so that echoes have sunk to a thousandth, -60 dB, after `ringSeconds`: a delay of
    // 0.0253 s with 1.2 s of ringing gives about 0.86 a round.
    const float feedback = std::pow(0.001f, TimeOf(delay) / ringSeconds);
    std::vector<float> line(delay);
    float dulled = 0;
    for (std::size_t i = 0, tap = 0; i < out.size(); ++i, tap = tap + 1 == delay ? 0 : tap + 1) {
        // The slot is read before it is overwritten, so what it yields is exactly `delay` samples
        // old.
        out[i] += line[tap];
        // The two weights add up to 1, so low tones pass at full strength and only high ones lose
        // a little more on each round.
        dulled = 0.65f * line[tap] + 0.35f * dulled;
        // `out` is longer than `dry`; silence is fed in after its end while the echoes ring out.
        line[tap] = (i < dry.size() ? dry[i] : 0) + dulled * feedback;
    }
}

/// Smears echoes into a wash without colouring them (an all-pass filter).
void Diffuse(std::span<float> samples, std::size_t delay) {
    std::vector<float> line(delay);
    for (std::size_t i = 0, tap = 0; i < samples.size(); ++i, tap = tap + 1 == delay ? 0 : tap + 1) {
        const float fed = samples[i] + 0.6f * line[tap];
        samples[i] = line[tap] - 0.6f * fed;
        line[tap] = fed;
    }
}

}  // namespace

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

float Curve::At(float seconds) const {
    const auto next = std::ranges::find_if(points_, [&](const Point& point) { return point.seconds > seconds; });
    if (next == points_.begin()) return next->value;
    const Point& previous = *(next - 1);
    if (next == points_.end()) return previous.value;
    return std::lerp(previous.value, next->value, (seconds - previous.seconds) / (next->seconds - previous.seconds));
}

float Wave::Peak() const {
    float peak = 0;
    for (const float sample : samples_) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Slides a window of 4410 samples over the filtered wave, adding the newest square and dropping
// the oldest. The sum is divided by the full window even for shorter waves, so a 0.05 s sound
// rates 3 dB below its own average.
float Wave::Loudness() const {
    const std::size_t window = SampleCount(0.1);
    const Wave weighted = HighPass(120, 0.5f);
    const std::vector<float>& heard = weighted.samples_;
    double energy = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        energy += heard[i] * heard[i];
        if (i >= window) energy -= heard[i - window] * heard[i - window];
        loudest = std::max(loudest, energy);
    }
    return static_cast<float>(10 * std::log10(loudest / static_cast<double>(window)));
}

Wave& Wave::Add(const Wave& other, double at, float gain) {
    // Rounded to the nearest sample; `at` must not be negative. Any gap between the old end and
    // the start is filled with silence.
    const std::size_t start = SampleCount(at);
    samples_.resize(std::max(samples_.size(), start + other.samples_.size()));
    for (std::size_t i = 0; i < other.samples_.size(); ++i) samples_[start + i] += other.samples_[i] * gain;
    return *this;
}

Wave Wave::Shaped(const Curve& gain) const {
    return Treated(samples_, [&](float sample, float t) { return sample * gain.At(t); });
}

Wave Wave::Decayed(float attack) const {
    constexpr float Steepness = 5;
    const float length = Seconds();
    return Treated(samples_, [&](float sample, float t) {
        // Subtracting the curve's final value makes it reach exactly zero at the end, where the
        // exponential alone would stop at 0.0067.
        return sample * std::min(1.0f, t / attack) * (std::exp(-Steepness * t / length) - std::exp(-Steepness));
    });
}

Wave Wave::Faded(float in, float out) const {
    const float length = Seconds();
    return Treated(samples_, [&](float sample, float t) {
        // The nearer edge decides, so in a wave shorter than both fades together they meet before
        // full gain. The sine makes the squares of two crossing fades add up to 1.
        const float open = std::min(t / in, (length - t) / out);
        return open >= 1 ? sample : sample * std::sin(open * Pi / 2);
    });
}

Wave Wave::Fluttered(float hz, float depth) const {
    return Treated(samples_,
                   [&](float sample, float t) { return sample * (1 - depth * (1 + std::cos(2 * Pi * hz * t)) / 2); });
}

Wave Wave::Driven(float amount) const {
    // Normalising first makes the saturation independent of the input's level; the result peaks at
    // tanh(amount), 0.95 for 1.8.
    const float gain = amount / Peak();
    return Treated(samples_, [&](float sample, float) { return std::tanh(sample * gain); });
}

Wave Wave::LowPass(const Curve& hz, float q) const {
    return Filtered(samples_, Pass::Low, hz, q);
}

Wave Wave::HighPass(const Curve& hz, float q) const {
    return Filtered(samples_, Pass::High, hz, q);
}

Wave Wave::BandPass(const Curve& hz, float q) const {
    return Filtered(samples_, Pass::Band, hz, q);
}

// Six echo lines run side by side on the dry sound, with unequal delays so that their echoes
// seldom coincide; three diffusers then smear the sum in turn. The dry wave stays at full level
// and the result is `seconds` longer.
Wave Wave::InRoom(float wet, float seconds, float size) const {
    constexpr std::array EchoDelays{0.0253f, 0.0289f, 0.0317f, 0.0359f, 0.0401f, 0.0443f};
    constexpr std::array DiffusionDelays{0.0113f, 0.0051f, 0.0017f};
    std::vector<float> room(samples_.size() + SampleCount(seconds));
    for (const float delay : EchoDelays) AddEchoes(samples_, room, SampleCount(delay * size), seconds);
    for (const float delay : DiffusionDelays) Diffuse(room, SampleCount(delay * size));
    Wave result = *this;
    // Bass is kept out of the reverberation, where it would build up into a rumble.
    result.Add(Wave(std::move(room)).HighPass(200), 0, wet / 3);
    return result;
}

Wave Wave::Looped(double seconds) const {
    std::vector<float> loop(SampleCount(seconds));
    // The remainder wraps the tail as often as needed; a wave shorter than the loop is followed by
    // silence.
    for (std::size_t i = 0; i < samples_.size(); ++i) loop[i % loop.size()] += samples_[i];
    return Wave(std::move(loop));
}

Wave Wave::Trimmed() const {
    // About 50 dB below the peak. Only the end is cut, so the onset keeps its time. For pure
    // silence the floor is zero and nothing is removed.
    const float floor = Peak() * 0.003f;
    std::vector<float> kept = samples_;
    while (!kept.empty() && std::abs(kept.back()) < floor) kept.pop_back();
    return Wave(std::move(kept));
}

Wave Mix(std::initializer_list<Layer> layers) {
    Wave mix;
    // Dividing by the peak makes `gain` the layer's level whatever its filters left of it; each
    // layer therefore needs some sound in it.
    for (const Layer& layer : layers) mix.Add(layer.wave, layer.at, layer.gain / layer.wave.Peak());
    return mix;
}

void Stereo::Add(const Wave& wave, double at, float gain, float pan) {
    // Turns the pan into a quarter circle, so power stays constant across it: -1 is left alone, 0
    // gives both sides 0.71.
    const float angle = (pan + 1) * Pi / 4;
    left.Add(wave, at, gain * std::cos(angle));
    right.Add(wave, at, gain * std::sin(angle));
}

Stereo Stereo::InRoom(float wet, float seconds) const {
    // The right room's delays are 7% longer, so the two sides echo differently and sound wide. Its
    // length depends on `seconds` alone, so both channels stay equally long.
    return {left.InRoom(wet, seconds), right.InRoom(wet, seconds, 1.07f)};
}

}  // namespace lumora::assetgen::sounds
