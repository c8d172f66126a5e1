#include "engine/sound/AudioClip.h"

#include <gmock/gmock.h>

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
    EXPECT_THAT(clip->samples, testing::Pointwise(testing::FloatNear(2), {0, 16384, -16384, 0}));
}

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

}  // namespace
}  // namespace lumora::engine
