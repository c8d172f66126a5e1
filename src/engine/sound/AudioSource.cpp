/*
 * Turns the settings of a component into running playbacks: one main clip and any number of
 * one-shots over it. Settings works out gain, pitch and direction, and Refresh passes them on to
 * the playbacks together with the hold state. Changes of volume or pitch and the play calls
 * refresh at once; LateUpdate refreshes too, then moves the clocks on and drops what has ended.
 */
#include "engine/sound/AudioSource.h"

#include "engine/scene/Scene.h"
#include "engine/sound/AudioListener.h"

namespace lumora::engine {
namespace {

constexpr float LowestPitch = 0.01f;
constexpr float HighestPitch = 3;

}  // namespace

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == clip_) return;
    main_.reset();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    Refresh();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = Clamp(pitch, LowestPitch, HighestPitch);
    Refresh();
}

void AudioSource::Play() {
    if (!CanPlay(clip_)) return;
    main_.emplace(Mixer(), clip_, Settings(1, loop));
    // Clears the pause for the one-shots as well, so those held by it go on.
    Resume();
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float gain) {
    if (!CanPlay(clip)) return;
    oneShots_.emplace_back(Mixer(), std::move(clip), Settings(gain, false), gain);
    Refresh();
}

void AudioSource::Pause() {
    // With nothing to pause the flag stays off, so that a later one-shot isn't held from its
    // start.
    paused_ = main_ || !oneShots_.empty();
    Refresh();
}

void AudioSource::Resume() {
    paused_ = false;
    Refresh();
}

void AudioSource::Stop() {
    main_.reset();
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::SetTimeSamples(int sample) {
    if (main_) main_->Seek(sample);
}

void AudioSource::LateUpdate() {
    Refresh();
    if (main_) {
        main_->Advance(Time().realDelta);
        if (main_->Ended()) main_.reset();
    }
    for (OneShot& shot : oneShots_) shot.playback.Advance(Time().realDelta);
    oneShots_.remove_if([](const OneShot& shot) { return shot.playback.Ended(); });
}

AudioMixer& AudioSource::Mixer() const {
    return GetScene().System<AudioMixer>();
}

bool AudioSource::CanPlay(const AudioClipPtr& clip) const {
    return Running() && clip && clip->SampleCount() > 0;
}

AudioMixer::ChannelSettings AudioSource::Settings(float gain, bool looping) const {
    AudioMixer::ChannelSettings settings{gain * volume_, pitch_, looping};
    if (spatialBlend <= 0) return settings;
    const Node& ears = AudioListener::Ears(GetScene());
    const Vec3 offset = ears.ToLocalDirection(Owner().Position() - ears.Position());
    // With limits of 1 and 5, a node 3 away gets half the gain at full blend and three quarters at
    // a blend of 0.5.
    settings.gain *= Lerp(1, 1 - InverseLerp(minDistance, maxDistance, Length(offset)), spatialBlend);
    settings.direction = Lerp(Axis::Forward, Normalized(offset), spatialBlend);
    return settings;
}

void AudioSource::Refresh() {
    const bool held = paused_ || (Mixer().ListenerPaused() && !ignoreListenerPause);
    if (main_) {
        main_->Adjust(Settings(1, loop));
        main_->SetHeld(held);
    }
    for (OneShot& shot : oneShots_) {
        shot.playback.Adjust(Settings(shot.gain, false));
        shot.playback.SetHeld(held);
    }
}

}  // namespace lumora::engine
