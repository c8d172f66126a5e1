#pragma once

#include <optional>

#include "control/OwnerProbe.h"

namespace lumora {

class VillageWorld;

/// Where the camera's eye may stand, for every view of the owner's own: it looks from or at a target that lies in
/// the clear (the owner's head, a point in the van), and goes from there toward where it is wanted only as far as
/// the way is clear of everything solid and of the drawn shapes of what stops nothing (`world/Sight`), with room
/// around it for the near plane. The van's body counts as one closed box however its doors stand and whether or not
/// its colliders are on.
class EyeClearance {
public:
    explicit EyeClearance(VillageWorld& world);

    /// How far the near plane's corners lie from the eye, at the window's shape.
    float NearReach() const;

    /// How far from `target` along `direction`, up to `length`, a sphere of `radius` goes before it meets something
    /// solid, less `gap`, but never less than `shortest`. What already overlaps the target, a car that drove into the
    /// van, is looked out of rather than into; the van's parts and the owner's body are passed through.
    float ClearLength(Vec3 target, Vec3 direction, float length, float radius, float gap = 0, float shortest = 0);

    /// The eye from `target` toward `wanted`: clear of what is solid by the near plane's reach, and stopped where it
    /// would come within that reach of the van's box.
    Vec3 Place(Vec3 target, Vec3 wanted);

    /// Whether the eye lies within `margin` beyond the near plane's reach of the van's box.
    bool InsideVan(Vec3 eye, float margin = 0) const;
    /// Whether the eye, looking along `view`, has every corner of the van's roof in the window: from too near over
    /// the roof or too close against it, it would see nothing of the van but a stretch of roof.
    bool SeesVanRoof(Vec3 eye, Quat view) const;

private:
    /// Where a point within the near plane's reach of the van's box comes out of it the shortest way, other than
    /// down; nothing for a point outside.
    std::optional<Vec3> WayOutOfVan(Vec3 point) const;
    /// The van's box, grown by `margin` metres, in its own space.
    Bounds VanBox(float margin) const;

    VillageWorld& world_;
    OwnerProbe probe_;
};

}  // namespace lumora
