#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/Handle.h"
#include "world/Footprint.h"
#include "world/LandGrid.h"
#include "world/RoadSurfaceUnion.h"

namespace lumora {

namespace engine {
class Collider;
}

/// What everything stands on: the land, the asphalt laid over it, the bridges' decks and the rice fields with their
/// dikes. Heights come from the data that their meshes are made of, so asking casts no ray.
class Ground {
public:
    /// The top of the land, the asphalt, a deck or a field, whichever is highest.
    float GroundHeight(float x, float z) const;
    float GroundHeight(Vec3 point) const { return GroundHeight(point.x, point.z); }
    /// The land's own height, under any asphalt, deck or field. The layout's own height where there is no land mesh.
    float LandHeight(float x, float z) const;
    /// The point moved up or down to `lift` above the ground.
    Vec3 OnGround(Vec3 point, float lift = 0) const { return WithY(point, GroundHeight(point) + lift); }

    bool IsLand(const engine::Collider& collider) const;
    bool IsRoad(const engine::Collider& collider) const;
    bool IsGround(const engine::Collider& collider) const { return IsLand(collider) || IsRoad(collider); }

    /// Every collider on `node` counts as land.
    void SetLand(LandGrid heights, engine::NodeRef node);
    void AddRoadCollider(engine::Collider& collider);
    /// A bridge's deck, its top `top` high, over the ground that its footprint covers; its collider is ground.
    void AddDeck(const DressingFootprint& footprint, float top, engine::Collider& collider);
    /// Ground laid flat over the land, its top `top` high over its footprint: a deck, a rice field or a dike. Where the
    /// land falls away under a field, the field stands over it as it is drawn; its body is not ground, so that its edge
    /// there is as high a step as it is drawn.
    void AddSlab(const DressingFootprint& footprint, float top);
    /// Where streets lay their asphalt.
    RoadSurfaceUnion& Asphalt() { return asphaltUnion_; }

private:
    LandGrid land_;
    RoadSurfaceUnion asphaltUnion_;
    engine::NodeRef landNode_;
    std::vector<engine::Handle<engine::Collider>> roadColliders_;
    struct Slab {
        DressingFootprint footprint;
        float top;
    };
    std::vector<Slab> slabs_;
    /// The slabs that reach into each square of `SlabCell` metres: most of the ground is asked about far from any.
    std::unordered_map<std::int64_t, std::vector<std::uint32_t>> slabCells_;
};

}  // namespace lumora
