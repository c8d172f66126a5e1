/*
 * Follows one clip with a clock counted in samples, and corrects it by the mixer's channel when
 * there is one. The end is noticed only in Advance, so the owner has to keep calling it.
 */
#include "engine/sound/Playback.h"

namespace lumora::engine {
namespace {

/// A little over the length of a device's block (seconds).
constexpr double ToleratedDrift = 0.05;

}  // namespace

Playback::Playback(AudioMixer& mixer, AudioClipPtr clip, const AudioMixer::ChannelSettings& settings)
    : mixer_(mixer), clip_(std::move(clip)), settings_(settings), channel_(mixer.Start(clip_, settings)) {}

Playback::~Playback() {
    if (channel_) mixer_.Release(*channel_);
}

void Playback::Adjust(const AudioMixer::ChannelSettings& settings) {
    settings_ = settings;
    if (channel_) mixer_.Adjust(*channel_, settings);
}

void Playback::SetHeld(bool held) {
    if (held == held_) return;
    held_ = held;
    if (channel_) mixer_.SetHeld(*channel_, held);
}

void Playback::Seek(int sample) {
    position_ = Clamp(sample, 0, clip_->SampleCount() - 1);
    if (channel_) mixer_.Seek(*channel_, Position());
}

void Playback::Advance(float seconds) {
    if (held_) return;
    const double length = clip_->SampleCount();
    position_ += static_cast<double>(seconds) * settings_.pitch * clip_->sampleRate;
    // With a channel the device decides when the clip has ended, even if the clock got there
    // first.
    if (channel_) {
        FollowDevice();
    } else {
        ended_ = !settings_.loop && position_ >= length;
    }
    position_ = settings_.loop ? std::fmod(position_, length) : std::min(position_, length);
}

void Playback::FollowDevice() {
    const std::optional<int> heard = mixer_.Position(*channel_);
    if (!heard) {
        ended_ = true;
        return;
    }
    // The remainder goes the short way round a loop: at 990 of 1000 samples with 10 heard, the
    // drift is -20, not 980. At 44100 Hz, up to 2205 samples are let pass.
    const double drift = std::remainder(position_ - *heard, clip_->SampleCount());
    if (std::abs(drift) > ToleratedDrift * clip_->sampleRate) position_ = *heard;
}

}  // namespace lumora::engine
