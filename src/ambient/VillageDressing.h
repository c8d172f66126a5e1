#pragma once

#include "ambient/Gardens.h"

namespace lumora {

/// The props and gardens around the village's buildings and along its roads; the same on every run.
class VillageDressing {
public:
    explicit VillageDressing(WorldSite& site) : site_(site), props_(site), gardens_(site, props_) {}
    VillageDressing(const VillageDressing&) = delete;
    VillageDressing& operator=(const VillageDressing&) = delete;

    /// Comes after every building stands. Without props in the art catalogue it does nothing.
    Sequence BuildVillageDressingIncrementally();
    /// Merges the meshes of what was placed, once all of it has its body.
    Sequence CombineVillageDressingIncrementally() { return props_.CombineVillageDressingIncrementally(); }

    const DressingProps& Props() const { return props_; }
    const Gardens& GardenSurfaces() const { return gardens_; }

private:
    WorldSite& site_;
    DressingProps props_;
    Gardens gardens_;
};

}  // namespace lumora
