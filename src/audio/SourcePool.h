#pragma once

#include <string_view>
#include <vector>

#include "engine/sound/AudioSource.h"

namespace lumora {

/// A fixed set of one-shot sources, handed out in turn.
class SourcePool {
public:
    /// The sources are children of `parent`, named by the prefix and their index.
    SourcePool(engine::Node& parent, std::string_view namePrefix, int size);

    const std::vector<engine::Handle<engine::AudioSource>>& Sources() const { return sources_; }
    /// Null when all are playing.
    engine::AudioSource* TakeIdle();
    /// Stops the least important sound, if that is less important than `priority`.
    engine::AudioSource* Steal(int priority);

private:
    std::vector<engine::Handle<engine::AudioSource>> sources_;
    std::size_t next_ = 0;
};

/// Lowest, plain, highest, and round again: keeps a repeated sound from droning.
inline float CyclingPitch(int timesPlayed, float step) {
    return 1 + step * static_cast<float>(timesPlayed % 3 - 1);
}

}  // namespace lumora
