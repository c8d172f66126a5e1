#pragma once

#include "core/Signal.h"
#include "engine/scene/Node.h"

namespace lumora {

namespace engine {
class AudioSource;
}

/// The van's two-tone horn.
class VanHorn {
public:
    /// Raised with the horn's source when that is made, so that its volume can follow the player's setting.
    Signal<engine::AudioSource&> SourceCreated;

    /// Sounds from the van unless it has just done so. `now` is in seconds of real time.
    void Sound(engine::Node& van, double now);

private:
    engine::Handle<engine::AudioSource> source_;
    double nextHornTime_ = 0;
};

}  // namespace lumora
