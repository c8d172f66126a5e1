#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace lumora {

class WorldKit;

/// Marks the box-truck model, whose hollow cargo box and lamps lie at known places of its own space.
struct RuloTruckBody final : engine::Component {
    static constexpr float CargoFloorLocalY = 0.92f;

    static constexpr Vec3 HeadlampLocal(bool right) { return {right ? 0.72f : -0.72f, 1, 2.5f}; }
};

/// A van under the world's root, facing +z, from the best art there is. Only the last resort, which is put together
/// from parts, is painted in `color`.
engine::Node& MakeVan(WorldKit& kit, Vec3 position, std::string_view color, std::string_view name);

}  // namespace lumora
