#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/sound/AudioMixer.h"

namespace lumora::test {

/// A stretch of the mix.
struct Recording {
    std::vector<Vec2> samples;  ///< Left in x, right in y.

    /// The root mean square of each side.
    Vec2 Levels() const;
    float Level() const { return Length(Levels()); }
    bool Silent() const { return Level() < 1e-4f; }
    /// How often a second the wave rises through zero: the frequency of a plain tone.
    float Frequency() const;
};

/// Records a loopback mixer while `stepFrame` runs frames of a sixtieth of a second.
Recording Listen(engine::AudioMixer& mixer, float seconds, const std::function<void()>& stepFrame);

/// A mono sine wave at half of full scale.
engine::AudioClipPtr ToneClip(float hz, float seconds, int sampleRate = 22050);

/// A scene whose sound can be heard.
struct AudibleScene {
    explicit AudibleScene(engine::AudioOutput output = engine::AudioOutput::Loopback) : mixer(output) {
        scene.Provide(mixer);
    }

    Recording Listen(float seconds) {
        return test::Listen(mixer, seconds, [this] { scene.Step(); });
    }

    engine::AudioMixer mixer;
    engine::Scene scene;
};

}  // namespace lumora::test
