#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumora::engine {

/// A whole sound in memory.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;                   ///< 1 or 2. Only mono clips are heard from a direction.
    std::vector<std::int16_t> samples;  ///< The channels take turns.

    /// The length in samples of one channel.
    int SampleCount() const { return static_cast<int>(samples.size()) / channels; }
    float Seconds() const { return static_cast<float>(SampleCount()) / static_cast<float>(sampleRate); }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A mono clip from samples between -1 and 1.
AudioClipPtr MakeClip(std::string name, int sampleRate, std::span<const float> samples);

/// Null for a file that is damaged, cut short or empty. Safe on any thread.
AudioClipPtr DecodeWav(std::string name, std::string_view bytes);

}  // namespace lumora::engine
