#pragma once

#include <functional>
#include <unordered_map>

#include "core/Math.h"
#include "core/Reach.h"
#include "engine/scene/Handle.h"
#include "world/GroundFit.h"

namespace lumora {

struct WorldSite;

namespace engine {
class Collider;
class Physics;
}  // namespace engine

/// The van's solid body: a little smaller than the van, and floating above what it can drive over.
struct VehicleBody {
    Vec3 center{0};
    Vec3 half{0};
    Quat rotation = NoRotation;
    float ground = 0;  ///< The ground height under the van's position.
};

/// Keeps the van and the player out of solid things and off the water. Headings are degrees of yaw. The tests
/// allocate nothing, and count a place too crowded for their buffers as blocked.
class PositionResolver {
public:
    static constexpr float WalkingRadius = 0.35f;
    static constexpr float DrivingRadius = 1.05f;
    /// The van drives over what ends this far above the ground.
    static constexpr float HighestKerb = reach::HighestKerb;
    /// The deepest drawn water that the van or the owner is let stand in: about as deep as a wheel is high (metres).
    static constexpr float DeepestWading = 0.3f;

    explicit PositionResolver(const WorldSite& site);

    /// Around a vehicle's meshes as they were when first asked, in its own unscaled space; 2 x 2 x 4 m without any.
    Bounds VehicleBounds(const engine::NodeRef& vehicle) const;
    VehicleBody VehicleBodyBox(Vec3 position, float heading) const;
    /// How a vehicle is drawn standing at `position` facing along `heading`: tilted with what its wheels stand on.
    GroundedPose VehiclePose(const engine::NodeRef& vehicle, Vec3 position, Vec3 heading) const;

    /// Everything stops the van but the ground, the van and its driver, and what ends within `HighestKerb` of `ground`.
    bool BlocksDriving(const engine::Collider& collider, float ground) const;
    /// Whether the van, turned that way, stands there clear of all that stops it but what `passesBy` names: its body
    /// box, and the van as it is drawn there, tilted with the ground.
    bool VehicleHeadingClear(Vec3 position, float heading,
                             const std::function<bool(const engine::Collider&)>& passesBy = {}) const;
    /// How much of a move, 0 to 1, the van can make. 0 when it would end in water or wedged.
    float VehicleTravelFraction(Vec3 position, Vec3 displacement, float heading) const;
    /// How deep whoever stood there would stand in the water as it is drawn: over the banks it is drawn beyond the
    /// layout's water, over a deck it is not reached.
    float DrawnWaterDepth(Vec3 position) const;
    /// The one test of where the van and the owner may be: dry land, or a street over the layout's water, and nowhere
    /// deeper in the drawn water than `DeepestWading`.
    bool OnFirmGround(Vec3 position) const;
    /// The van's middle and every corner of its plan on firm ground.
    bool VehicleOnFirmGround(Vec3 position, float heading) const;

    bool PlayerPositionClear(Vec3 feet, bool driving) const;
    /// Whether the owner on foot, put down at `feet`, lands where his body with the skin it keeps stands in nothing but
    /// what `passes` lets by.
    bool OwnerFits(Vec3 feet, const std::function<bool(const engine::Collider&)>& passes = {}) const;
    /// Whether the owner's body goes straight from `from` to `to` without passing through anything solid but what he
    /// stands in at `from` and what `passes` lets by, over the height of his body above what he steps over: so he is
    /// never put down beyond a wall or a fence from where he comes.
    bool OwnerPassesStraight(Vec3 from, Vec3 to, const std::function<bool(const engine::Collider&)>& passes = {}) const;

    // Both answer the requested spot, 0.3 m above the ground, or the nearest free one around it.

    /// As a last resort a spot along the service routes, or the van's home bay.
    Vec3 ResolveVehiclePosition(Vec3 requested, float heading) const;
    /// As a last resort the van's home bay when driving, else the player's spawn point. On foot, only where he fits,
    /// and where one such spot round about is, only where he gets from the requested spot straight.
    Vec3 ResolvePlayerPosition(Vec3 requested, bool driving) const;

private:
    bool BoxClear(const VehicleBody& box, const std::function<bool(const engine::Collider&)>& stops) const;

    const WorldSite& site_;
    const engine::Physics& physics_;
    mutable std::unordered_map<engine::NodeRef, Bounds> vehicleBounds_;
};

}  // namespace lumora
