#pragma once

#include "core/Signal.h"
#include "engine/sound/AudioSource.h"

namespace lumora {

class GameAudioSettings;
class GameController;

/// The looping tune of the main menu. It fades in and out, and holds its place while the application is not in front.
class MainMenuMusic final : public engine::Behaviour {
public:
    static constexpr auto ResourcePath = "Audio/MainMenuMusic";
    static constexpr float DefaultVolume = 0.45f;
    static constexpr float DefaultFadeSeconds = 0.7f;

    MainMenuMusic(GameController& game, GameAudioSettings& settings) : game_(game), settings_(settings) {}

    /// Null once the music is gone.
    const engine::AudioSource* Source() const { return source_.Get(); }
    bool IsLoading() const { return loading_; }

private:
    void OnCreate() override;
    void OnDisable() override { Suspend(); }
    void OnDestroy() override;
    void Update() override;

    void Suspend();
    void ApplySettings();

    GameController& game_;
    GameAudioSettings& settings_;
    engine::Handle<engine::AudioSource> source_;
    std::vector<Subscription> subscriptions_;
    float appliedGain_ = 1;  // the setting that the source's volume reflects
    bool loading_ = true;
};

}  // namespace lumora
