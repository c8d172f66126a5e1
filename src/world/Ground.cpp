/*
 * Finds the height of the ground from stored data: the land first, then asphalt and slabs where
 * they lie higher. Slabs are listed by the squares they may reach into, so a height query reads
 * one square's list. Colliders are told apart by identity, land by the node that owns them and
 * roads by a list that decks join too.
 */
#include "world/Ground.h"

#include "engine/physics/Collider.h"
#include "world/StreetNetwork.h"

namespace lumora {
namespace {

constexpr float SlabCell = 64;  // metres

std::int64_t SlabCellOf(int x, int z) {
    return (std::int64_t{x} << 32) ^ static_cast<std::uint32_t>(z);
}

// Rounds down so that squares stay equally large across zero: -10 lies in square -1.
int SlabLine(float coordinate) {
    return static_cast<int>(std::floor(coordinate / SlabCell));
}

}  // namespace

float Ground::GroundHeight(float x, float z) const {
    float height = LandHeight(x, z);
    if (height < StyledRoad::Height && asphaltUnion_.Covers({x, 0, z})) height = StyledRoad::Height;
    const auto cell = slabCells_.find(SlabCellOf(SlabLine(x), SlabLine(z)));
    if (cell == slabCells_.end()) return height;
    for (const std::uint32_t index : cell->second) {
        const Slab& slab = slabs_[index];
        // Lower slabs are skipped before the costlier turn into their frame; the highest one wins
        // in whatever order they come.
        if (slab.top <= height) continue;
        const Vec2 local = slab.footprint.ToLocal({x, 0, z});
        if (std::abs(local.x) <= slab.footprint.size.x / 2 && std::abs(local.y) <= slab.footprint.size.y / 2)
            height = slab.top;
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
    AddSlab(footprint, top);
    AddRoadCollider(collider);
}

void Ground::AddSlab(const DressingFootprint& footprint, float top) {
    Bounds reach;
    for (const float side : {-1, 1}) {
        for (const float end : {-1, 1}) reach.Include(WithY(footprint.Point(side, end), 0));
    }
    const auto index = static_cast<std::uint32_t>(slabs_.size());
    slabs_.push_back({footprint, top});
    // A slab from x = 60 to 70 goes into squares 0 and 1. A turned one may be listed where it does
    // not reach; the height query's own test sorts that out.
    for (int x = SlabLine(reach.min.x); x <= SlabLine(reach.max.x); ++x) {
        for (int z = SlabLine(reach.min.z); z <= SlabLine(reach.max.z); ++z)
            slabCells_[SlabCellOf(x, z)].push_back(index);
    }
}

}  // namespace lumora
