/*
 * Builds clips of 16-bit samples, either from floats or from a WAV file in memory that SDL loads
 * and converts.
 */
#include "engine/sound/AudioClip.h"

#include <cstring>

#include <SDL_audio.h>
#include <SDL_hints.h>

#include "core/Math.h"

namespace lumora::engine {
namespace {

constexpr int HighestSampleRate = 384000;

}  // namespace

AudioClipPtr MakeClip(std::string name, int sampleRate, std::span<const float> samples) {
    AudioClip clip{std::move(name), sampleRate};
    clip.samples.reserve(samples.size());
    for (const float sample : samples) {
        // Scaled evenly on both sides: 1 becomes 32767, -1 becomes -32767 and 0.5 rounds to 16384.
        clip.samples.push_back(static_cast<std::int16_t>(std::lround(Clamp(sample, -1, 1) * INT16_MAX)));
    }
    return std::make_shared<AudioClip>(std::move(clip));
}

AudioClipPtr DecodeWav(std::string name, std::string_view bytes) {
    // Left to itself, SDL passes off the first part of a truncated file as the whole.
    [[maybe_unused]] static const bool strict = SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");

    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_TRUE makes SDL close the stream, on failure too.
    if (!SDL_LoadWAV_RW(file, SDL_TRUE, &format, &data, &size)) return nullptr;
    // Frees SDL's buffer on every return below.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, SDL_FreeWAV);
    if (size == 0 || format.freq > HighestSampleRate) return nullptr;

    AudioClip clip{std::move(name), format.freq, std::min<int>(format.channels, 2)};
    SDL_AudioCVT conversion;
    // The rate is the same on both sides, so only the sample format and the channel count change.
    if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS, clip.channels,
                          format.freq) < 0) {
        return nullptr;
    }
    // SDL converts in place and asks for room to do so.
    clip.samples.resize(std::size_t{size} * conversion.len_mult / sizeof(std::int16_t) + 1);
    // Room is left even for an odd size: 3 bytes at a len_mult of 1 get 3 / 2 + 1 = 2 samples, or
    // 4 bytes.
    std::memcpy(clip.samples.data(), data, size);
    conversion.buf = reinterpret_cast<Uint8*>(clip.samples.data());
    conversion.len = static_cast<int>(size);
    if (SDL_ConvertAudio(&conversion) < 0) return nullptr;
    // Cuts the working room down to the result: 1000 bytes of 8-bit mono end as 2000 bytes, or
    // 1000 samples.
    clip.samples.resize(conversion.len_cvt / sizeof(std::int16_t));
    return std::make_shared<AudioClip>(std::move(clip));
}

}  // namespace lumora::engine
