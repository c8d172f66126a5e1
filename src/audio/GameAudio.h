#pragma once

#include <array>
#include <optional>
#include <vector>

#include "audio/GameAudioSettings.h"
#include "audio/GameSound.h"
#include "audio/SourcePool.h"
#include "audio/StateSounds.h"
#include "audio/VisitAudio.h"

namespace lumora {

class GameController;

/// The sound effects, the ambience and the engine, on the controller's node. It also sets the level of sources that
/// others make. All of it is silent while the application is not in front.
class GameAudio final : public engine::Behaviour {
public:
    static constexpr int PoolSize = 12;
    static constexpr int SoundCount = static_cast<int>(GameSound::AmbientLoop) + 1;

    explicit GameAudio(GameController& game);

    GameAudioSettings& Settings() { return settings_; }
    /// Whether anything may sound.
    bool Available() const;
    bool IsLoading() const { return loading_; }

    /// From the position, or else alike everywhere. False when it was not played: too soon after the last time, with
    /// every source busy, or a sound of play on the main menu.
    bool Play(GameSound sound, std::optional<Vec3> position = {});
    int PlayedCount(GameSound sound) const { return Known(sound) ? effects_[static_cast<int>(sound)].played : 0; }

    /// From now on the source plays at its present volume times the effects setting.
    void RegisterLegacy(engine::AudioSource& source);
    /// The same, at this gain of its own.
    void SetLegacyGain(engine::AudioSource& source, float gain);

    /// Plays what has changed in the game since the last look.
    void ObserveState() { stateSounds_.ObserveState(); }
    /// Takes the game as it is for the last look, in silence.
    void RebaseState() { stateSounds_.RebaseState(); }

    /// Made on first use.
    VisitAudio& Visits();

    const engine::AudioSource& EngineSource() const { return *engine_; }
    const engine::AudioSource& AmbienceSource() const { return *ambience_; }

private:
    struct Effect {
        engine::AudioClipPtr clip;
        double nextAllowed = 0;  // frame clock
        int played = 0;
    };

    /// A source whose volume is its gain times the effects setting.
    struct Levelled {
        engine::Handle<engine::AudioSource> source;
        float gain;
    };

    static bool Known(GameSound sound) { return static_cast<unsigned>(sound) < SoundCount; }

    void OnCreate() override;
    void OnEnable() override { OnAvailabilityChanged(); }
    void OnDisable() override { OnAvailabilityChanged(); }
    void OnDestroy() override;
    void Update() override;

    void OnAvailabilityChanged();
    bool OwnSource(const engine::AudioSource& source) const;
    void PollClips();
    float CurrentGain() const { return Available() ? settings_.EffectsGain() : 0; }
    void ApplyVolumes();
    void UpdateLoops();
    void SetLoop(engine::AudioSource& source, GameSound sound, bool active, float gain, float pitch);
    engine::AudioSource& CreateLoop(const char* name, int priority);

    GameController& game_;
    GameAudioSettings settings_;
    StateSounds stateSounds_;
    std::array<Effect, SoundCount> effects_;
    std::optional<SourcePool> pool_;
    std::optional<VisitAudio> visits_;
    engine::Handle<engine::AudioSource> engine_;
    engine::Handle<engine::AudioSource> ambience_;
    std::vector<Levelled> levelled_;
    std::vector<Subscription> subscriptions_;
    bool loading_ = true;
};

}  // namespace lumora
