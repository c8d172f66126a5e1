/*
 * Picks out a van's wheels once, then rolls and steers them by writing their local poses. The
 * constructor measures each candidate in the van's space and stores its centre, axes and resting
 * rotation. Turn rebuilds the pose from those resting values and the accumulated angle, so
 * rounding errors do not pile up in the rotation.
 */
#include "facilities/VanWheels.h"

#include "engine/render/MeshRenderer.h"

namespace lumora {
namespace {

// What measures otherwise is no wheel, whatever its name.
constexpr float LeastRadius = 0.14f;
constexpr float GreatestRadius = 0.85f;
constexpr float GreatestWidth = 1.25f;

enum class Axle { None, Front, Rear };

Axle AxleOf(const engine::Node& node, const engine::Node& van) {
    const std::string& name = node.Name();
    if (name.ends_with("_Wheel_fl") || name.ends_with("_Wheel_fr")) return Axle::Front;
    if (name.ends_with("_Wheel_rl") || name.ends_with("_Wheel_rr")) return Axle::Rear;
    if (name == "Roda") return van.ToLocalPoint(node.Position()).z > 0 ? Axle::Front : Axle::Rear;
    return Axle::None;
}

}  // namespace

VanWheels::VanWheels(const engine::Node& van) {
    const Mat4 toVan = glm::inverse(van.WorldMatrix());
    van.ForEachBelow<engine::MeshRenderer>([&](const engine::MeshRenderer& renderer) {
        engine::Node& wheel = renderer.Owner();
        const Axle axle = AxleOf(wheel, van);
        if (axle == Axle::None || !renderer.GetMesh()) return;

        // Measured in the van's space, where x runs along the axle. The radius averages half the
        // height and half the length: a wheel 0.74 m by 0.74 m gives 1.48 / 4 = 0.37 m.
        const Vec3 size = renderer.LocalBounds().Transformed(toVan * wheel.WorldMatrix()).Size();
        const float radius = (size.y + size.z) / 4;
        if (radius < LeastRadius || radius > GreatestRadius || size.x > GreatestWidth) return;

        const Vec3 meshCenter = renderer.LocalBounds().Center() * wheel.LocalScale();
        wheels_.push_back({.transform = wheel,
                           .centerInParent = wheel.LocalPosition() + wheel.LocalRotation() * meshCenter,
                           .meshCenterScaled = meshCenter,
                           .spinAxis = wheel.ToLocalDirection(van.Right()),
                           .steeringAxis = wheel.Parent()->ToLocalDirection(van.Up()),
                           .baseRotation = wheel.LocalRotation(),
                           .radius = radius,
                           .front = axle == Axle::Front});
    });
}

void VanWheels::Turn(float distance, float steerDegrees) {
    for (DrivenWheel& wheel : wheels_) {
        if (!wheel.transform) continue;
        wheel.angle = Repeat(wheel.angle + Degrees(distance / wheel.radius), 360);
        const Quat steered = wheel.front ? RotationAround(wheel.steeringAxis, steerDegrees) : NoRotation;
        // Read from the right: the roll about the wheel's own axle, then its resting rotation,
        // then the steering in the parent's space.
        const Quat rotation = steered * wheel.baseRotation * RotationAround(wheel.spinAxis, wheel.angle);
        // Moves the pivot so that the mesh's centre stays in place, even when the pivot lies off
        // the axle.
        wheel.transform->SetLocalPose(wheel.centerInParent - rotation * wheel.meshCenterScaled, rotation);
    }
}

}  // namespace lumora
