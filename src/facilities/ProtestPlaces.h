#pragma once

#include <string_view>
#include <vector>

#include "core/Math.h"

/// Where a protesting parent may stand.
namespace lumora {

struct WorldSite;

/// A parent's interaction point is called this, followed by the id of the protest.
inline constexpr std::string_view ProtestPointPrefix = "protest";

struct FoodProtestPose {
    Vec3 position{0};
    Quat rotation = NoRotation;  ///< Along the sidewalk.
};

/// On a sidewalk before the kitchen, out of the way of its work, and with room in front for the player.
bool FoodProtestPoseAllowed(const WorldSite& site, const FoodProtestPose& pose);

/// Every allowed pose, the nearest to the kitchen's door first.
std::vector<FoodProtestPose> BuildFoodProtestPoses(const WorldSite& site);

/// Whether something solid stands there at the moment.
bool FoodProtestPoseOccupied(const WorldSite& site, Vec3 position);

}  // namespace lumora
