#include "world/Ground.h"

#include "engine/physics/Collider.h"
#include "world/StreetNetwork.h"

namespace lumora {

float Ground::GroundHeight(float x, float z) const {
    const std::optional<float> meshHeight = land_.HeightAt(x, z);
    const float land = meshHeight ? *meshHeight : WorldMapLayout::Height(x, z);
    return land < StyledRoad::Height && asphaltUnion_.Covers({x, 0, z}) ? StyledRoad::Height : land;
}

bool Ground::IsLand(const engine::Collider& collider) const {
    return landNode_.Get() == &collider.Owner();
}

bool Ground::IsRoad(const engine::Collider& collider) const {
    return std::ranges::any_of(roadColliders_, [&](const auto& road) { return road.Get() == &collider; });
}

void Ground::SetLand(LandGrid heights, engine::NodeRef node) {
    land_ = std::move(heights);
    landNode_ = node;
}

void Ground::AddRoadCollider(engine::Collider& collider) {
    roadColliders_.emplace_back(collider);
}

}  // namespace lumora
