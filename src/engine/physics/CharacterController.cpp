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
        // Something came onto it, or it was put down in something: it leaves by the side it stood on before, unless
        // it was put down far from there since, or made thicker or thinner.
        std::optional<glm::dvec3> cameFrom;
        if (footing_ && footing_->radius == Radius() &&
            Distance(footing_->at, Owner().Position()) <= 2 * CapsuleMover::EscapeReach)
            cameFrom = glm::dvec3(footing_->at) - glm::dvec3(Owner().Position());
        // The escape looks farther round than the move reaches, and over the way from there.
        const double reach = std::max(moveReach, CapsuleMover::EscapeReach + (cameFrom ? glm::length(*cameFrom) : 0));
        escape = moverAt(capsule, reach).Escape(cameFrom);
        mover = moverAt(capsule.Moved(escape), moveReach);
    } else {
        footing_ = Footing{Owner().Position(), Radius()};
    }
    const CapsuleMover::Result result = mover.Move(motion);

    Owner().SetPosition(glm::dvec3(Owner().Position()) + escape + result.offset);
    grounded_ = result.flags.below;
    return result.flags;
}

}  // namespace lumora::engine
