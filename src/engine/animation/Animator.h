#pragma once

#include <span>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Behaviour.h"

namespace lumora::engine {

class SkinnedMeshRenderer;

/// The joints of a figure that code poses without knowing the model.
enum class HumanBone { Head, LeftEye, RightEye, RightUpperArm, RightLowerArm, RightHand };

/// Poses a model's joints from its controller's clips, once a frame between the updates and the late updates.
/// Parameters and layers go by the indices that the controller's `FindParameter` and `FindLayer` give; writing to
/// `AnimatorController::None` does nothing.
class Animator final : public Behaviour {
public:
    /// The joints' present poses are their rest poses. `controller` may be null.
    Animator(std::vector<NodeRef> joints, ControllerPtr controller);

    const ControllerPtr& Controller() const { return controller_; }
    /// Starts afresh from the new controller's initial values.
    void SetController(ControllerPtr controller);

    float GetFloat(int parameter) const;
    void SetFloat(int parameter, float value);
    int GetInteger(int parameter) const { return static_cast<int>(GetFloat(parameter)); }
    void SetInteger(int parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }

    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    /// Null when the model has no such joint.
    Node* Bone(HumanBone bone) const;

    /// Moves the clips on and poses the joints, as each frame does.
    void Advance(float seconds);

    float speed = 1;             ///< Of playback; 0 holds the pose.
    bool alwaysAnimate = false;  ///< Otherwise it rests while none of its skins is in view.

private:
    struct LayerState {
        float weight = 0;
        float phase = 0;  // 0..1 through the loop
    };

    void OnCreate() override;
    void Animate() override;
    void Play(const AnimatorController::Layer& layer, LayerState& state, float seconds);
    void Overlay(const AnimationClip& clip, float phase, float weight);

    std::vector<NodeRef> joints_;
    std::vector<JointPose> rest_;
    std::vector<JointPose> pose_;
    std::vector<int> animated_;  // the joints that any clip moves
    std::vector<Handle<SkinnedMeshRenderer>> skins_;
    ControllerPtr controller_;
    std::vector<float> parameters_;
    std::vector<LayerState> layers_;
};

}  // namespace lumora::engine
