/*
 * Brings finished sounds to a target loudness and stores them in the pack as WAV files. Each one
 * goes through Write, which settles a single gain, and then EncodeWav, which applies it while
 * turning the samples into integers.
 */
#include "sounds/Sounds.h"

#include <fmt/format.h>

#include "core/Math.h"
#include "sounds/Ambience.h"
#include "sounds/Effects.h"
#include "sounds/Engine.h"
#include "sounds/Music.h"

namespace lumora::assetgen::sounds {
namespace {

/// No sample passes this, which leaves room for the overshoot of resampling.
constexpr float Ceiling = 0.89f;
constexpr int SampleBytes = 2;

// The lowest byte goes first: 44100 in four bytes is 44 AC 00 00. A negative sample arrives
// wrapped to unsigned, and its low bytes are its two's complement form, so -1 becomes FF FF.
void AppendLittleEndian(std::string& bytes, std::size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

/// A 16-bit WAV file of equally long channels.
std::string EncodeWav(const std::vector<Wave>& channels, float gain) {
    const std::size_t frames = channels.front().Samples().size();
    const std::size_t frameBytes = channels.size() * SampleBytes;
    std::string bytes = "RIFF";
    // Counts what follows this field: 36 more bytes of header, then the samples.
    AppendLittleEndian(bytes, 36 + frames * frameBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);  // the size of this chunk
    AppendLittleEndian(bytes, 1, 2);   // integer samples
    AppendLittleEndian(bytes, channels.size(), 2);
    AppendLittleEndian(bytes, SampleRate, 4);
    AppendLittleEndian(bytes, SampleRate * frameBytes, 4);
    AppendLittleEndian(bytes, frameBytes, 2);
    AppendLittleEndian(bytes, 8 * SampleBytes, 2);
    bytes += "data";
    AppendLittleEndian(bytes, frames * frameBytes, 4);
    for (std::size_t i = 0; i < frames; ++i) {
        for (const Wave& channel : channels) {
            // The ceiling on the gain keeps this within 16 bits: 0.89 * 32767 is about 29163.
            AppendLittleEndian(bytes, std::lround(channel.Samples()[i] * gain * 32767), SampleBytes);
        }
    }
    return bytes;
}

/// Writes a sound at `loudness` (dB), or as near to it as its peaks allow.
void Write(const Pack& pack, std::string_view path, float loudness, const std::vector<Wave>& channels) {
    // One gain for all channels keeps the stereo balance, and the strictest limit wins: going from
    // -20 to -12 dB asks for 2.51, but a peak of 0.6 allows only 1.48.
    float gain = Infinity;
    for (const Wave& channel : channels) {
        gain = std::min({gain, std::pow(10.f, (loudness - channel.Loudness()) / 20), Ceiling / channel.Peak()});
    }
    pack.Write(fmt::format("{}.wav", path), EncodeWav(channels, gain));
}

}  // namespace

void WriteEffects(const Pack& pack) {
    for (const Effect& effect : Effects()) {
        // Trimming comes before the fade, so that the 10 ms fall lands on the end that is kept.
        Write(pack, effect.path, effect.loudness, {effect.make().HighPass(30).Trimmed().Faded(0.0005f, 0.01f)});
    }
    // Skips the treatment above, since a trim or a fade would spoil the seam.
    Write(pack, "Audio/Sfx/EngineLoop", -16, {EngineLoop()});
}

void WriteAmbience(const Pack& pack) {
    const Stereo village = VillageAmbience();
    Write(pack, "Audio/Sfx/AmbientLoop", -12, {village.left, village.right});
}

void WriteMusic(const Pack& pack) {
    const Stereo music = MenuMusic();
    Write(pack, "Audio/MainMenuMusic", -12, {music.left, music.right});
}

}  // namespace lumora::assetgen::sounds
