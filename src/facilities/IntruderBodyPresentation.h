#pragma once

#include <optional>
#include <vector>

#include "core/Math.h"
#include "engine/scene/Behaviour.h"

namespace lumora {

class PersonAnimation;
struct ZoduzorMotionProfile;

namespace engine {
class Animator;
}

/// Drives the intruder's animator in place of its `PersonAnimation`, and lays poses over the animation: the flinch,
/// the lean of flight and the thief's reach for the cash. It never moves the figure.
class IntruderBodyPresentation final : public engine::Behaviour {
public:
    struct Motion {
        float metresPerSecond = 0;
        int gameSpeed = 1;
        bool fleeing = false;
        float flinch = 0;  ///< 1 at a strike, falling to 0.
        float clock = 0;   ///< Seconds.
    };

    /// `cashPoint` is in world space.
    void ConfigureTheft(Vec3 cashPoint, engine::Node& money);
    /// `time` is the seconds spent at the desk.
    void SetTheft(bool active, float time);
    void SetMotion(const Motion& motion);
    /// Holds the pose until the next `SetMotion`.
    void Freeze();

    /// How far the looping reach has come, 0 to 1.
    float TheftProgress() const;
    bool IsTakingMoney() const { return stealing_ && !motion_.fleeing && motion_.flinch <= 0.001f; }
    /// The palm that takes the money.
    Vec3 RightHandPosition() const;
    bool MoneyVisible() const;

private:
    enum class BoneKind {
        Spine,
        Chest,
        UpperChest,
        Head,
        LeftArm,
        RightArm,
        LeftForearm,
        RightForearm,
        LeftHand,
        RightHand
    };

    struct Bone {
        engine::NodeRef joint;
        BoneKind kind;
        std::optional<Quat> basis;  ///< The animated rotation, while a pose lies over it.
    };

    struct Arm {
        engine::NodeRef upper, lower, hand;

        bool Complete() const { return upper && lower && hand; }
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { RestoreBones(); }
    void LateUpdate() override;

    std::optional<BoneKind> KindOf(const engine::Node& joint) const;
    engine::NodeRef FindBone(BoneKind kind) const;
    void RestoreBones();
    void DriveAnimator();
    /// Pitch, yaw and roll on top of the animation.
    Vec3 Bend(BoneKind kind) const;
    Vec3 HandTarget() const;
    void PoseTheft();

    std::vector<Bone> bones_;
    Arm left_, right_;
    engine::Handle<engine::Animator> animator_;
    engine::Handle<PersonAnimation> locomotion_;
    engine::Handle<ZoduzorMotionProfile> profile_;
    int speedParameter_ = -1;
    int cadenceParameter_ = -1;
    bool locomotionWasEnabled_ = false;

    Motion motion_;
    bool playing_ = false;
    engine::NodeRef money_;
    Vec3 cashPoint_{0};
    bool stealing_ = false;
    float theftTime_ = 0;
};

}  // namespace lumora
