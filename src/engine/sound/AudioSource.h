#pragma once

#include <list>
#include <optional>

#include "engine/scene/Behaviour.h"
#include "engine/sound/Playback.h"

namespace lumora::engine {

/// Plays clips, plainly or from where its node stands. It never starts by itself, has no Doppler effect, and falls
/// silent when it is disabled. Its state is the same with and without a sound device.
class AudioSource : public Behaviour {
public:
    // Changes to these are heard from the next `Play` or the end of the frame.
    bool loop = false;
    float spatialBlend = 0;   ///< 0 is heard alike everywhere, 1 from the node's direction and distance.
    float minDistance = 1;    ///< Full volume up to here (metres), then falling in a straight line…
    float maxDistance = 500;  ///< …to silence here.
    bool ignoreListenerPause = false;

    /// For pools that must choose a sound to give up: lower is more important.
    int priority = 128;

    const AudioClipPtr& Clip() const { return clip_; }
    /// Another clip stops the one that plays.
    void SetClip(AudioClipPtr clip);

    /// 0 to 1; heard at once.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    /// The speed of playback; 2 is an octave up. Heard at once.
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);

    /// Plays the clip from its start. Does nothing without a clip or while disabled.
    void Play();
    /// Plays a clip once, over whatever else plays, at `gain` times the volume.
    void PlayOneShot(AudioClipPtr clip, float gain = 1);
    void Pause();
    /// Goes on from where `Pause` left off.
    void Resume();
    /// Ends the clip and the one-shots.
    void Stop();

    /// Also for a one-shot; false while paused.
    bool IsPlaying() const { return !paused_ && (main_ || !oneShots_.empty()); }
    /// How far the clip has played, in samples of one channel; 0 when stopped.
    int TimeSamples() const { return main_ ? main_->Position() : 0; }
    /// Jumps within the clip while it plays or is paused.
    void SetTimeSamples(int sample);

protected:
    void LateUpdate() override;
    void OnDisable() override { Stop(); }

private:
    struct OneShot {
        OneShot(AudioMixer& mixer, AudioClipPtr clip, const AudioMixer::ChannelSettings& settings, float gain)
            : playback(mixer, std::move(clip), settings), gain(gain) {}

        Playback playback;
        float gain;
    };

    AudioMixer& Mixer() const;
    bool CanPlay(const AudioClipPtr& clip) const;
    AudioMixer::ChannelSettings Settings(float gain, bool looping) const;
    void Refresh();

    AudioClipPtr clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool paused_ = false;
    std::optional<Playback> main_;
    std::list<OneShot> oneShots_;
};

}  // namespace lumora::engine
