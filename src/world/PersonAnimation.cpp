/*
 * Derives a figure's speed from how its position changes between frames and feeds it, smoothed, to
 * the animator as "Speed" and, where the controller has that parameter, "Cadence". The measuring
 * needs no word from whatever moves the figure, but it has to tell walking from being put
 * somewhere else.
 */
#include "world/PersonAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"

namespace lumora {
namespace {

using engine::AnimatorController;

constexpr float StandingSpeed = 0.08f;
constexpr float SmoothingRate = 12;  // per second

// A move within one frame that is both this long and this fast is a placement.
constexpr float PlacementDistance = 0.5f;
constexpr float PlacementSpeed = 12;

}  // namespace

float CadenceAt(float speed, const ZoduzorMotionProfile* profile) {
    if (speed < StandingSpeed) return 1;
    constexpr float Walk = ZoduzorMotionProfile::WalkBlendSpeed;
    constexpr float Run = ZoduzorMotionProfile::RunBlendSpeed;
    const float blend = InverseLerp(Walk, Run, speed);
    const float reference =
        profile ? Lerp(profile->walkReferenceSpeed, profile->runReferenceSpeed, blend) : Lerp(Walk, Run, blend);
    // A walk made for 1.2 m/s but played at 1.6 m/s gives 1.6 / 1.2 = 1.33. The floor of 0.1 keeps
    // a profile with a zero speed from dividing by zero.
    return Clamp(speed / std::max(reference, 0.1f), 0.15f, 6);
}

void PersonAnimation::OnCreate() {
    animator_ = Owner().GetBelow<engine::Animator>();
    motionProfile_ = Owner().Get<ZoduzorMotionProfile>();
}

void PersonAnimation::OnEnable() {
    // Starting from the present position keeps a move made while disabled from counting as a step.
    previousPosition_ = Owner().Position();
    horizontalVelocity_ = Vec3(0);
    movementSpeed_ = 0;
    measuredSpeed_ = 0;
    cadence_ = 1;
}

void PersonAnimation::DiscoverParameters() {
    if (animator_->Controller() == cachedController_) return;
    cachedController_ = animator_->Controller();
    const auto find = [&](std::string_view name) {
        return cachedController_ ? cachedController_->FindParameter(name, engine::ParameterType::Float)
                                 : AnimatorController::None;
    };
    speedParameter_ = find("Speed");
    cadenceParameter_ = find("Cadence");
}

void PersonAnimation::LateUpdate() {
    const Vec3 position = Owner().Position();
    // The position is stored before any early return, so movement while suspended does not pile up
    // into one leap on release.
    const Vec3 move = Flat(position - std::exchange(previousPosition_, position));
    if (!animator_) return;
    DiscoverParameters();
    animator_->speed = suspended_ ? 0 : 1;
    if (suspended_) return;

    const float dt = Time().delta;
    // At 60 frames a second the limit is 0.5 m, since 12 / 60 is only 0.2; a slow frame of 0.1 s
    // allows 1.2 m.
    const bool walked = dt > 0 && Length(move) < std::max(PlacementDistance, PlacementSpeed * dt);
    const Vec3 velocity = walked ? move / dt : Vec3(0);
    const float ease = EaseWeight(SmoothingRate, dt);
    measuredSpeed_ = Length(velocity);
    horizontalVelocity_ = Lerp(horizontalVelocity_, velocity, ease);
    // Smoothed apart from the vector, which shrinks towards zero in a sharp about-turn while the
    // speed holds.
    movementSpeed_ = Lerp(movementSpeed_, measuredSpeed_, ease);
    animator_->SetFloat(speedParameter_, movementSpeed_);

    if (cadenceParameter_ == AnimatorController::None) return;
    if (!motionProfile_) motionProfile_ = Owner().Get<ZoduzorMotionProfile>();
    cadence_ = Lerp(cadence_, CadenceAt(movementSpeed_, motionProfile_.Get()), ease);
    animator_->SetFloat(cadenceParameter_, cadence_);
}

}  // namespace lumora
