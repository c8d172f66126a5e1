/*
 * Samples the colliders of a region into a grid of blocked cells, floods walking distances over it
 * from a target, and picks spots from which that target can be walked to. The grid is filled once,
 * in the constructor, so a collider moved later still blocks its old cells, while WallsAcross asks
 * physics as it stands. WalkTo must run before Walk, which only looks up the stored distances;
 * WalkersSpots therefore needs a map that has already walked to its target.
 */
#include "support/village/WalkersMap.h"

#include <queue>

#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "region/FacilityLayout.h"
#include "world/PersonAnimation.h"

namespace lumora::test {

WalkersMap::WalkersMap(VillageWorld& world, Bounds region) : world_(world), region_(region) {
    // Cells are centred on grid points and both edges count, hence the one more: a side of 10 m
    // gives 21 cells, centred from 0 to 10 m.
    size_ = glm::ivec2(XZ(region.Size()) / Cell) + 1;
    blocked_.resize(static_cast<std::size_t>(size_.x * size_.y));
    const auto& physics = world.Root().GetScene().System<engine::Physics>();
    std::array<engine::Collider*, 32> found;
    for (int i = 0; i < size_.x; ++i) {
        for (int j = 0; j < size_.y; ++j) {
            const Vec3 center = Center({i, j}) + Axis::Up * Chest;
            const std::size_t count = physics.OverlapBox(center, {0.2f, 0.6f, 0.2f}, NoRotation, found);
            blocked_[Index({i, j})] =
                std::ranges::any_of(std::span(found).first(count), [&](auto* c) { return Stops(*c); });
        }
    }
}

bool WalkersMap::Stops(const engine::Collider& collider) const {
    const WorldActors& actors = world_.Site().actors;
    // What moves about must not leave a lasting mark in the grid, so people, the player and the
    // van are passed over, as are triggers.
    return !collider.IsTrigger() && !collider.IsUnder(actors.van) && !collider.IsUnder(actors.player) &&
           !collider.Owner().GetAbove<PersonAnimation>();
}

std::vector<std::string> WalkersMap::WallsAcross(Vec3 from, Vec3 to, const Ground* ground) const {
    const auto& physics = world_.Root().GetScene().System<engine::Physics>();
    const auto chest = [&](Vec3 point) { return ground ? ground->OnGround(point, Chest) : WithY(point, Chest); };
    const Vec3 a = chest(from), b = chest(to);
    std::array<engine::Hit, 64> hits;
    // A leg of no length has no direction to normalize, so it casts no ray and crosses nothing.
    const std::size_t count =
        FlatDistance(a, b) < 0.01f ? 0 : physics.Raycast({a, Normalized(b - a)}, Distance(a, b), hits);
    std::vector<std::string> walls;
    for (const engine::Hit& hit : std::span(hits).first(count)) {
        const Vec2 plan = XZ(hit.collider->WorldBounds().Size());
        // Told apart by plan size alone: 0.2 by 4 m is a wall, 5 by 6 m a building, and a cabinet
        // of 0.6 by 2 m is neither.
        const bool wall = std::min(plan.x, plan.y) <= 0.3f && std::max(plan.x, plan.y) >= 1;
        const bool building = std::min(plan.x, plan.y) >= 3;
        if (Stops(*hit.collider) && (wall || building)) walls.push_back(hit.collider->Owner().Name());
    }
    return walls;
}

void WalkersMap::WalkTo(Vec3 target) {
    walk_.assign(blocked_.size(), Infinity);
    using Item = std::pair<float, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    // A target on a table is reached from beside it, on its side of any wall.
    const glm::ivec2 start = CellOf(target);
    // For a blocked target, 1.5 / 0.5 = 3 cells each way, a block of 7 by 7 to start from.
    const int reach = Free(start) ? 0 : static_cast<int>(Beside / Cell);
    for (int dx = -reach; dx <= reach; ++dx) {
        for (int dz = -reach; dz <= reach; ++dz) {
            const glm::ivec2 cell = start + glm::ivec2(dx, dz);
            if (!Inside(cell) || (reach > 0 && (!Free(cell) || !WallsAcross(Center(cell), target).empty()))) continue;
            // Each start cell already carries its straight distance to the target, so the walk's
            // length includes that last reach.
            walk_[Index(cell)] = FlatDistance(target, Center(cell));
            open.push({walk_[Index(cell)], Index(cell)});
        }
    }
    while (!open.empty()) {
        const auto [length, index] = open.top();
        open.pop();
        // The queue cannot lower an entry, so a cell is pushed again when a shorter way turns up;
        // the longer entry is dropped here.
        if (length > walk_[index]) continue;
        const glm::ivec2 cell{index / size_.y, index % size_.y};
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dz = -1; dz <= 1; ++dz) {
                const glm::ivec2 next = cell + glm::ivec2(dx, dz);
                // A diagonal step needs both cells beside it free as well, or the walk would cut
                // through the corner of a wall.
                if (!Free(next) || !Free({next.x, cell.y}) || !Free({cell.x, next.y})) continue;
                const float total = length + Cell * std::sqrt(float(dx * dx + dz * dz));
                if (total < walk_[Index(next)]) open.push({walk_[Index(next)] = total, Index(next)});
            }
        }
    }
}

std::vector<Vec3> WalkersSpots(const WorldSite& site, const WalkersMap& map, Vec3 center, float reach, Vec3 target) {
    const SettlementPlot* coop = site.plots.FindFacility("KOPDES MERAH PUTIH");
    // Gives the spot the height of the floor it is on; NaN marks the inside of a building that is
    // left out, which `add` then drops.
    const auto ownFloor = [&](Vec3 spot) {
        if (DressingDistance(KitchenFootprint(), spot) <= 0) return WithY(spot, FacilityLayout::RuloFloorY);
        for (const SettlementPlot& lot : site.plots.All()) {
            if (DressingDistance(lot.Outline(), spot) > 0) continue;
            if (&lot != coop && lot.center != FacilityLayout::RuloCenter) return Vec3(NAN);
            return spot;
        }
        return spot;
    };
    std::vector<Vec3> spots;
    // Where the owner stands clear, with room a cell wide all round: not in a slit behind a cabinet.
    const auto clear = [&](Vec3 spot) {
        // Walk is infinite for blocked, outside and unreachable cells alike, so one test of the
        // spot and its four neighbours covers all three.
        return std::ranges::all_of(std::array{Vec3(0), Axis::Right, Axis::Left, Axis::Forward, Axis::Back},
                                   [&](Vec3 step) { return std::isfinite(map.Walk(spot + step * WalkersMap::Cell)); });
    };
    const auto add = [&](Vec3 spot) {
        spot = ownFloor(WithY(spot, 0));
        if (!std::isnan(spot.y) && clear(spot)) spots.push_back(spot);
    };
    for (float x = -reach; x <= reach; x += 2.5f) {
        for (float z = -reach; z <= reach; z += 2.5f) add(center + Vec3(x, 0, z));
    }
    // Up to 16 rings of 24 spots. Near the target several may fall into the same cell, and they
    // are all kept.
    for (float radius = 0.5f; radius <= 8; radius += 0.5f) {
        for (int degrees = 0; degrees < 360; degrees += 15) {
            add(target + Vec3(std::sin(Radians(degrees)), 0, std::cos(Radians(degrees))) * radius);
        }
    }
    return spots;
}

}  // namespace lumora::test
