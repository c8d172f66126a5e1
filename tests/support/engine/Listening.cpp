/*
 * Renders a mixer's output block by block in step with simulated frames, then measures loudness
 * and pitch from the samples kept. Listen fills a Recording, whose methods work on the finished
 * samples and need at least one of them. ToneClip supplies a sound of known pitch to measure
 * against.
 */
#include "support/engine/Listening.h"

namespace lumora::test {
namespace {

constexpr int FramesPerSecond = 60;
constexpr std::size_t SamplesPerFrame = engine::AudioMixer::LoopbackRate / FramesPerSecond;

}  // namespace

Vec2 Recording::Levels() const {
    Vec2 energy(0);
    for (const Vec2 sample : samples) energy += sample * sample;
    return glm::sqrt(energy / static_cast<float>(samples.size()));
}

float Recording::Frequency() const {
    float rises = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        // Both sides are summed, and a rise counts when the sum goes from below zero to zero or
        // above, so a wave that touches zero is not counted twice.
        if (samples[i - 1].x + samples[i - 1].y < 0 && samples[i].x + samples[i].y >= 0) ++rises;
    }
    return rises * engine::AudioMixer::LoopbackRate / static_cast<float>(samples.size());
}

Recording Listen(engine::AudioMixer& mixer, float seconds, const std::function<void()>& stepFrame) {
    // The length is rounded to whole frames, so each block below is full: 0.5 seconds gives 30
    // frames.
    Recording recording{std::vector(std::lround(seconds * FramesPerSecond) * SamplesPerFrame, Vec2(0))};
    for (std::size_t start = 0; start < recording.samples.size(); start += SamplesPerFrame) {
        // The block is rendered before the frame runs, so what a step changes is heard from the
        // next block on.
        mixer.Render(std::span(recording.samples).subspan(start, SamplesPerFrame));
        stepFrame();
    }
    return recording;
}

engine::AudioClipPtr ToneClip(float hz, float seconds, int sampleRate) {
    std::vector<float> samples(std::lround(seconds * static_cast<float>(sampleRate)));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = 0.5f * std::sin(2 * Pi * hz * static_cast<float>(i) / static_cast<float>(sampleRate));
    }
    return engine::MakeClip("Tone", sampleRate, samples);
}

}  // namespace lumora::test
