/*
 * Lays a baton swing over a guard's animated pose. `Strike` turns service times into a progress of
 * 0..1, and `LateUpdate` advances it, records the bones as the animation left them, poses what the
 * figure has and blends by weight. `RestoreBasis` takes the pose off again before the next frame's
 * animation, so swings don't pile up. A progress of 1 means that no swing is running.
 */
#include "online/MultiplayerGuardPresentation.h"

#include "core/Text.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Node.h"
#include "world/ArmSolver.h"

namespace lumora {
namespace {

using engine::Node;

// The largest whole number up to which a double is exact. Accepting a greater time would make it
// the last strike and shut out all real ones after it.
constexpr std::int64_t LargestExactTime = (std::int64_t{1} << 53) - 1;
constexpr Vec3 BatonScale{0.036f, 0.21f, 0.036f};  // 42 cm long

float Phase(float start, float end, float progress) {
    return SmoothStep(InverseLerp(start, end, progress));
}

}  // namespace

/// How far each movement of a swing has come, 0..1.
struct MultiplayerGuardPresentation::Swing {
    // The weight is 0 at both ends, so a swing fades in from the animation and back into it. At
    // progress 0.35 the raise is complete, the strike is halfway (0.13 of 0.26) and the follow has
    // not begun.
    explicit Swing(float progress)
        : weight(Phase(0, 0.12f, progress) * (1 - Phase(0.72f, 1, progress))),
          raise(Phase(0, 0.22f, progress)),
          strike(Phase(0.22f, 0.48f, progress)),
          follow(Phase(0.6f, 1, progress)) {}

    // Grows from 0.22 to 0.48, holds until 0.6, then falls back to 0 at the end.
    float Extension() const { return strike * (1 - follow); }

    float weight;  ///< Of the pose over the animation.
    float raise;
    float strike;
    float follow;
};

// Life

void MultiplayerGuardPresentation::OnCreate() {
    // The joints must be known before the bones are listed and the baton finds its holder.
    FindArm();
    for (const engine::NodeRef& joint : {upper_, lower_, hand_}) {
        if (joint) bones_.push_back({joint, joint->LocalRotation()});
    }
    MakeBaton();
}

void MultiplayerGuardPresentation::FindArm() {
    if (const auto* animator = Owner().GetBelow<engine::Animator>(engine::Search::Active)) {
        upper_ = animator->Bone(engine::HumanBone::RightUpperArm);
        lower_ = animator->Bone(engine::HumanBone::RightLowerArm);
        hand_ = animator->Bone(engine::HumanBone::RightHand);
    }
    // Names only fill the joints that the animator didn't supply, and the first match keeps the
    // place.
    const auto consider = [this](Node& node) {
        // "mixamorig:RightArm" becomes "rightarm", for example.
        const std::string name = ReplaceAll(ToLower(node.Name()), "mixamorig:", "");
        const auto claim = [&](engine::NodeRef& joint, std::initializer_list<std::string_view> names) {
            if (!joint && std::ranges::count(names, name) > 0) joint = node;
        };
        claim(upper_, {"upperarmr", "rightarm", "rightupperarm"});
        claim(lower_, {"forearmr", "rightforearm", "rightlowerarm"});
        claim(hand_, {"handr", "righthand"});
        // A figure made of parts has two of that name.
        if (node.LocalPosition().x > 0) claim(upper_, {"lengan"});
    };
    Owner().Visit(consider, engine::Search::Active);
}

void MultiplayerGuardPresentation::MakeBaton() {
    Node& holder = hand_ ? *hand_ : upper_ ? *upper_ : Owner();
    Node& baton = holder.CreateChild("Pentungan satpam online");
    if (hand_) {
        baton.SetLocalPosition({-0.065f, 0.13f, 0});
    } else if (upper_) {
        // Placed in world space, below the shoulder along the figure's own up; the local pose is
        // read back further down.
        baton.SetPose(upper_->Position() - Owner().Up() * 0.32f, Owner().Rotation() * Euler(0, 0, -15));
    } else {
        baton.SetLocalPose({0.32f, 1.04f, 0.1f}, Euler(10, 0, -10));
    }
    // Cancels the holder's scale: under a hand scaled to 0.01 the width becomes 3.6, which is
    // 0.036 in the world again. The lower bound prevents a division by zero.
    baton.SetLocalScale(BatonScale / glm::max(glm::abs(holder.WorldScale()), 0.001f));
    baton_ = baton;
    batonBasisPosition_ = baton.LocalPosition();
    batonBasisRotation_ = baton.LocalRotation();

    material_->name = "Pentungan satpam online · instance";
    material_->color = {0.12f, 0.11f, 0.09f, 1};
    material_->smoothness = 0.22f;
    baton.Add<engine::MeshRenderer>(engine::PrimitiveMesh(engine::Primitive::Cylinder), material_)
        .SetCastsShadows(false);
}

void MultiplayerGuardPresentation::OnEnable() {
    if (baton_) baton_->SetActive(true);
}

void MultiplayerGuardPresentation::OnDisable() {
    // Puts the bones back at once, since no further update would do it while disabled.
    SetStrikeProgress(1);
    if (baton_) baton_->SetActive(false);
}

void MultiplayerGuardPresentation::OnDestroy() {
    // The baton is a separate node under the figure and would outlive this behaviour.
    if (baton_) baton_->Destroy();
}

// Timing

void MultiplayerGuardPresentation::Strike(std::int64_t serverStrikeUnixMs, std::int64_t serverNowUnixMs) {
    // A strike that polling reports again has the same time and is dropped here.
    if (serverNowUnixMs <= 0 || serverStrikeUnixMs <= lastStrikeUnixMs_ || serverStrikeUnixMs > LargestExactTime)
        return;
    lastStrikeUnixMs_ = serverStrikeUnixMs;
    // `LateUpdate` may still run in this frame; its delta must not be added to a progress that is
    // already current.
    strikeFrame_ = Time().frame;
    automatic_ = true;
    // Heard 220 ms late, a strike starts at 0.22 / 0.55 = 0.4. One still ahead clamps to 0, and
    // one older than the whole swing clamps to 1 and isn't shown.
    SetProgress(static_cast<float>(serverNowUnixMs - serverStrikeUnixMs) / 1000 / StrikeDurationSeconds);
}

void MultiplayerGuardPresentation::SetStrikeProgress(float normalized) {
    automatic_ = false;
    SetProgress(normalized);
}

void MultiplayerGuardPresentation::SetProgress(float progress) {
    // A value that is not finite counts as a finished swing.
    progress_ = std::isfinite(progress) ? Clamp01(progress) : 1;
    if (progress_ == 1) RestoreBasis();
}

// Posing

void MultiplayerGuardPresentation::RestoreBasis() {
    for (Bone& bone : bones_) {
        // The flag lets each recorded pose be put back once only; a second time would overwrite
        // newer animation.
        if (std::exchange(bone.applied, false) && bone.transform) bone.transform->SetLocalRotation(bone.basis);
    }
    // Without an upper arm the baton itself is moved, so it needs its own reset.
    if (!upper_ && baton_) baton_->SetLocalPose(batonBasisPosition_, batonBasisRotation_);
}

void MultiplayerGuardPresentation::LateUpdate() {
    RestoreBasis();
    if (automatic_ && Time().frame > strikeFrame_) SetProgress(progress_ + Time().realDelta / StrikeDurationSeconds);
    const Swing swing(progress_);
    if (swing.weight <= 0) return;

    // Taken after the animation has posed the figure, as the pose to blend from and to return to.
    for (Bone& bone : bones_) bone = {bone.transform, bone.transform->LocalRotation(), true};
    if (HasRig()) {
        PoseWholeArm(swing);
    } else if (upper_) {
        PoseUpperArm(swing);
    } else {
        PoseBaton(swing);
    }
    // The pose methods turn the joints fully; the weight is applied here for all of them.
    for (const Bone& bone : bones_) {
        bone.transform->SetLocalRotation(Slerp(bone.basis, bone.transform->LocalRotation(), swing.weight));
    }
}

void MultiplayerGuardPresentation::PoseWholeArm(const Swing& swing) {
    const Node& root = Owner();
    const Vec3 shoulder = upper_->Position();
    // Measured on the figure, so the reach suits guards of any size.
    const float length = Distance(shoulder, lower_->Position()) + Distance(lower_->Position(), hand_->Position());
    // Outward follows the side on which the shoulder really lies.
    const float side = Sign(Dot(shoulder - root.Position(), root.Right()));

    // From the shoulder, in arm lengths: outward, up and forward.
    constexpr Vec3 Ready{0.3f, -0.25f, 0.3f};
    constexpr Vec3 Raised{0.25f, 0.35f, -0.28f};
    constexpr Vec3 Struck{0.15f, -0.16f, 0.93f};
    // The phases don't overlap, so the hand goes from ready to raised, to struck and back to
    // ready.
    const Vec3 reach = Lerp(Lerp(Lerp(Ready, Raised, swing.raise), Struck, swing.strike), Ready, swing.follow);

    const Vec3 target = shoulder + root.ToWorldDirection({side * reach.x, reach.y, reach.z}) * length;
    SolveArm(*upper_, *lower_, *hand_, target, root.ToWorldDirection({side, 0, 0.15f}));
    hand_->SetRotation(root.Rotation() * Euler(85 * swing.Extension() - 15, 90, 0));
}

void MultiplayerGuardPresentation::PoseUpperArm(const Swing& swing) {
    // The arm hangs down at extension 0 and points forward at 1.
    const Vec3 wanted = Lerp(-Owner().Up(), Owner().Forward(), swing.Extension());
    upper_->SetRotation(RotationBetween(-upper_->Up(), wanted) * upper_->Rotation());
}

void MultiplayerGuardPresentation::PoseBaton(const Swing& swing) {
    // The weight enters here because the baton is not among `bones_` and misses their blend.
    const float thrust = swing.weight * swing.Extension();
    baton_->SetLocalPose(batonBasisPosition_ + Axis::Forward * (0.18f * thrust),
                         Slerp(batonBasisRotation_, Euler(70, 0, -10), thrust));
}

}  // namespace lumora
