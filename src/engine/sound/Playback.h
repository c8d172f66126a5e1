#pragma once

#include <optional>

#include "engine/sound/AudioMixer.h"

namespace lumora::engine {

/// One run through a clip. It keeps its own clock, so it ends on time with no device too, and its position moves
/// evenly from frame to frame where a device's moves in blocks.
class Playback {
public:
    /// Starts at once. The clip is not empty.
    Playback(AudioMixer& mixer, AudioClipPtr clip, const AudioMixer::ChannelSettings& settings);
    ~Playback();
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    void Adjust(const AudioMixer::ChannelSettings& settings);
    void SetHeld(bool held);
    void Seek(int sample);
    void Advance(float seconds);

    int Position() const { return static_cast<int>(position_); }
    bool Ended() const { return ended_; }

private:
    void FollowDevice();

    AudioMixer& mixer_;
    AudioClipPtr clip_;
    AudioMixer::ChannelSettings settings_;
    std::optional<AudioMixer::Channel> channel_;
    double position_ = 0;  // samples
    bool held_ = false;
    bool ended_ = false;
};

}  // namespace lumora::engine
