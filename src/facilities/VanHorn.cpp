/*
 * Plays a van's horn from a clip synthesised in code. The first accepted call builds a sound
 * source on a child of the van, and later calls replay it. The source is announced before it first
 * plays, so a listener can set its volume in time.
 */
#include "facilities/VanHorn.h"

#include "engine/sound/AudioSource.h"

namespace lumora {
namespace {

constexpr double RepeatSeconds = 0.65;

engine::AudioClipPtr HornClip() {
    constexpr int SampleRate = 22050;
    constexpr int SampleCount = 7718;
    constexpr float Attack = 0.02f;
    constexpr float Release = 0.075f;
    constexpr float Seconds = static_cast<float>(SampleCount) / SampleRate;

    std::vector<float> samples(SampleCount);
    for (int n = 0; n < SampleCount; ++n) {
        const float t = static_cast<float>(n) / SampleRate;
        const auto tone = [t](float hertz) { return std::sin(2 * Pi * hertz * t); };
        // Rises over the first 20 ms and falls over the last 75 ms, so that neither end clicks.
        // The three weights add up to 0.89, which keeps the samples within -1..1.
        const float envelope = Clamp01(t / Attack) * Clamp01((Seconds - t) / Release);
        samples[n] = envelope * (0.45f * tone(420) + 0.35f * tone(560) + 0.09f * tone(840));
    }
    return engine::MakeClip("Klakson dua nada • dibuat lokal", SampleRate, samples);
}

}  // namespace

void VanHorn::Sound(engine::Node& van, double now) {
    if (now < nextHornTime_) return;
    nextHornTime_ = now + RepeatSeconds;
    if (!source_) {
        source_ = van.CreateChild("Klakson mobil distribusi").Add<engine::AudioSource>();
        source_->SetVolume(0.24f);
        source_->spatialBlend = 0.75f;
        source_->minDistance = 3;
        source_->maxDistance = 45;
        source_->SetClip(HornClip());
        SourceCreated.Emit(*source_);
    }
    source_->Play();
}

}  // namespace lumora
