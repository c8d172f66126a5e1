/*
 * Plays a controller's layers of looping clips on a set of joints. Animate runs once a frame's
 * time is to be applied and hands it to Advance, which starts from the rest pose, lets Play lay
 * each layer over the result so far, and then writes the joints. Parameters choose and pace the
 * motions, while each layer keeps its own weight and phase between calls. The rest pose, the
 * working pose and the joints share one index.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <set>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace lumora::engine {
namespace {

using Motion = AnimatorController::Motion;

constexpr float ConditionFadeRate = 6;  // weight per second
constexpr float ShortestLoop = 0.001f;  // seconds

/// By `HumanBone`. A figure faces +z, so its right arm lies at +x: the side whose joints end in L.
constexpr std::string_view BoneNames[] = {"Head", "EyeR", "EyeL", "UpperArmL", "ForearmL", "HandL"};
static_assert(std::size(BoneNames) == static_cast<std::size_t>(HumanBone::RightHand) + 1);

template <class T>
bool Holds(const std::vector<T>& items, int index) {
    return index >= 0 && index < std::ssize(items);
}

// Refers to clips that the controller's motions keep alive, so it must not outlast them.
struct MotionPair {
    const AnimationClip& low;
    const AnimationClip& high;
    float blend;
};

// Needs at least one motion, sorted by rising threshold. With thresholds 0, 2 and 5, the value 3
// lies between the second and third, a third of the way. Beyond either end, both clips are the
// outermost one.
MotionPair MotionsAround(const std::vector<Motion>& motions, float value) {
    const auto above = std::ranges::upper_bound(motions, value, {}, &Motion::threshold);
    const Motion& low = above == motions.begin() ? *above : above[-1];
    const Motion& high = above == motions.end() ? low : *above;
    return {*low.clip, *high.clip, InverseLerp(low.threshold, high.threshold, value)};
}

}  // namespace

Animator::Animator(std::vector<NodeRef> joints, ControllerPtr controller) : joints_(std::move(joints)) {
    // The joints' placement at this moment becomes the rest pose, so they must all exist and not
    // yet be posed by a motion.
    for (const NodeRef& joint : joints_) {
        rest_.push_back({joint->LocalPosition(), joint->LocalRotation(), joint->LocalScale()});
    }
    SetController(std::move(controller));
}

void Animator::SetController(ControllerPtr controller) {
    controller_ = std::move(controller);
    parameters_.clear();
    layers_.clear();
    if (!controller_) return;

    for (const auto& parameter : controller_->parameters) parameters_.push_back(parameter.initial);
    // The set lists a joint once however many tracks move it; indices outside the joints are left
    // out, so Advance can index without checking.
    std::set<int> animated;
    for (const auto& layer : controller_->layers) {
        layers_.push_back({.weight = layer.weight});
        for (const Motion& motion : layer.motions) {
            for (const AnimationTrack& track : motion.clip->tracks) {
                if (Holds(joints_, track.joint)) animated.insert(track.joint);
            }
        }
    }
    animated_.assign(animated.begin(), animated.end());
}

float Animator::GetFloat(int parameter) const {
    return Holds(parameters_, parameter) ? parameters_[parameter] : 0;
}

void Animator::SetFloat(int parameter, float value) {
    // A NaN or infinity would otherwise reach the threshold search or a layer's phase, which
    // carries over to later calls.
    if (Holds(parameters_, parameter) && std::isfinite(value)) parameters_[parameter] = value;
}

float Animator::LayerWeight(int layer) const {
    return Holds(layers_, layer) ? layers_[layer].weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (Holds(layers_, layer)) layers_[layer].weight = Clamp01(weight);
}

Node* Animator::Bone(HumanBone bone) const {
    return Owner().FindDescendant(BoneNames[static_cast<int>(bone)]);
}

void Animator::Advance(float seconds) {
    if (!controller_) return;
    // Starting afresh keeps partly weighted layers from piling up on the last call's result. Later
    // layers then blend over earlier ones.
    pose_ = rest_;
    for (std::size_t i = 0; i < layers_.size(); ++i) Play(controller_->layers[i], layers_[i], seconds * speed);
    // Joints that no layer has a track for are not written, so whatever else places them is kept.
    // A joint may also be gone by now.
    for (const int index : animated_) {
        const auto& [position, rotation, scale] = pose_[index];
        if (Node* joint = joints_[index].Get()) joint->SetLocalPose(position, rotation, scale);
    }
}

void Animator::OnCreate() {
    Owner().ForEachBelow<SkinnedMeshRenderer>([&](SkinnedMeshRenderer& skin) { skins_.emplace_back(skin); });
}

void Animator::Animate() {
    const auto inView = [](const Handle<SkinnedMeshRenderer>& skin) { return skin && skin->inView; };
    // With skins but none in view, time does not advance and the motion later goes on from where
    // it stopped. Without skins there is nothing to judge by, so it always plays.
    if (alwaysAnimate || skins_.empty() || std::ranges::any_of(skins_, inView)) Advance(Time().delta);
}

void Animator::Play(const AnimatorController::Layer& layer, LayerState& state, float seconds) {
    if (layer.condition) {
        const bool holds = GetInteger(layer.condition->parameter) == layer.condition->value;
        state.weight = MoveTowards(state.weight, holds ? 1.f : 0.f, ConditionFadeRate * seconds);
    }
    // A layer without weight also keeps its phase, and resumes there once it fades in again.
    if (state.weight <= 0) return;

    const auto [low, high, blend] = MotionsAround(layer.motions, GetFloat(layer.blendParameter));
    const float rate = layer.rateParameter == AnimatorController::None ? 1 : GetFloat(layer.rateParameter);
    // The lower limit keeps clips of no length from dividing by zero below.
    const float loop = std::max(Lerp(low.duration, high.duration, blend), ShortestLoop);
    // The phase is a share of the loop, not seconds, so both clips stay in step: at 0.5, clips of
    // 1 s and 0.6 s are sampled at 0.5 s and 0.3 s.
    state.phase = Repeat(state.phase + seconds * rate / loop, 1);

    Overlay(low, state.phase, state.weight);
    // Laid over the low clip, at full weight and a blend of 0.25 this leaves three quarters low
    // and one quarter high on a joint that both move.
    if (blend > 0) Overlay(high, state.phase, state.weight * blend);
}

void Animator::Overlay(const AnimationClip& clip, float phase, float weight) {
    for (const AnimationTrack& track : clip.tracks) {
        if (!Holds(pose_, track.joint)) continue;
        JointPose& pose = pose_[track.joint];
        // Sampling over the current pose lets parts without keys blend with themselves and so stay
        // as they are.
        pose = Blend(pose, track.Sample(phase * clip.duration, pose), weight);
    }
}

}  // namespace lumora::engine
