#pragma once

#include "core/Signal.h"

namespace lumora {

namespace engine {
class Preferences;
}

/// The player's volumes, each 0..1, and the mute switch. A change sounds at once and is stored by the next `Save`.
class GameAudioSettings {
public:
    static constexpr auto MasterKey = "Lumo.Audio.Master";
    static constexpr auto MusicKey = "Lumo.Audio.Music";
    static constexpr auto EffectsKey = "Lumo.Audio.Effects";
    static constexpr auto MuteKey = "Lumo.Audio.Mute";

    explicit GameAudioSettings(engine::Preferences& preferences);

    Signal<> Changed;

    float MasterVolume() const { return master_; }
    float MusicVolume() const { return music_; }
    float EffectsVolume() const { return effects_; }
    bool Muted() const { return muted_; }
    float EffectsGain() const { return muted_ ? 0 : master_ * effects_; }
    float MusicGain() const { return muted_ ? 0 : master_ * music_; }

    void SetMaster(float volume) { Set(master_, volume); }
    void SetMusic(float volume) { Set(music_, volume); }
    void SetEffects(float volume) { Set(effects_, volume); }
    void SetMuted(bool muted);

    /// Writes nothing when nothing changed.
    void Save();
    /// Discards what was not saved.
    void Reload();

private:
    void Set(float& setting, float volume);

    engine::Preferences& preferences_;
    float master_ = 1;
    float music_ = 1;
    float effects_ = 1;
    bool muted_ = false;
    bool dirty_ = false;
};

}  // namespace lumora
