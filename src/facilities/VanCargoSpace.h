#pragma once

#include "core/Math.h"
#include "rules/KitchenRecords.h"

namespace lumora {

/// Where things go on a van, in its own unscaled space with the front toward +z.
struct VanCargoSpace {
    Bounds bounds;
    bool boxTruck = false;  ///< It has a `RuloTruckBody`: a hollow box with a known floor, closed by doors.

    /// A point measured from the middle of the van's lower rear edge.
    Vec3 FromRear(Vec3 offset) const { return Vec3(bounds.Center().x, bounds.min.y, bounds.min.z) + offset; }
    /// The middle of the load zone behind the van.
    Vec3 DropPoint() const { return FromRear({0, 0.02f, -1.15f}); }
    /// The load zone's far edge, the farthest behind the van that its driver stands to reach for a parcel.
    Vec3 LoadZoneEnd() const { return DropPoint() - Vec3(0, 0, LoadZoneHalfDepth); }

    static constexpr float LoadZoneHalfDepth = 1.3f;  ///< Metres before and behind its middle.
};

/// The jobs that take an employee to the back of the van.
constexpr bool HandlesCargo(EmployeeJob job) {
    return job == EmployeeJob::UnloadSupply || job == EmployeeJob::LoadMeals;
}

}  // namespace lumora
