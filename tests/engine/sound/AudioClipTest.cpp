/*
 * Tests WAV decoding on a tiny file in memory, then cached loading through Resources, then the
 * sounds shipped in the assets folder beside the executable. The PackedSounds tests read those
 * real files, so a changed sound can fail them with no change to code. Sample values of all
 * channels are interleaved, and SampleCount counts one for each group of channels, not one for
 * each value.
 */
#include "engine/sound/AudioClip.h"

#include <thread>

#include <gmock/gmock.h>

#include "core/Files.h"
#include "core/Math.h"
#include "engine/app/Platform.h"
#include "engine/assets/Resources.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace lumora::engine {
namespace {

using namespace std::string_view_literals;

/// Two stereo samples of 8 bits at 8000 Hz.
constexpr std::string_view Wav =
    "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\x01\0\x02\0\x40\x1F\0\0\x80\x3E\0\0\x02\0\x08\0"
    "data\x04\0\0\0\x80\xC0\x40\x80"sv;

TEST(AudioClip, ReadsAWavFileOfAnotherSampleSize) {
    const AudioClipPtr clip = DecodeWav("Test", Wav);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->sampleRate, 8000);
    EXPECT_EQ(clip->SampleCount(), 2);
    // Decoding scales to 16 bits, so half of full scale comes out near 16384; the tolerance of 2
    // leaves the exact rounding open.
    EXPECT_THAT(clip->samples, testing::Pointwise(testing::FloatNear(2), {0, 16384, -16384, 0}));
}

// Each prefix, from the empty one to one byte short, must give null. With a damaged byte either
// outcome will do, but a clip that is returned must have a length above zero.
TEST(AudioClip, RefusesATruncatedFileAndSurvivesAnyDamagedByte) {
    for (std::size_t i = 0; i < Wav.size(); ++i) {
        EXPECT_FALSE(DecodeWav("Test", Wav.substr(0, i))) << i;
        for (const char damage : {'\0', '\xFF'}) {
            std::string bytes(Wav);
            bytes[i] = damage;
            if (const AudioClipPtr clip = DecodeWav("Test", bytes)) {
                EXPECT_GT(clip->Seconds(), 0) << i;
            }
        }
    }
}

TEST(AudioClip, LoadsOnceByPathAndWarnsOnceOfDamage) {
    const test::TempFolder folder;
    WriteFile(folder / "Good.wav", Wav);
    WriteFile(folder / "Cut.wav", Wav.substr(0, Wav.size() - 2));
    Resources resources(folder.Path());
    const test::LogCapture log;
    // An empty result means still loading, while a filled one may hold a null clip for a file that
    // failed; the loop tells the two apart before the dereference.
    const auto polled = [&](std::string_view path) {
        while (!resources.PollClip(path)) std::this_thread::yield();
        return *resources.PollClip(path);
    };

    ASSERT_TRUE(polled("Good"));
    EXPECT_EQ(polled("Good"), resources.LoadClip("Good"));
    EXPECT_FALSE(polled("Missing"));
    EXPECT_THAT(log.warnings, testing::IsEmpty());
    // Both routes ask for the cut file, yet only one warning may appear, so a failure has to be
    // remembered just as a clip is.
    EXPECT_FALSE(polled("Cut"));
    EXPECT_FALSE(resources.LoadClip("Cut"));
    EXPECT_THAT(log.warnings, testing::SizeIs(1));
}

TEST(PackedSounds, LoopsHaveNoSeamAndTheMusicIsWholePhrases) {
    constexpr int PhraseSamples = 313'600;
    Resources pack;
    for (const char* path : {"Audio/Sfx/EngineLoop", "Audio/Sfx/AmbientLoop", "Audio/MainMenuMusic"}) {
        const AudioClipPtr clip = pack.LoadClip(path);
        ASSERT_TRUE(clip) << path;
        // One whole group of channels back from the end: for stereo, the first channel at end - 2.
        // In a loop the first value follows it, and a large jump between them would be heard as a
        // click.
        const int lastOfFirstChannel = *(clip->samples.end() - clip->channels);
        EXPECT_NEAR(clip->samples.front(), lastOfFirstChannel, 500) << path;
    }
    EXPECT_EQ(pack.LoadClip("Audio/MainMenuMusic")->SampleCount() % PhraseSamples, 0);
}

TEST(PackedSounds, EveryOneIsUnclippedQuietAtItsEdgesAndOfAMatchedLevel) {
    constexpr int FullScale = 32767;
    const std::filesystem::path folder = Platform::ExecutableFolder() / "assets";
    Resources pack;
    int count = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder / "Audio")) {
        if (!file.is_regular_file()) continue;
        const std::string path = file.path().lexically_relative(folder).replace_extension().generic_string();
        const AudioClipPtr clip = pack.LoadClip(path);
        ASSERT_TRUE(clip) << path;
        ++count;

        const bool stereo = path.ends_with("AmbientLoop") || path.ends_with("MainMenuMusic");
        EXPECT_EQ(clip->channels, stereo ? 2 : 1) << path;
        EXPECT_EQ(clip->sampleRate, 44100) << path;
        double power = 0;
        int peak = 0;
        for (const std::int16_t sample : clip->samples) {
            power += static_cast<double>(sample) * sample;
            peak = std::max(peak, std::abs(int{sample}));
        }
        // Mean square against full scale: the window of -32 to -12 dB is an RMS from about 823 to
        // 8231 out of 32767.
        const double decibels = 10 * std::log10(power / static_cast<double>(clip->samples.size()) / Square(FullScale));
        EXPECT_LT(peak, 0.9 * FullScale) << path;
        EXPECT_THAT(decibels, testing::AllOf(testing::Gt(-32), testing::Lt(-12))) << path;
        // Loops run on into themselves, so they need a matching seam rather than quiet edges.
        if (!path.ends_with("Loop") && !stereo) {
            EXPECT_LT(std::abs(clip->samples.front()), 0.01 * FullScale) << path << " begins with a click";
            EXPECT_LT(std::abs(clip->samples.back()), 0.01 * FullScale) << path << " ends with a click";
        }
    }
    // Adding or removing a sound file means changing this sum.
    EXPECT_EQ(count, 31 + 6 + 1) << "the effects, the visit cues and the music";
}

}  // namespace
}  // namespace lumora::engine
