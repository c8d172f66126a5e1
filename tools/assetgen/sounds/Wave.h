#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace lumora::assetgen::sounds {

inline constexpr int SampleRate = 44100;

/// The number of samples nearest to a duration.
std::size_t SampleCount(double seconds);

/// A value over time: straight lines between points, level before the first and after the last.
class Curve {
public:
    struct Point {
        float seconds;
        float value;
    };

    Curve(float constant) : points_{{0, constant}} {}  // NOLINT(google-explicit-constructor)
    Curve(std::initializer_list<Point> points) : points_(points) {}

    float At(float seconds) const;

private:
    std::vector<Point> points_;
};

/// One channel of sound. Each treatment returns a new wave, so that a sound reads as a chain from source to result.
class Wave {
public:
    Wave() = default;
    explicit Wave(std::vector<float> samples) : samples_(std::move(samples)) {}

    const std::vector<float>& Samples() const { return samples_; }
    float Seconds() const { return static_cast<float>(samples_.size()) / SampleRate; }
    float Peak() const;
    /// Level of the loudest tenth of a second in dB below full scale, discounting the bass as the ear does.
    float Loudness() const;

    /// Mixes `other` in from the time `at`, growing as needed.
    Wave& Add(const Wave& other, double at = 0, float gain = 1);

    /// Multiplied by a gain that may change over time.
    Wave Shaped(const Curve& gain) const;
    /// Rises in `attack` seconds, then dies away to silence at its end.
    Wave Decayed(float attack = 0.001f) const;
    /// Rises from silence and falls back to it. Two such fades of noise overlap at constant power.
    Wave Faded(float in, float out) const;
    /// Pulsing `hz` times a second; a depth of 1 reaches silence.
    Wave Fluttered(float hz, float depth) const;
    /// Softly saturated, which adds the overtones that let a low sound carry on a small speaker.
    Wave Driven(float amount) const;

    Wave LowPass(const Curve& hz, float q = 0.7f) const;
    Wave HighPass(const Curve& hz, float q = 0.7f) const;
    Wave BandPass(const Curve& hz, float q) const;

    /// With the reverberation of a room that rings for `seconds`. Rooms of slightly different `size` make a stereo
    /// pair.
    Wave InRoom(float wet, float seconds, float size = 1) const;
    /// Exactly `seconds` long, with whatever rang on past the end laid over the start: it repeats without a seam.
    Wave Looped(double seconds) const;
    /// Without its inaudible tail.
    Wave Trimmed() const;

private:
    std::vector<float> samples_;
};

/// One ingredient of a mix.
struct Layer {
    Wave wave;
    float gain = 1;  ///< The peak that the wave is brought to.
    float at = 0;    ///< Start (seconds).
};

Wave Mix(std::initializer_list<Layer> layers);

/// Two channels that are filled together.
struct Stereo {
    Wave left;
    Wave right;

    /// `pan` runs from -1 (left) to 1 (right).
    void Add(const Wave& wave, double at, float gain, float pan);
    Stereo InRoom(float wet, float seconds) const;
    Stereo Looped(double seconds) const { return {left.Looped(seconds), right.Looped(seconds)}; }
};

}  // namespace lumora::assetgen::sounds
