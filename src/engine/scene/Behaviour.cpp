/*
 * Passes a behaviour's requests on to its scene, which holds the clock, the running sequences and
 * the list of behaviours.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/Scene.h"

namespace lumora::engine {

const FrameTime& Behaviour::Time() const {
    return GetScene().Time();
}

void Behaviour::StartSequence(Sequence sequence) {
    GetScene().Start(*this, std::move(sequence));
}

void Behaviour::Enlist() {
    GetScene().behaviours_.emplace_back(this);
}

Sequence WaitSeconds(const Scene& scene, float seconds) {
    // `elapsed` adds up capped deltas, so one long hitch shortens the wait by `MaxDelta` at most.
    // The scene must outlive the sequence, which keeps a reference to it.
    const double end = scene.Time().elapsed + seconds;
    while (scene.Time().elapsed < end) co_yield Pause::Frame;
}

}  // namespace lumora::engine
