#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/Math.h"
#include "engine/sound/AudioClip.h"

namespace lumora::engine {

enum class AudioOutput {
    None,
    Speakers,  ///< The system's default device, or silence where there is none.
    Loopback,  ///< The mix goes to whoever calls `AudioMixer::Render`.
};

/// Mixes what the sources play. The application lends its own to each scene; a scene on its own makes a silent one.
/// Only one mixer with an output may exist at a time.
class AudioMixer {
public:
    static constexpr int LoopbackRate = 44100;

    /// One of the device's playing channels.
    enum class Channel : unsigned {};

    struct ChannelSettings {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        Vec3 direction = Axis::Forward;  ///< Where it is heard from, in the listener's frame.
    };

    explicit AudioMixer(AudioOutput output = AudioOutput::None);
    ~AudioMixer();

    /// 0 to 1, over everything.
    float MasterVolume() const { return masterVolume_; }
    void SetMasterVolume(float volume);

    /// From the next frame on, holds every source that does not ignore it.
    bool ListenerPaused() const { return listenerPaused_; }
    void SetListenerPaused(bool paused) { listenerPaused_ = paused; }

    /// Loopback only: mixes the next stretch at `LoopbackRate`, left in x and right in y.
    void Render(std::span<Vec2> samples);

    /// Nothing without an output or a free channel.
    std::optional<Channel> Start(const AudioClipPtr& clip, const ChannelSettings& settings);
    void Adjust(Channel channel, const ChannelSettings& settings);
    void SetHeld(Channel channel, bool held);
    void Seek(Channel channel, int sample);
    /// The sample being played; nothing once the clip has ended.
    std::optional<int> Position(Channel channel) const;
    void Release(Channel channel);

private:
    struct Device;
    struct Upload {
        std::weak_ptr<const AudioClip> clip;
        unsigned buffer;
    };

    unsigned BufferOf(const AudioClipPtr& clip);

    std::unique_ptr<Device> device_;
    std::vector<Upload> uploads_;
    float masterVolume_ = 1;
    bool listenerPaused_ = false;
};

}  // namespace lumora::engine
