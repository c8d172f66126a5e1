#include "engine/physics/CharacterController.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"

namespace lumora::engine {

CollisionFlags CharacterController::Move(Vec3 motion) {
    if (!Running() || !IsFinite(motion)) return {};
    const Physics& physics = GetScene().System<Physics>();
    const auto moverAt = [&](const Convex& capsule, double reach) {
        return CapsuleMover(capsule, stepOffset, slopeLimit,
                            physics.ObstaclesOf(Owner(), capsule.Bounds().Grown(reach + skinWidth)));
    };
    const double moveReach = Length(motion) + stepOffset;

    const Convex capsule = Solid().Grown(skinWidth);
    CapsuleMover mover = moverAt(capsule, moveReach);
    glm::dvec3 escape{0.0};
    if (mover.StandsIn()) {
        // The escape looks farther round than the move reaches.
        escape = moverAt(capsule, std::max(moveReach, CapsuleMover::EscapeReach)).Escape();
        mover = moverAt(capsule.Moved(escape), moveReach);
    }
    const CapsuleMover::Result result = mover.Move(motion);

    Owner().SetPosition(glm::dvec3(Owner().Position()) + escape + result.offset);
    grounded_ = result.flags.below;
    return result.flags;
}

}  // namespace lumora::engine
