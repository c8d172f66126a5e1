#pragma once

#include <cstdint>

#include "core/Sequence.h"
#include "engine/scene/Component.h"

namespace lumora::engine {

struct FrameTime {
    /// A hitch slows the game down rather than making it jump.
    static constexpr float MaxDelta = 1 / 3.f;

    float delta = 0;          ///< Seconds since the last frame, at most `MaxDelta`.
    float realDelta = 0;      ///< The same, uncapped.
    double elapsed = 0;       ///< The sum of every `delta` so far.
    std::uint64_t frame = 0;  ///< Frames begun so far.
};

/// A component that is called every frame while it runs. Within a phase, behaviours go in the order of their creation.
/// An exception that leaves a callback is logged as an error and the frame goes on.
class Behaviour : public Component {
public:
    const FrameTime& Time() const;

    /// Runs the sequence's first step at once and then one each frame, until it ends or this behaviour stops running.
    void StartSequence(Sequence sequence);

protected:
    virtual void Update() {}
    /// For animators: after every update and sequence.
    virtual void Animate() {}
    /// After the animators: for cameras, and for poses laid over an animation.
    virtual void LateUpdate() {}

private:
    friend class Scene;

    void Enlist() final;
};

/// Ends once that much frame time has passed.
Sequence WaitSeconds(const Scene& scene, float seconds);

}  // namespace lumora::engine
