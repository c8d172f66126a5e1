/*
 * Drives the audio settings through a preferences file in a temporary folder, checking which
 * values are accepted, when a change is announced and what reaches the disk.
 */
#include "audio/GameAudioSettings.h"

#include <gmock/gmock.h>

#include "engine/app/Preferences.h"
#include "support/TempFolder.h"

namespace lumora {
namespace {

using Settings = GameAudioSettings;

class GameAudioSettingsTest : public testing::Test {
protected:
    int Changes(const std::function<void(Settings&)>& act) {
        int changes = 0;
        // The subscription ends with this call, as its handler refers to the local counter.
        const Subscription counting = settings.Changed.Connect([&] { ++changes; });
        act(settings);
        return changes;
    }

    // Declared first and so destroyed last: the folder outlives the preferences that use a file in
    // it.
    const test::TempFolder folder;
    const std::filesystem::path file = folder / "prefs.json";
    engine::Preferences preferences{file};
    Settings settings{preferences};
};

TEST_F(GameAudioSettingsTest, StoredValuesOutOfRangeAreClampedAndOnlyAOneMutes) {
    preferences.SetFloat(Settings::MasterKey, -0.5f);
    preferences.SetFloat(Settings::MusicKey, 1.5f);
    preferences.SetFloat(Settings::EffectsKey, 0.25f);
    preferences.SetInt(Settings::MuteKey, 2);
    // Several values change in one reload, yet it is announced once.
    EXPECT_EQ(Changes([](Settings& s) { s.Reload(); }), 1);
    EXPECT_EQ(settings.MasterVolume(), 0);
    EXPECT_EQ(settings.MusicVolume(), 1);
    EXPECT_EQ(settings.EffectsVolume(), 0.25f);
    EXPECT_FALSE(settings.Muted());
}

TEST_F(GameAudioSettingsTest, OnlyARealChangeIsAnnouncedAndWritten) {
    settings.Save();
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing changed, nothing written";

    // The second value differs by about 1e-7, too little to count as a change.
    EXPECT_EQ(Changes([](Settings& s) { s.SetEffects(0.5f), s.SetEffects(0.5000001f); }), 1);
    EXPECT_EQ(Changes([](Settings& s) { s.SetMaster(std::numeric_limits<float>::quiet_NaN()); }), 0) << "NaN is full";
    EXPECT_EQ(Changes([](Settings& s) { s.SetMuted(true), s.SetMuted(true); }), 1);
    EXPECT_EQ(settings.EffectsGain(), 0);
    EXPECT_EQ(settings.MusicGain(), 0);
    settings.SetMuted(false);
    settings.SetMaster(0.8f);
    // A gain is master times channel, 0.8 * 0.5 = 0.4, and muting makes it 0 without losing the
    // volumes.
    EXPECT_FLOAT_EQ(settings.EffectsGain(), 0.4f);
    EXPECT_FLOAT_EQ(settings.MusicGain(), 0.8f);
    settings.Save();

    settings.SetMusic(0.1f);
    EXPECT_EQ(Changes([](Settings& s) { s.Reload(); }), 1);
    EXPECT_EQ(settings.MusicVolume(), 1) << "an unsaved change is discarded";
    // A second object reads the file itself, not values held in memory.
    engine::Preferences stored(file);
    EXPECT_EQ(stored.GetFloat(Settings::MasterKey), 0.8f);
    EXPECT_EQ(stored.GetFloat(Settings::EffectsKey), 0.5f);
    // The fallback of 7 tells a stored 0 from a missing key.
    EXPECT_EQ(stored.GetInt(Settings::MuteKey, 7), 0);
}

}  // namespace
}  // namespace lumora
