/*
 * Moves the owner in short physics steps and derives footsteps and head bob from the ground really
 * covered, not from the stick. Walk gathers the stride in gait_, and AdvanceHeadBob takes it out
 * and turns it into a camera offset. The jump model supplies the vertical motion, told after every
 * step what the body touched. A jump or a placement clears the gait, and a placement also mutes
 * the landing that follows.
 */
#include "control/OwnerOnFoot.h"

#include "control/CameraRig.h"
#include "control/GameController.h"
#include "engine/physics/CharacterController.h"
#include "ui/GameUI.h"
#include "village/VillageWorld.h"

namespace lumora {
namespace {

constexpr float WorldLimit = 1998;   // metres from the centre
constexpr float LongestMove = 0.4f;  // seconds
constexpr float SubStepsPerSecond = 60;
constexpr float FootstepLength = 0.95f;
constexpr float BobLength = 1.8f;  // metres walked in one rise and fall

}  // namespace

Vec3 InsideWorld(Vec3 point) {
    return {Clamp(point.x, -WorldLimit, WorldLimit), point.y, Clamp(point.z, -WorldLimit, WorldLimit)};
}

bool KeepInsideWorld(engine::Node& owner) {
    const Vec3 inside = InsideWorld(owner.Position());
    // Clamping leaves a point inside unchanged, so an exact comparison is enough and the position
    // is written only when it must change.
    if (inside == owner.Position()) return false;
    owner.SetPosition(inside);
    return true;
}

OwnerOnFoot::OwnerOnFoot(GameController& game) : game_(game), ground_(game.World(), 12) {}

// Walking

void OwnerOnFoot::Walk(Vec2 stick, float dt) {
    engine::Node& owner = game_.World().Player();
    const Vec3 direction = Yaw(game_.Cameras().yaw) * FromXZ(ClampLength(stick, 1));
    const Vec3 start = owner.Position();

    const bool grounded = MoveOwnerOnFoot(direction * WalkSpeed, dt);
    KeepInsideWorld(owner);
    // Measured after the world limit is applied, so pushing straight against the edge makes no
    // footsteps or bob.
    TrackWalkingStep(owner.Position() - start, dt, grounded);

    // A stick pushed less than a tenth leaves the figure facing as it was; a zero direction would
    // give no heading to turn to.
    if (LengthSquared(direction) > 0.01f) {
        engine::Node& figure = game_.World().PlayerVisual();
        figure.SetRotation(Slerp(figure.Rotation(), LookRotation(direction), 12 * dt));
    }
}

bool OwnerOnFoot::MoveOwnerOnFoot(Vec3 velocity, float dt) {
    engine::CharacterController& body = game_.World().Controller();
    if (!body.Enabled() || !std::isfinite(dt) || dt <= 0) return false;
    dt = std::min(dt, LongestMove);
    // A frame of 0.04 s becomes 3 steps of about 0.013 s. The longest move of 0.4 s needs exactly
    // the 24 allowed, so a step stays near a sixtieth of a second at most, and time beyond 0.4 s
    // is dropped.
    const int steps = Clamp(CeilToInt(dt * SubStepsPerSecond), 1, 24);
    const float step = dt / static_cast<float>(steps);

    const bool wasAirborne = jump_.Airborne();
    for (int i = 0; i < steps; ++i) {
        const float rise = jump_.Advance(step, body.IsGrounded());
        const engine::CollisionFlags touched = body.Move(velocity * step + Axis::Up * rise);
        // Contacts are settled within the loop, so the next step's rise already knows of a floor
        // or ceiling met in this one.
        jump_.ResolveContacts(touched.below, touched.above);
    }
    if (wasAirborne && !jump_.Airborne() && !settling_) game_.Play(GameSound::Land);
    // Cleared after the sound test above; the other way round, the drop after a placement would be
    // heard as a landing.
    settling_ &= !body.IsGrounded();
    return body.IsGrounded() && !jump_.Airborne();
}

void OwnerOnFoot::TrackWalkingStep(Vec3 movement, float dt, bool grounded) {
    const float distance = Length(XZ(movement));
    // Farther than legs can go: the owner was placed or pushed.
    if (dt <= 0 || distance > WalkSpeed * dt + 0.08f) return ResetWalkingCamera();

    gait_.stride = {gait_.stride.distance + distance, gait_.stride.seconds + dt, grounded};
    if (!grounded || game_.Paused() || game_.UI().ModalOpen()) return;
    gait_.sinceFootstep += distance;
    if (gait_.sinceFootstep < FootstepLength) return;
    // Keeps the remainder so that the rhythm stays even: at 1 m a step sounds and 0.05 m counts
    // toward the next.
    gait_.sinceFootstep = std::fmod(gait_.sinceFootstep, FootstepLength);
    game_.Play(GameSound::Footstep);
}

Vec3 OwnerOnFoot::AdvanceHeadBob(float dt) {
    // Taking the stride empties it, so a call with no walking before it sees zero speed and lets
    // the bob fade.
    const Stride stride = std::exchange(gait_.stride, {});
    const float speed = stride.grounded && stride.seconds > 0 ? stride.distance / stride.seconds : 0;

    Vec3 target{0};
    if (speed > 0.15f) {
        // The sway has half the rate of the bob, so the phase wraps after two bobs.
        gait_.bobPhase = Repeat(gait_.bobPhase + stride.distance * 2 * Pi / BobLength, 4 * Pi);
        // Half the walking speed with a supply in hand gives 0.5 * 0.6, or 0.3 of the full bob.
        const float strength = Clamp01(speed / WalkSpeed) * (game_.HoldingSupply() ? 0.6f : 1);
        target = strength * Vec3(0.014f * std::sin(gait_.bobPhase / 2), 0.03f * std::sin(gait_.bobPhase), 0);
    }
    gait_.bobOffset = Lerp(gait_.bobOffset, target, EaseWeight(16, Clamp(dt, 0, 0.1f)));
    // Easing only approaches zero, so an offset under 0.0001 is dropped and the phase starts over
    // for the next walk.
    if (target == Vec3(0) && LengthSquared(gait_.bobOffset) < 1e-8f) {
        gait_.bobOffset = Vec3(0);
        gait_.bobPhase = 0;
    }
    return gait_.bobOffset;
}

// Jumping

bool OwnerOnFoot::CanJump() {
    // The ground test stands last because it may need a sphere cast, which the cheaper conditions
    // often spare.
    return game_.InControl() && !game_.InVehicle() && !game_.HoldingSupply() && !game_.HandsBusy() &&
           game_.World().Controller().Enabled() && jump_.CanStart(OwnerGroundedForJump());
}

/// More forgiving than the last move: walkable ground just below the feet counts too.
bool OwnerOnFoot::OwnerGroundedForJump() {
    const engine::CharacterController& body = game_.World().Controller();
    if (body.IsGrounded()) return true;

    const float radius = body.Radius();
    // Starts 0.04 above the centre of the capsule's lower cap. With a sphere of 0.9 radius, the
    // reach below ends 0.05 plus the skin width beneath the capsule's bottom.
    const Vec3 foot = body.Owner().ToWorldPoint(body.Center()) + Axis::Down * (body.Height() / 2 - radius - 0.04f);
    const float reach = body.skinWidth + 0.1f * radius + 0.09f;
    // A slope limit of 45 degrees accepts normals with y of at least 0.71, so steeper faces give
    // no footing.
    const float flattest = std::cos(Radians(body.slopeLimit));
    return std::ranges::any_of(ground_.Cast({foot, Axis::Down}, reach, std::max(0.05f, 0.9f * radius)),
                               [&](const engine::Hit& hit) { return hit.normal.y >= flattest; });
}

void OwnerOnFoot::TryJump() {
    if (!CanJump()) return;
    // Passes true since CanJump has just found ground, perhaps by the cast, where the body itself
    // reports none.
    jump_.TryStart(true);
    game_.Play(GameSound::Jump);
    ResetWalkingCamera();
    game_.UI().Refresh();
}

void OwnerOnFoot::ResetOwnerJump() {
    jump_.Reset();
    settling_ = true;
    ResetWalkingCamera();
}

}  // namespace lumora
