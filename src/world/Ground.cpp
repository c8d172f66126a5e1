#include "world/Ground.h"

#include "engine/physics/Collider.h"
#include "world/StreetNetwork.h"

namespace lumora {

float Ground::GroundHeight(float x, float z) const {
    float height = LandHeight(x, z);
    if (height < StyledRoad::Height && asphaltUnion_.Covers({x, 0, z})) height = StyledRoad::Height;
    if (!decksReach_.Contains({x, 0, z})) return height;
    for (const Deck& deck : decks_) {
        if (LengthSquared(Vec2(x, z) - XZ(deck.footprint.center)) > LengthSquared(deck.footprint.size) / 4) continue;
        const Vec2 local = deck.footprint.ToLocal({x, 0, z});
        if (deck.top > height && std::abs(local.x) <= deck.footprint.size.x / 2 &&
            std::abs(local.y) <= deck.footprint.size.y / 2)
            height = deck.top;
    }
    return height;
}

float Ground::LandHeight(float x, float z) const {
    const std::optional<float> meshHeight = land_.HeightAt(x, z);
    return meshHeight ? *meshHeight : WorldMapLayout::Height(x, z);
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

void Ground::AddDeck(const DressingFootprint& footprint, float top, engine::Collider& collider) {
    decks_.push_back({footprint, top});
    for (const float side : {-1, 1}) {
        for (const float end : {-1, 1}) decksReach_.Include(WithY(footprint.Point(side, end), 0));
    }
    AddRoadCollider(collider);
}

}  // namespace lumora
