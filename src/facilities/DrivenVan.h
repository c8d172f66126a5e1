#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "facilities/VanHorn.h"
#include "facilities/VanWheels.h"
#include "world/Footprint.h"

namespace lumora {

class PositionResolver;
struct WorldSite;

namespace engine {
class Collider;
class Light;
}  // namespace engine

/// A free spot on a road.
struct RecoveryPose {
    Vec3 position{0};
    float heading = 0;  ///< Degrees of yaw, 0..360.
};

/// The van's side of driving: how the world's van sits on the ground, lets its driver in and out, rolls its wheels,
/// lights up and hoots. The motion itself is the controller's. Without a van it does and finds nothing.
class DrivenVan {
public:
    DrivenVan(const WorldSite& site, const PositionResolver& resolver) : site_(site), resolver_(resolver) {}

    /// Stands any vehicle on the ground at `position`, facing along `heading`.
    void GroundVehicle(engine::Node& vehicle, Vec3 position, Vec3 heading) const;

    bool VehicleOccupied() const { return occupied_; }
    /// While it is driven the van has no colliders of its own: the driver's body stands in for them.
    void SetVehicleOccupied(bool occupied);
    /// Where the driver's feet can go: to the right, to the left, behind or ahead, whichever is free first.
    std::optional<Vec3> TryVehicleExit() const;
    /// The spots that it tries, in that order, a metre out from the van's sides, at any height. None without a van.
    std::optional<std::array<Vec3, 4>> ExitSpots() const;
    /// Where the driver's feet go getting out at one of those spots; none where it is not free.
    std::optional<Vec3> ExitAt(Vec3 spot) const;

    /// `speed` is in m/s along the van and `steering` runs from -1 to 1.
    void AnimateDrivenVehicle(float speed, float steering, float dt);
    int VehicleWheelCount() const { return wheels_.Count(); }

    bool VehicleLightsEnabled() const { return lightsEnabled_; }
    void SetVehicleLights(bool enabled);

    void SoundVehicleHorn();
    VanHorn& Horn() { return horn_; }

    /// Whether the whole van fits there, well on a road and clear of things and people.
    bool SafeVehicleRecoveryPose(Vec3 position, float heading) const;
    /// The nearest safe spot in the left lane of any road, for a van that is stuck.
    std::optional<RecoveryPose> TryRecoverVehicle() const;

    /// The ground that the van covers where it stands now, as it is drawn: open doors too. What keeps clear of the
    /// van keeps clear of this. None while no van is shown.
    std::optional<DressingFootprint> Outline() const;
    /// What those on foot keep off: the outline and, while the van stands parked, the load zone behind it, where its
    /// driver stands to reach for the parcels and its doors swing. None while no van is shown.
    std::optional<DressingFootprint> KeepClear() const;
    /// What is drawn of the van in its own space, open doors included. Unset, its meshes as the resolver measures them.
    std::function<Bounds()> drawnVan;

    /// Whether no pedestrian stands where the van would at a position and heading. Unset while there are none.
    std::function<bool(Vec3 position, float heading)> pedestrianPoseClear;

private:
    void CacheDrivenVehiclePresentation();
    engine::Light& MakeHeadlight(bool right) const;
    bool ExitClear(Vec3 feet) const;

    const WorldSite& site_;
    const PositionResolver& resolver_;

    bool occupied_ = false;
    std::vector<std::pair<engine::Handle<engine::Collider>, bool>> parkedColliderStates_;

    engine::NodeRef presentationVan_;  // the van that `wheels_` belong to
    VanWheels wheels_;
    VanHorn horn_;
    std::array<engine::Handle<engine::Light>, 2> headlights_;  // left, right
    bool lightsEnabled_ = false;
};

}  // namespace lumora
