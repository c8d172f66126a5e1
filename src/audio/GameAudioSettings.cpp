/*
 * Holds the volumes and the mute switch in memory, announces each change through `Changed`, and
 * writes to the preferences only on `Save`, when `dirty_` is set.
 */
#include "audio/GameAudioSettings.h"

#include "core/Math.h"
#include "engine/app/Preferences.h"

namespace lumora {
namespace {

// Out-of-range volumes are clamped, so 1.4 becomes 1; NaN and infinity become full volume.
float Safe(float volume) {
    return std::isfinite(volume) ? Clamp01(volume) : 1;
}

}  // namespace

GameAudioSettings::GameAudioSettings(engine::Preferences& preferences) : preferences_(preferences) {
    Reload();
}

void GameAudioSettings::Set(float& setting, float volume) {
    // Stopping here also ends the round trip when a listener sets the same value again.
    if (Approximately(setting, Safe(volume))) return;
    setting = Safe(volume);
    dirty_ = true;
    Changed.Emit();
}

void GameAudioSettings::SetMuted(bool muted) {
    if (muted_ == muted) return;
    muted_ = muted;
    dirty_ = true;
    Changed.Emit();
}

void GameAudioSettings::Save() {
    if (!dirty_) return;
    preferences_.SetFloat(MasterKey, master_);
    preferences_.SetFloat(MusicKey, music_);
    preferences_.SetFloat(EffectsKey, effects_);
    preferences_.SetInt(MuteKey, muted_);
    // A failed write leaves the settings dirty, so the next `Save` tries again.
    dirty_ = !preferences_.Save();
}

void GameAudioSettings::Reload() {
    master_ = Safe(preferences_.GetFloat(MasterKey, 1));
    music_ = Safe(preferences_.GetFloat(MusicKey, 1));
    effects_ = Safe(preferences_.GetFloat(EffectsKey, 1));
    muted_ = preferences_.GetInt(MuteKey) == 1;
    dirty_ = false;
    Changed.Emit();
}

}  // namespace lumora
