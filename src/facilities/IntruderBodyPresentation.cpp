/*
 * Lays bends and an arm reach over the animated skeleton after the animator has run, and takes
 * them off again before the next frame. `LateUpdate` stores each bone's animated rotation and
 * bends it, then solves the arms for the theft; `RestoreBones` puts the stored rotations back. The
 * encounter feeds it through `SetTheft` and `SetMotion`, and everything in the reach, from hand
 * path to banknotes, follows from one looping progress value.
 */
#include "facilities/IntruderBodyPresentation.h"

#include "core/Text.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "world/ArmSolver.h"
#include "world/PersonAnimation.h"

namespace lumora {
namespace {

constexpr float TheftCycleSeconds = 3.6f;
constexpr float WristToPalm = 0.065f;

// Shares of the theft's cycle.
constexpr float MoneyGrabbed = 0.48f;
// In seconds of the 3.6 s cycle: grabbed at 1.73, lifted from 1.87, pocketed at 2.81 and returning
// from 3.02.
constexpr float LiftBegins = 0.52f;
constexpr float MoneyPocketed = 0.78f;
constexpr float ReturnBegins = 0.84f;

// In the figure's frame.
constexpr Vec3 Pocket{-0.2f, 0.88f, 0.1f};
constexpr Vec3 ReachStart{-0.24f, 1.04f, 0.19f};
constexpr Vec3 IdleHand{0.24f, 0.98f, 0.22f};

/// Eases from 0 to 1 as `value` goes from one to the other.
float Smooth(float from, float to, float value) {
    return SmoothStep(InverseLerp(from, to, value));
}

}  // namespace

// Taking the figure over

void IntruderBodyPresentation::OnCreate() {
    animator_ = Owner().GetBelow<engine::Animator>();
    profile_ = Owner().Get<ZoduzorMotionProfile>();
    locomotion_ = Owner().Get<PersonAnimation>();
    // Remembered before `OnEnable` switches it off, so that `OnDisable` can give back the state
    // that was found.
    locomotionWasEnabled_ = locomotion_ && locomotion_->Enabled();
    if (animator_ && animator_->Controller()) {
        speedParameter_ = animator_->Controller()->FindParameter("Speed", engine::ParameterType::Float);
        cadenceParameter_ = animator_->Controller()->FindParameter("Cadence", engine::ParameterType::Float);
    }

    Owner().Visit([this](engine::Node& joint) {
        if (const auto kind = KindOf(joint)) bones_.push_back({joint, *kind});
    });
    using enum BoneKind;
    left_ = {FindBone(LeftArm), FindBone(LeftForearm), FindBone(LeftHand)};
    right_ = {FindBone(RightArm), FindBone(RightForearm), FindBone(RightHand)};
}

void IntruderBodyPresentation::OnEnable() {
    if (locomotion_) locomotion_->SetEnabled(false);
}

void IntruderBodyPresentation::OnDisable() {
    RestoreBones();
    if (locomotion_) locomotion_->SetEnabled(locomotionWasEnabled_);
    if (money_) money_->SetActive(false);
}

std::optional<IntruderBodyPresentation::BoneKind> IntruderBodyPresentation::KindOf(const engine::Node& joint) const {
    using enum BoneKind;
    struct Names {
        BoneKind kind;
        std::array<std::string_view, 3> keys;
    };
    static constexpr Names KnownBones[] = {
        {Spine, {"spine"}},
        {Chest, {"chest", "spine1"}},
        {UpperChest, {"upperchest", "spine2"}},
        {Head, {"head"}},
        {LeftArm, {"upperarml", "leftarm", "leftupperarm"}},
        {RightArm, {"upperarmr", "rightarm", "rightupperarm"}},
        {LeftForearm, {"forearml", "leftforearm", "leftlowerarm"}},
        {RightForearm, {"forearmr", "rightforearm", "rightlowerarm"}},
        {LeftHand, {"handl", "lefthand"}},
        {RightHand, {"handr", "righthand"}},
    };

    // A figure without an animator has plain arm nodes that share one name, so the side is told by
    // the sign of x. It gets no forearms or hands from this, and so its arms stay incomplete.
    if (!animator_ && joint.Name() == "Lengan") return joint.LocalPosition().x < 0 ? LeftArm : RightArm;
    // Lowering comes first because the prefix is matched in lower case: "mixamorig:LeftForeArm"
    // becomes "leftforearm". The whole key must then match, so finger joints are not taken for
    // hands.
    const std::string key = ReplaceAll(ToLower(joint.Name()), "mixamorig:", "");
    for (const auto& [kind, keys] : KnownBones) {
        // Rows with fewer than three names are padded with empty ones, which an empty key would
        // match.
        if (!key.empty() && std::ranges::count(keys, key) > 0) return kind;
    }
    return std::nullopt;
}

engine::NodeRef IntruderBodyPresentation::FindBone(BoneKind kind) const {
    const auto bone = std::ranges::find(bones_, kind, &Bone::kind);
    return bone == bones_.end() ? nullptr : bone->joint;
}

// What the encounter tells and asks

void IntruderBodyPresentation::ConfigureTheft(Vec3 cashPoint, engine::Node& money) {
    cashPoint_ = cashPoint;
    money_ = money;
}

void IntruderBodyPresentation::SetTheft(bool active, float time) {
    stealing_ = active;
    theftTime_ = time;
}

void IntruderBodyPresentation::SetMotion(const Motion& motion) {
    motion_ = motion;
    motion_.flinch = Clamp01(motion.flinch);
    playing_ = true;
    DriveAnimator();
}

void IntruderBodyPresentation::Freeze() {
    playing_ = false;
    DriveAnimator();
}

float IntruderBodyPresentation::TheftProgress() const {
    // At 9 s the reach is in its third round: 9 / 3.6 = 2.5, which gives 0.5.
    return Repeat(theftTime_ / TheftCycleSeconds, 1);
}

Vec3 IntruderBodyPresentation::RightHandPosition() const {
    // The reverse of the offset in `PoseTheft`, so the palm comes out at `HandTarget` when the arm
    // can reach it. Without a hand bone the figure's own position stands in.
    return right_.hand ? right_.hand->Position() - right_.hand->Right() * WristToPalm : Owner().Position();
}

bool IntruderBodyPresentation::MoneyVisible() const {
    return money_ && money_->ActiveSelf();
}

// Posing

void IntruderBodyPresentation::RestoreBones() {
    for (Bone& bone : bones_) {
        if (bone.joint && bone.basis) bone.joint->SetLocalRotation(*bone.basis);
        // Clearing the stored rotation makes a second call harmless, as when `LateUpdate` follows
        // `Update`, and keeps an old pose from overwriting a newer animation.
        bone.basis.reset();
    }
}

void IntruderBodyPresentation::DriveAnimator() {
    if (!animator_) return;
    // The game's speed is applied here, so the metres per second passed below are per second of
    // game time.
    animator_->speed = playing_ ? std::max(motion_.gameSpeed, 1) : 0;
    animator_->SetFloat(speedParameter_, motion_.metresPerSecond);
    animator_->SetFloat(cadenceParameter_, CadenceAt(motion_.metresPerSecond, profile_.Get()));
}

void IntruderBodyPresentation::LateUpdate() {
    RestoreBones();
    for (Bone& bone : bones_) {
        if (!bone.joint) continue;
        // Taken afresh from the animation each frame. Were the bend left in place, a joint that
        // the animator does not rewrite would turn further with every frame.
        bone.basis = bone.joint->LocalRotation();
        bone.joint->SetLocalRotation(*bone.basis * Euler(Bend(bone.kind)));
    }

    const bool reaching = IsTakingMoney() && right_.Complete();
    // Comes after the bends, since leaning the spine carries the arms along and would pull a
    // solved hand off its target.
    if (reaching) PoseTheft();
    // Hidden from the moment it is pocketed until the next round of the cycle, and at once when a
    // flinch or flight breaks off the theft.
    if (money_) money_->SetActive(reaching && TheftProgress() < MoneyPocketed);
}

Vec3 IntruderBodyPresentation::Bend(BoneKind kind) const {
    const float progress = TheftProgress();
    // Not strongest at the strike itself: a flinch of 1 gives 0.45, about 0.59 gives the full 1,
    // and 0 gives 0. The spine thus tips back 3.6 degrees at first and 8 at the peak.
    const float recoil = std::sin(motion_.flinch * Pi * 0.85f);
    // Full from 0.24 to 0.65 of the cycle and gone by 0.9, before the hand is back at its start.
    const float lean = IsTakingMoney() ? Smooth(0, 0.24f, progress) * (1 - Smooth(0.65f, 0.9f, progress)) : 0;
    const float glance = IsTakingMoney() ? 3 * std::sin(1.6f * motion_.clock) : 0;
    switch (kind) {
        case BoneKind::Spine: return {20 * lean - 8 * recoil, 0, 0};
        case BoneKind::Chest: return {20 * lean - 10 * recoil + (motion_.fleeing ? 5 : 0), 8 * recoil, 0};
        case BoneKind::UpperChest: return {10 * lean - 6 * recoil, 0, 0};
        case BoneKind::Head: return {13 * lean - 12 * recoil, glance, 7 * recoil};
        case BoneKind::LeftArm: return Vec3(-25, 0, -24) * recoil;
        case BoneKind::RightArm: return Vec3(-30, 0, 24) * recoil;
        case BoneKind::LeftForearm: return Vec3(0, -30, 0) * recoil;
        case BoneKind::RightForearm: return Vec3(0, 30, 0) * recoil;
        case BoneKind::LeftHand:
        case BoneKind::RightHand: break;
    }
    return Vec3(0);
}

/// Out to the cash, over an arc to the pocket, and back to where the reach starts.
Vec3 IntruderBodyPresentation::HandTarget() const {
    const float progress = TheftProgress();
    const Vec3 pocket = Owner().ToWorldPoint(Pocket);
    const Vec3 start = Owner().ToWorldPoint(ReachStart);
    // The hand sets out at 0.08, arrives at 0.35 and rests on the cash until the lift, which
    // leaves time for the grab at 0.48.
    if (progress <= LiftBegins) return Lerp(start, cashPoint_, Smooth(0.08f, 0.35f, progress));
    if (progress > ReturnBegins) return Lerp(pocket, start, Smooth(ReturnBegins, 1, progress));

    const float lift = Smooth(LiftBegins, MoneyPocketed, progress);
    // The arc is added to the end point and so is itself weighted by `lift`: halfway up it raises
    // the hand by 7 cm. It is 0 at both ends, and the hand waits at the pocket from 0.78 to 0.84.
    return Lerp(cashPoint_, pocket + Owner().Up() * (0.14f * std::sin(Pi * lift)), lift);
}

void IntruderBodyPresentation::PoseTheft() {
    const engine::Node& figure = Owner();
    const float progress = TheftProgress();
    const float wristTurn = 65 * Smooth(LiftBegins, MoneyPocketed, progress) * (1 - Smooth(ReturnBegins, 1, progress));
    const Quat hand = figure.Rotation() * Euler(wristTurn, 90, 0);

    // The arm is solved for the wrist, so the target of the palm is moved back by the length
    // between them.
    const Vec3 wrist = HandTarget() + hand * Axis::Right * WristToPalm;
    SolveArm(*right_.upper, *right_.lower, *right_.hand, wrist, 0.25f * figure.Forward() - 0.3f * figure.Right());
    // Set after solving, because turning the upper arm and forearm turns the hand with them.
    right_.hand->SetRotation(hand);
    if (left_.Complete())
        SolveArm(*left_.upper, *left_.lower, *left_.hand, figure.ToWorldPoint(IdleHand), figure.Right());

    if (!money_) return;
    // The notes lie on the desk until grabbed and then follow the palm, which is read only now
    // that the hand has its final pose.
    progress < MoneyGrabbed ? money_->SetPose(cashPoint_, NoRotation)
                            : money_->SetPose(RightHandPosition(), hand * Yaw(-90));
}

}  // namespace lumora
