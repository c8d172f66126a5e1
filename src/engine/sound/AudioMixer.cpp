/*
 * Plays clips through OpenAL, with one OpenAL source for each channel. Without an output, or when
 * none can be opened, device_ stays empty and Start hands out no channel, so callers carry on in
 * silence. The other channel methods don't test device_: they need a channel that came from Start
 * and has not been released. A clip's samples are uploaded once while it lives, and the channels
 * that play it share the buffer.
 */
#include "engine/sound/AudioMixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "core/Log.h"

namespace lumora::engine {
namespace {

constexpr ALCint LoopbackFormat[] = {
    ALC_FORMAT_CHANNELS_SOFT,
    ALC_STEREO_SOFT,
    ALC_FORMAT_TYPE_SOFT,
    ALC_FLOAT_SOFT,
    ALC_FREQUENCY,
    AudioMixer::LoopbackRate,
    0,
};

ALuint IdOf(AudioMixer::Channel channel) {
    return static_cast<ALuint>(channel);
}

ALint Query(AudioMixer::Channel channel, ALenum property) {
    ALint value = 0;
    alGetSourcei(IdOf(channel), property, &value);
    return value;
}

}  // namespace

struct AudioMixer::Device {
    explicit Device(bool loopback)
        : handle(loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr)),
          context(handle ? alcCreateContext(handle, loopback ? LoopbackFormat : nullptr) : nullptr) {}
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // OpenAL won't destroy a context that is current, nor close a device that still has one, so
    // the order matters.
    ~Device() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (handle) alcCloseDevice(handle);
    }

    ALCdevice* handle;
    ALCcontext* context;
};

AudioMixer::AudioMixer(AudioOutput output) {
    if (output == AudioOutput::None) return;
    auto device = std::make_unique<Device>(output == AudioOutput::Loopback);
    // On failure the local device closes itself on return and device_ stays empty; a filled
    // device_ therefore means a current context.
    if (!device->context || !alcMakeContextCurrent(device->context)) {
        Log::Info("No sound device; playing in silence.");
        return;
    }
    device_ = std::move(device);
    alDistanceModel(AL_NONE);  // sources work out their own roll-off, as they blend it with plain playback
}

AudioMixer::~AudioMixer() {
    // The context is still there, since device_ is destroyed only after this body.
    for (const Upload& upload : uploads_) alDeleteBuffers(1, &upload.buffer);
}

void AudioMixer::SetMasterVolume(float volume) {
    masterVolume_ = Clamp01(volume);
    if (device_) alListenerf(AL_GAIN, masterVolume_);
}

void AudioMixer::Render(std::span<Vec2> samples) {
    if (device_) alcRenderSamplesSOFT(device_->handle, samples.data(), static_cast<ALCsizei>(samples.size()));
}

std::optional<AudioMixer::Channel> AudioMixer::Start(const AudioClipPtr& clip, const ChannelSettings& settings) {
    if (!device_) return std::nullopt;
    ALuint id = 0;
    alGenSources(1, &id);
    if (id == 0) return std::nullopt;
    alSourcei(id, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    alSourcei(id, AL_DIRECT_CHANNELS_SOFT, clip->channels > 1);
    Adjust(Channel{id}, settings);
    alSourcePlay(id);
    return Channel{id};
}

void AudioMixer::Adjust(Channel channel, const ChannelSettings& settings) {
    const ALuint id = IdOf(channel);
    alSourcef(id, AL_GAIN, settings.gain);
    alSourcef(id, AL_PITCH, settings.pitch);
    alSourcei(id, AL_LOOPING, settings.loop);
    // OpenAL's listener stays at the origin and looks along -z.
    alSource3f(id, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);
}

void AudioMixer::SetHeld(Channel channel, bool held) {
    // alSourcePlay would start a stopped source again from its beginning, so only a paused one is
    // resumed.
    if (held) {
        alSourcePause(IdOf(channel));
    } else if (Query(channel, AL_SOURCE_STATE) == AL_PAUSED) {
        alSourcePlay(IdOf(channel));
    }
}

void AudioMixer::Seek(Channel channel, int sample) {
    alSourcei(IdOf(channel), AL_SAMPLE_OFFSET, sample);
}

std::optional<int> AudioMixer::Position(Channel channel) const {
    // The offset is read before the state: if the clip ends between the two calls, the state
    // tells, and the 0 of a stopped source isn't taken for a position.
    const int sample = Query(channel, AL_SAMPLE_OFFSET);
    if (Query(channel, AL_SOURCE_STATE) == AL_STOPPED) return std::nullopt;
    return sample;
}

void AudioMixer::Release(Channel channel) {
    const ALuint id = IdOf(channel);
    alDeleteSources(1, &id);
}

unsigned AudioMixer::BufferOf(const AudioClipPtr& clip) {
    // The weak pointers let clips go, and their buffers are dropped here, at the next Start. A
    // clip has to outlive its channels, as OpenAL refuses to delete a buffer that is still
    // attached to a source.
    std::erase_if(uploads_, [](const Upload& upload) {
        const bool unused = upload.clip.expired();
        if (unused) alDeleteBuffers(1, &upload.buffer);
        return unused;
    });
    for (const Upload& upload : uploads_) {
        if (upload.clip.lock() == clip) return upload.buffer;
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip->samples.data(),
                 static_cast<ALsizei>(std::span(clip->samples).size_bytes()), clip->sampleRate);
    uploads_.push_back({clip, buffer});
    return buffer;
}

}  // namespace lumora::engine
