/*
 * Hands the chosen action to the animator and, on each late update, reads it back from there to
 * fade the carrying layer in or out. The animator's parameter has the last word over the stored
 * action.
 */
#include "world/ZoduzorCharacterActions.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"

namespace lumora {
namespace {

constexpr int None = engine::AnimatorController::None;
// A full fade takes a sixth of a second.
constexpr float CarryFadeRate = 6;  // weight per second

}  // namespace

void ZoduzorCharacterActions::SetAction(ZoduzorBodyAction action) {
    action_ = action;
    if (DiscoverParameters()) animator_->SetInteger(actionParameter_, static_cast<int>(action));
}

void ZoduzorCharacterActions::LateUpdate() {
    if (!DiscoverParameters() || carryLayer_ == None || actionParameter_ == None) return;
    action_ = static_cast<ZoduzorBodyAction>(animator_->GetInteger(actionParameter_));
    const float target = action_ == ZoduzorBodyAction::Carry ? 1 : 0;
    const float weight = MoveTowards(animator_->LayerWeight(carryLayer_), target, CarryFadeRate * Time().delta);
    animator_->SetLayerWeight(carryLayer_, weight);
}

bool ZoduzorCharacterActions::DiscoverParameters() {
    if (!animator_) animator_ = Owner().GetBelow<engine::Animator>();
    if (!animator_) return false;
    // Layer and parameter numbers belong to one controller, so they are looked up again when it is
    // swapped, and become `None` without one.
    if (const engine::ControllerPtr& controller = animator_->Controller(); controller != cachedController_) {
        cachedController_ = controller;
        carryLayer_ = controller ? controller->FindLayer("CarryUpperBody") : None;
        actionParameter_ = controller ? controller->FindParameter("Action", engine::ParameterType::Integer) : None;
    }
    return true;
}

}  // namespace lumora
