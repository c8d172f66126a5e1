#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"

namespace lumora {

namespace engine {
class Animator;
struct AnimatorController;
}  // namespace engine

/// The values of the animator's "Action" parameter.
enum class ZoduzorBodyAction { Locomotion, Carry, Work, Sit };

/// Plays what a figure does with its upper body over whatever its legs do.
class ZoduzorCharacterActions final : public engine::Behaviour {
public:
    ZoduzorBodyAction Action() const { return action_; }
    void SetAction(ZoduzorBodyAction action);

private:
    void LateUpdate() override;
    /// Whether there is an animator.
    bool DiscoverParameters();

    engine::Handle<engine::Animator> animator_;
    std::shared_ptr<const engine::AnimatorController> cachedController_;
    int carryLayer_ = -1;
    int actionParameter_ = -1;
    ZoduzorBodyAction action_ = ZoduzorBodyAction::Locomotion;
};

}  // namespace lumora
