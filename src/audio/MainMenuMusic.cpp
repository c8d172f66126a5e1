/*
 * Fades the menu tune in until the game starts, then out, and pauses it while the application is
 * not in front. `Update` moves the volume toward its target, while `ApplySettings` rescales it at
 * once when a setting changes. Both rely on `appliedGain_` matching the last setting announced.
 */
#include "audio/MainMenuMusic.h"

#include "audio/GameAudioSettings.h"
#include "control/GameController.h"
#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"

namespace lumora {

void MainMenuMusic::OnCreate() {
    source_ = Owner().CreateChild("Main menu music source").Add<engine::AudioSource>();
    source_->loop = true;
    // Silent at first, so that the first start fades in too.
    source_->SetVolume(0);
    appliedGain_ = settings_.MusicGain();

    // At once: a phone may run no further frame once it has paused the application.
    subscriptions_ = {
        settings_.Changed.Connect([this] { ApplySettings(); }),
        game_.App().FocusChanged.Connect([this](bool focused) {
            if (!focused) Suspend();
        }),
        game_.App().PauseChanged.Connect([this](bool paused) {
            if (paused) Suspend();
        }),
    };
}

void MainMenuMusic::OnDestroy() {
    subscriptions_.clear();
    if (source_) source_->Owner().Destroy();
}

void MainMenuMusic::Update() {
    if (loading_) {
        const auto track = GetScene().System<engine::Resources>().PollClip(ResourcePath);
        if (!track) return;
        loading_ = false;
        source_->SetClip(*track);
    }
    if (!game_.App().InFront()) return Suspend();

    const bool wanted = !game_.Started();
    if (wanted) {
        // Picks up a paused tune where it stood; `Play` is for the first start or after a full
        // stop.
        source_->Resume();
        if (!source_->IsPlaying()) source_->Play();
    }
    const float target = wanted ? DefaultVolume * settings_.MusicGain() : 0;
    // A full fade covers 0.45 in 0.7 s, so a frame of 0.035 s moves 0.0225. Quieter settings
    // arrive sooner, as the speed stays the same.
    source_->SetVolume(MoveTowards(source_->Volume(), target, DefaultVolume * Time().realDelta / DefaultFadeSeconds));
    if (!wanted && source_->Volume() <= 0) source_->Stop();
}

void MainMenuMusic::Suspend() {
    source_->Pause();
    source_->SetVolume(0);
}

/// At once, and so that a fade under way keeps its proportion.
void MainMenuMusic::ApplySettings() {
    const float gain = settings_.MusicGain();
    const bool sounding = !game_.Started() && source_->IsPlaying();
    // A volume of 0.09 at gain 0.4 is level 0.225, and a new gain of 0.8 makes it 0.18. From gain
    // 0 no proportion can be read, so a tune that is playing returns at full level.
    const float level = appliedGain_ > 0 ? source_->Volume() / appliedGain_ : sounding ? DefaultVolume : 0;
    source_->SetVolume(level * gain);
    appliedGain_ = gain;
}

}  // namespace lumora
