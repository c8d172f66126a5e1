/*
 * Plays test tones through a scene's mixer and checks what is heard or how far playback has come.
 * Stage gives a source a one-second tone of 440 Hz, and Listen lets time pass. The first two tests
 * measure recordings from the loopback device; the SourceState tests read only the source's own
 * state, so they run without a device as well. The last test lets the device run ahead of the
 * scene. Positions count clip samples, 22050 to the second.
 */
#include "engine/sound/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/sound/AudioListener.h"
#include "support/engine/Listening.h"

namespace lumora::engine {
namespace {

struct Stage : test::AudibleScene {
    explicit Stage(AudioOutput output = AudioOutput::Loopback) : AudibleScene(output) {
        source.SetClip(test::ToneClip(440, 1));
    }

    /// After the mixer has eased into the latest changes.
    test::Recording Settled() {
        Listen(0.1f);
        return Listen(0.2f);
    }

    AudioSource& source = scene.CreateNode("Source").Add<AudioSource>();
};

TEST(HeardSound, ComesFromItsSideAndFadesWithDistance) {
    Stage stage;
    Node& ears = stage.scene.CreateNode("Ears", {100, 0, 0});
    ears.Add<AudioListener>();
    AudioSource& source = stage.source;
    source.loop = true;
    source.spatialBlend = 1;
    source.minDistance = 2;
    source.maxDistance = 22;
    source.Play();
    const auto heardFrom = [&](Vec3 offset) {
        source.Owner().SetPosition(ears.Position() + offset);
        return stage.Settled();
    };

    const Vec2 near = heardFrom({2, 0, 0}).Levels();
    EXPECT_GT(near.y, 3 * near.x);
    // The level falls in a straight line: at 12 it is (22 - 12) / (22 - 2), or half, and at 22
    // nothing is left.
    EXPECT_NEAR(heardFrom({12, 0, 0}).Levels().y, near.y / 2, 0.01f);
    EXPECT_TRUE(heardFrom({22, 0, 0}).Silent());

    // Turned to face +X, the listener has +Z on its left, so the left level, x, must now lead.
    ears.SetRotation(Yaw(90));
    const Vec2 turned = heardFrom({0, 0, 2}).Levels();
    EXPECT_GT(turned.x, 3 * turned.y);

    source.spatialBlend = 0;
    const Vec2 plain = heardFrom({0, 0, 50}).Levels();
    EXPECT_GT(plain.x, 0.1f);
    EXPECT_NEAR(plain.x, plain.y, 0.001f);
}

TEST(HeardSound, FollowsPitchVolumeAndMasterVolume) {
    Stage stage;
    stage.source.loop = true;
    stage.source.Play();
    const test::Recording full = stage.Settled();
    EXPECT_NEAR(full.Frequency(), 440, 6);

    stage.source.SetPitch(1.5f);
    stage.source.SetVolume(0.5f);
    stage.mixer.SetMasterVolume(0.5f);
    const test::Recording changed = stage.Settled();
    EXPECT_NEAR(changed.Frequency(), 660, 6);
    // 0.5 from the source times 0.5 from the master volume.
    EXPECT_NEAR(changed.Level() / full.Level(), 0.25f, 0.01f);

    stage.source.Pause();
    EXPECT_TRUE(stage.Settled().Silent());
    stage.source.Resume();
    stage.source.PlayOneShot(test::ToneClip(200, 5));
    // The level compared with was the loop alone, so the rise shows the one-shot sounding on top
    // of it.
    EXPECT_GT(stage.Settled().Level(), 1.3f * changed.Level());
    stage.source.Owner().Destroy();
    EXPECT_TRUE(stage.Settled().Silent());
}

class SourceState : public testing::TestWithParam<AudioOutput> {
protected:
    Stage stage{GetParam()};
    AudioSource& source = stage.source;
};

// 0.4 s is 8820 samples, held through the pause. At pitch 2 the next 0.4 s adds 17640, and 26460
// wraps round the clip's 22050 to 4410. From 11025, still at pitch 2, the rest lasts 0.25 s, so
// playback ends within the second short wait and the position returns to 0.
TEST_P(SourceState, PausesResumesLoopsAndEndsOnTime) {
    source.Play();
    stage.Listen(0.4f);
    source.Pause();
    stage.Listen(2);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(source.TimeSamples(), 8820, 2);

    source.Resume();
    source.loop = true;
    source.SetPitch(2);
    stage.Listen(0.4f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.TimeSamples(), 4410, 2);

    source.loop = false;
    source.SetTimeSamples(11025);
    stage.Listen(0.2f);
    EXPECT_TRUE(source.IsPlaying());
    stage.Listen(0.1f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.TimeSamples(), 0);
}

TEST_P(SourceState, OneShotsOverlapAndAnInactiveSourceIsSilent) {
    // One-shots must not take this over, or the source would still be playing after 0.6 s, when
    // the longer of them has ended.
    source.loop = true;
    source.PlayOneShot(test::ToneClip(300, 0.5f));
    source.PlayOneShot(test::ToneClip(500, 0.1f));
    stage.Listen(0.4f);
    EXPECT_TRUE(source.IsPlaying());
    stage.Listen(0.2f);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    source.Owner().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_P(SourceState, ListenersPauseHoldsAllButThoseThatIgnoreIt) {
    stage.mixer.SetListenerPaused(true);
    source.Play();
    stage.Listen(0.2f);
    EXPECT_EQ(source.TimeSamples(), 0);
    source.ignoreListenerPause = true;
    stage.Listen(0.2f);
    EXPECT_NEAR(source.TimeSamples(), 4410, 2);
}

// Test names may hold only letters, digits and underscores, so the texts of PrintTo, with their
// blanks, would not do here.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutDevice, SourceState, testing::Values(AudioOutput::Loopback, AudioOutput::None),
                         [](const testing::TestParamInfo<AudioOutput>& output) {
                             return output.param == AudioOutput::None ? "None" : "Loopback";
                         });

TEST(HeardSound, PositionCatchesUpWithADeviceThatPlayedOnDuringAStall) {
    Stage stage;
    stage.source.Play();
    test::Listen(stage.mixer, 0.5f, [] {});
    // A single step has to bring the position up by the whole half second, 0.5 * 22050.
    stage.scene.Step();
    EXPECT_NEAR(stage.source.TimeSamples(), 11025, 2);
}

}  // namespace

// Stays out of the unnamed namespace: googletest finds it by argument-dependent lookup, which does
// not look in there.
void PrintTo(AudioOutput output, std::ostream* out) {
    *out << (output == AudioOutput::None ? "no device" : "a loopback device");
}

}  // namespace lumora::engine
