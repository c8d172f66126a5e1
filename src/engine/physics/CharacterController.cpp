#include "engine/physics/CharacterController.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"

namespace lumora::engine {

CollisionFlags CharacterController::Move(Vec3 motion) {
    if (!Running() || !IsFinite(motion)) return {};
    const Physics& physics = GetScene().System<Physics>();
    const auto moverAt = [&](const Convex& capsule) {
        const Aabb reach = capsule.Bounds().Grown(Length(motion) + stepOffset + skinWidth);
        return CapsuleMover(capsule, stepOffset, slopeLimit, physics.ObstaclesOf(Owner(), reach));
    };

    const Convex capsule = Solid().Grown(skinWidth);
    CapsuleMover mover = moverAt(capsule);
    const glm::dvec3 escape = mover.Escape();
    if (escape != glm::dvec3(0)) mover = moverAt(capsule.Moved(escape));
    const CapsuleMover::Result result = mover.Move(motion);

    Owner().SetPosition(glm::dvec3(Owner().Position()) + escape + result.offset);
    grounded_ = result.flags.below;
    return result.flags;
}

}  // namespace lumora::engine
