#pragma once

#include <memory>
#include <string>

#include "core/JsonRecord.h"
#include "engine/scene/Behaviour.h"

namespace lumora {

namespace engine {
class Animator;
struct AnimatorController;
}  // namespace engine

/// What a model says about its own gait clips.
struct ZoduzorMotionProfile final : engine::Component {
    /// The speeds (m/s) at which the animator plays the walk alone and the run alone.
    static constexpr float WalkBlendSpeed = 1.6f;
    static constexpr float RunBlendSpeed = 5.5f;

    float walkReferenceSpeed = WalkBlendSpeed;  ///< The ground speed that the walk was made for (m/s).
    float runReferenceSpeed = RunBlendSpeed;
    float walkCycleDuration = 1;  ///< Seconds.
    float runCycleDuration = 0.68f;
    float standingHeight = 1.7f;
    std::string revision = "contact-gait-v1";

    LUMORA_JSON_FIELDS(walkReferenceSpeed, runReferenceSpeed, walkCycleDuration, runCycleDuration, standingHeight,
                       revision)
};

/// The playback factor that keeps the feet in step with the ground at `speed` m/s. `profile` may be null.
float CadenceAt(float speed, const ZoduzorMotionProfile* profile);

/// Measures how fast its figure really moves over the ground and has the animator walk or run to match.
/// Whatever has one on itself or an ancestor is a person.
class PersonAnimation final : public engine::Behaviour {
public:
    /// Smoothed horizontal speed (m/s).
    float MovementSpeed() const { return movementSpeed_; }
    /// The last frame's own speed; 0 when the figure was put somewhere rather than moved.
    float MeasuredSpeed() const { return measuredSpeed_; }
    float Cadence() const { return cadence_; }
    Vec3 HorizontalVelocity() const { return horizontalVelocity_; }

    /// A suspended figure holds its pose and its measurements.
    bool Suspended() const { return suspended_; }
    void SetSuspended(bool suspended) { suspended_ = suspended; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void LateUpdate() override;
    void DiscoverParameters();

    engine::Handle<engine::Animator> animator_;
    engine::Handle<ZoduzorMotionProfile> motionProfile_;
    std::shared_ptr<const engine::AnimatorController> cachedController_;
    int speedParameter_ = -1;
    int cadenceParameter_ = -1;

    Vec3 previousPosition_{0};
    Vec3 horizontalVelocity_{0};
    float movementSpeed_ = 0;
    float measuredSpeed_ = 0;
    float cadence_ = 1;
    bool suspended_ = false;
};

}  // namespace lumora
