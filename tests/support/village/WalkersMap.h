#pragma once

#include <string>
#include <vector>

#include "village/VillageWorld.h"
#include "world/Ground.h"

namespace lumora::test {

/// The village as a walker finds it, in cells of half a metre over a region: what stands solid between the knee and
/// the head blocks a cell. The van is left out, which parks where it pleases.
class WalkersMap {
public:
    static constexpr float Cell = 0.5f;
    static constexpr float Chest = 1.2f;   ///< Above the yard, and a little less above the kitchen's floor.
    static constexpr float Beside = 1.5f;  ///< How far from a target that stands on something solid it is reached.

    WalkersMap(VillageWorld& world, Bounds region);

    /// Solid, and neither the van nor someone who walks.
    bool Stops(const engine::Collider& collider) const;
    /// The walls, and the buildings, that a leg at chest height runs into; not what stands in a room. Chest height
    /// over the yard's level, or over the ground where it is given.
    std::vector<std::string> WallsAcross(Vec3 from, Vec3 to, const Ground* ground = nullptr) const;

    /// The walk's length from every free cell to `target`, over free cells; infinite where it cannot be walked. A
    /// target in a blocked cell is reached from the free cells within `Beside`.
    void WalkTo(Vec3 target);
    /// As `WalkTo` found it for the spot's cell; infinite for a blocked one.
    float Walk(Vec3 spot) const { return Inside(CellOf(spot)) ? walk_[Index(CellOf(spot))] : Infinity; }

private:
    Vec3 Center(glm::ivec2 cell) const { return region_.min + FromXZ(Vec2(cell) * Cell); }
    glm::ivec2 CellOf(Vec3 point) const { return glm::ivec2(glm::round(XZ(point - region_.min) / Cell)); }
    bool Inside(glm::ivec2 cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < size_.x && cell.y < size_.y; }
    bool Free(glm::ivec2 cell) const { return Inside(cell) && !blocked_[Index(cell)]; }
    int Index(glm::ivec2 cell) const { return cell.x * size_.y + cell.y; }

    VillageWorld& world_;
    Bounds region_;
    glm::ivec2 size_;
    std::vector<bool> blocked_;
    std::vector<float> walk_;
};

/// The spots of a grid `reach` round `center` from which a walker reaches `map`'s target, and rings round the target
/// itself, inside the kitchen and the cooperative and out of doors; not within the other buildings, whose way out is
/// their own. Each stands on its own floor.
std::vector<Vec3> WalkersSpots(const WorldSite& site, const WalkersMap& map, Vec3 center, float reach, Vec3 target);

}  // namespace lumora::test
