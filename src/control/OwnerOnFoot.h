#pragma once

#include "control/JumpMotionModel.h"
#include "control/OwnerProbe.h"

namespace lumora {

class GameController;

/// Walking and jumping, with the footsteps and the head bob that come of it.
class OwnerOnFoot {
public:
    static constexpr float WalkSpeed = 5.5f;  ///< m/s; there is no separate run.

    explicit OwnerOnFoot(GameController& game);

    /// `stick` is relative to the view, y forward; beyond unit length it walks no faster.
    void Walk(Vec2 stick, float dt);

    bool OwnerAirborne() const { return jump_.Airborne(); }
    bool CanJump();
    void TryJump();
    /// Stands the owner on the ground, after being put somewhere.
    void ResetOwnerJump();

    /// Turns what was walked since the last call into the camera's offset from the eyes, in the view's level frame.
    Vec3 AdvanceHeadBob(float dt);
    void ResetWalkingCamera() { gait_ = {}; }

private:
    /// What one frame walked.
    struct Stride {
        float distance = 0;
        float seconds = 0;
        bool grounded = false;
    };

    struct Gait {
        Stride stride;
        float sinceFootstep = 0;  // metres
        float bobPhase = 0;       // radians
        Vec3 bobOffset{0};
    };

    /// True when it ends on the ground.
    bool MoveOwnerOnFoot(Vec3 velocity, float dt);
    void TrackWalkingStep(Vec3 movement, float dt, bool grounded);
    bool OwnerGroundedForJump();

    GameController& game_;
    JumpMotionModel jump_;
    OwnerProbe ground_;
    Gait gait_;
    bool settling_ = true;  // dropping the last bit after being put somewhere, which is no landing to be heard
};

/// The nearest point of the playable square.
Vec3 InsideWorld(Vec3 point);
/// Puts the owner back inside it. True when that was needed.
bool KeepInsideWorld(engine::Node& owner);

}  // namespace lumora
