#pragma once

#include <string_view>
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace lumora {

class WorldKit;

/// A marked rectangle on the floor where a carried parcel can be put down.
class SupplyFloorZone {
public:
    /// `position` is in the parent's frame; `size` runs along its x and z.
    SupplyFloorZone(WorldKit& kit, std::string_view name, engine::Node& parent, Vec3 position, Vec2 size);

    engine::Node& Root() const { return *root_; }
    void SetHighlighted(bool lit);

private:
    WorldKit& kit_;
    engine::NodeRef root_;
    std::vector<engine::Handle<engine::MeshRenderer>> lines_;
    bool lit_ = false;
};

}  // namespace lumora
