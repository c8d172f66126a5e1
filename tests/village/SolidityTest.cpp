#include "world/Solidity.h"

#include <gmock/gmock.h>

#include "engine/canvas/WorldText.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "support/village/PlayersVillage.h"
#include "world/PositionResolver.h"

namespace lumora {
namespace {

class SolidityTest : public test::PlayersVillage {
protected:
    /// Whether something at the point would stop the owner and the van alike: the queries of both see it, neither
    /// walks over it, and the van does not roll over it.
    static bool StopsBoth(Vec3 point) { return StopsBoth(point, Vec3(0.02f), NoRotation); }

    /// The same anywhere in a box.
    static bool StopsBoth(Vec3 center, Vec3 half, Quat rotation) {
        const auto& physics = village_->scene.System<engine::Physics>();
        const float ground = Site().ground.GroundHeight(center);
        std::array<engine::Collider*, 32> found;
        const std::size_t count = physics.OverlapBox(center, half, rotation, found);
        return std::ranges::any_of(std::span(found).first(count), [&](const engine::Collider* collider) {
            return village_->world.Positions().BlocksDriving(*collider, ground) &&
                   collider->WorldBounds().max.y > ground + reach::KneeHeight;
        });
    }
};

// Whoever built it, whatever its kind, a part drawn where the owner or the van would run into it stops them there.
TEST_F(SolidityTest, EveryPartDrawnInTheWayStopsTheOwnerAndTheVan) {
    std::vector<std::string> soft;
    int judged = 0;
    village_->world.Root().ForEachBelow<engine::MeshRenderer>([&](const engine::MeshRenderer& part) {
        const std::optional<InTheWay> way = StandsInTheWay(Site(), part);
        if (!way) return;
        ++judged;
        if (!StopsBoth(way->point)) soft.push_back(Where(part.Owner(), way->point));
        // Band by band: a part held only low would let the owner's head or the van's roof into what it draws higher.
        for (const Bounds& band : way->bodies) {
            const Bounds drawn = band.Transformed(part.Owner().WorldMatrix());
            if (drawn.max.y <= Site().ground.GroundHeight(drawn.Center()) + reach::KneeHeight) continue;  // stood on
            if (StopsBoth(drawn.Center(), glm::max(drawn.Extents() * 0.8f, Vec3(0.02f)), NoRotation)) continue;
            soft.push_back(Where(part.Owner(), drawn.Center()) + " higher up");
            break;
        }
    });
    // The props are drawn merged; each keeps its place and its body, somewhere within its footprint at the height of
    // what moves: a shelter is open at its middle, under its roof.
    for (const DressingPlacement& prop : village_->world.Dressing().Props().DressingPlacements()) {
        if (SoftDressing(prop.id)) continue;
        const float ground = Site().ground.GroundHeight(prop.bounds.Center());
        const float top = std::min(prop.bounds.max.y, ground + reach::Headroom);
        if (prop.bounds.max.y <= ground + reach::KneeHeight) continue;
        const Vec3 middle = WithY(prop.footprint.center, (ground + reach::KneeHeight + top) / 2);
        const Vec3 within = FromXZ(prop.footprint.size * 0.4f, (top - ground - reach::KneeHeight) / 2);
        ++judged;
        if (!StopsBoth(middle, within, prop.footprint.rotation))
            soft.push_back(fmt::format("{} at ({:.2f}, {:.2f})", prop.id, middle.x, middle.z));
        // And over the owner's head, where what a prop draws stops the van's roof: a banana clump's leaves, a sign.
        if (top > ground + reach::OverTheOwner + 0.1f) {
            const Vec3 over = WithY(prop.footprint.center, (ground + reach::OverTheOwner + top) / 2);
            const Vec3 across = FromXZ(prop.footprint.size * 0.4f, (top - ground - reach::OverTheOwner) / 2 * 0.8f);
            if (!StopsBoth(over, across, prop.footprint.rotation))
                soft.push_back(fmt::format("{} at ({:.2f}, {:.2f}) over the owner's head", prop.id, over.x, over.z));
        }
    }
    EXPECT_GT(judged, 5000);
    EXPECT_THAT(soft, testing::IsEmpty()) << soft.size() << " of " << judged << " parts let the owner and the van in";
}

/// How far, in metres, the outline of a collider stands off what its node draws within the heights the collider spans,
/// from `floor` over the ground up to the headroom, seen from above.
struct Beyond {
    float outline = 0;  ///< The farthest point of its box's edge from anything drawn there.
    float side = 0;     ///< How near the side that comes least near anything drawn there comes to it.
};

/// Nothing for colliders that nothing moving meets.
std::optional<Beyond> BeyondWhatIsDrawn(const WorldSite& site, const engine::BoxCollider& collider, float floor) {
    const engine::Node& node = collider.Owner();
    const Bounds box = Bounds::Around(collider.Center(), collider.Size());
    const Bounds world = collider.WorldBounds();
    // A model stands on its origin, which on a slope may lie lower or higher than the ground under the collider.
    const auto [ground, higher] =
        std::minmax({site.ground.GroundHeight(world.Center()), site.ground.GroundHeight(node.Position())});
    if (world.max.y <= ground + PositionResolver::HighestKerb || world.min.y >= ground + reach::Headroom)
        return std::nullopt;
    const float low = std::max(world.min.y, ground + floor), high = std::min(world.max.y, higher + reach::Headroom);

    // A collider on a node that draws nothing stands for the model beside it, as a city block's wall does.
    const bool drawsNothing = node.AllBelow<engine::MeshRenderer>().empty();
    const engine::Node& drawn = drawsNothing && node.Parent() ? *node.Parent() : node;
    std::vector<Bounds> slices;  // in the node's space
    const Mat4 toNode = glm::inverse(node.WorldMatrix());
    drawn.ForEachBelow<engine::MeshRenderer>([&](const engine::MeshRenderer& part) {
        if (!part.GetMesh() || dynamic_cast<const engine::WorldText*>(&part)) return;
        const Mat4 toWorld = part.Owner().WorldMatrix();
        const Mat4 partToNode = toNode * toWorld;
        const engine::MeshData& mesh = part.GetMesh()->Data();
        for (const engine::Triangles& triangles : mesh.subMeshes) {
            for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
                std::array<Vec3, 3> local;
                std::array<float, 3> height;
                for (int k = 0; k < 3; ++k) {
                    const Vec3 position = mesh.positions[triangles[i + k]];
                    local[k] = Vec3(partToNode * Vec4(position, 1));
                    height[k] = (toWorld * Vec4(position, 1)).y;
                }
                const Bounds slice = reach::SliceBetween(local, height, low, high);
                if (!slice.Empty()) slices.push_back(slice);
            }
        }
    });
    // Along the edge of the box, cell by cell, the distance to the nearest drawn slice.
    const auto distance = [&](Vec2 point) {
        float nearest = Infinity;
        for (const Bounds& slice : slices) {
            const Vec2 closest = glm::clamp(point, Vec2(slice.min.x, slice.min.z), Vec2(slice.max.x, slice.max.z));
            nearest = std::min(nearest, glm::length(point - closest));
            if (nearest == 0) break;
        }
        return nearest;
    };
    constexpr float Cell = 0.05f;
    const Vec2 origin(box.min.x, box.min.z);
    const int columns = static_cast<int>(std::ceil(box.Size().x / Cell)) + 1;
    const int rows = static_cast<int>(std::ceil(box.Size().z / Cell)) + 1;
    const float scale = std::max(node.WorldScale().x, node.WorldScale().z);
    Beyond beyond;
    std::array<float, 4> sides;  // how near each side comes: low x, high x, low z, high z
    sides.fill(Infinity);
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            if (column != 0 && column != columns - 1 && row != 0 && row != rows - 1) continue;
            const Vec2 point = glm::min(origin + Vec2(column, row) * Cell, Vec2(box.max.x, box.max.z));
            const float away = distance(point) * scale;
            beyond.outline = std::max(beyond.outline, away);
            if (column == 0) sides[0] = std::min(sides[0], away);
            if (column == columns - 1) sides[1] = std::min(sides[1], away);
            if (row == 0) sides[2] = std::min(sides[2], away);
            if (row == rows - 1) sides[3] = std::min(sides[3], away);
        }
    }
    beyond.side = std::ranges::max(sides);
    return beyond;
}

// What stops the owner or the van is seen where it stops them: no collider's edge stands out from what its node draws,
// and each of its sides comes up to something drawn at the height of what moves, over the kerb: a box that stands on
// the eaves overhead or on a slab, a plinth or a lamp's foot underneath stops the van short of what it sees.
TEST_F(SolidityTest, EveryColliderInTheWayIsDrawn) {
    constexpr float Touching = 0.08f;  // metres: the points along a side are 5 cm apart, a plinth stands out a little
    std::vector<std::string> unseen, off;
    int judged = 0;
    const WorldActors& actors = Site().actors;
    village_->world.Root().ForEachBelow<engine::BoxCollider>([&](const engine::BoxCollider& collider) {
        if (!collider.Running() || collider.IsTrigger() || Site().ground.IsGround(collider)) return;
        if (collider.IsUnder(actors.player) || collider.IsUnder(actors.van) || collider.IsUnder(actors.courier)) return;
        const std::optional<Beyond> drawn = BeyondWhatIsDrawn(Site(), collider, 0.02f);
        if (!drawn) return;
        ++judged;
        const Bounds b = collider.WorldBounds();
        const std::string where =
            fmt::format("{} at ({:.2f}, {:.2f})", collider.Owner().Path(), b.Center().x, b.Center().z);
        if (drawn->outline > reach::OutlineLeeway(b))
            unseen.push_back(fmt::format("{} by {:.2f} m", where, drawn->outline));
        // A city block and a house that fills a town's lot stand in one box of their footprint from the ground up, as
        // they are laid out.
        if (collider.Owner().Name() == "Dinding gedung kota" || collider.Owner().Name().starts_with("Kavling tambahan"))
            return;
        const std::optional<Beyond> stopping = BeyondWhatIsDrawn(Site(), collider, PositionResolver::HighestKerb);
        if (stopping && stopping->side > Touching) off.push_back(fmt::format("{} by {:.2f} m", where, stopping->side));
    });
    EXPECT_GT(judged, 5000);
    EXPECT_THAT(unseen, testing::IsEmpty())
        << unseen.size() << " of " << judged << " colliders stand beyond what is drawn";
    EXPECT_THAT(off, testing::IsEmpty()) << off.size() << " of " << judged
                                         << " colliders have a side off what is drawn at the height of what moves";
}

// The owner wades into the river, the lake and the sea: nothing stops him where he crosses their surfaces.
TEST_F(SolidityTest, NothingStopsTheOwnerInTheWater) {
    for (const std::string_view name : {"Sungai berkelok", "Danau tepian alami", "Pesisir timur"}) {
        SCOPED_TRACE(name);
        engine::Node* water = village_->world.Root().FindDescendant(name);
        ASSERT_NE(water, nullptr);
        const engine::MeshRenderer* drawn = water->Get<engine::MeshRenderer>();
        ASSERT_NE(drawn, nullptr);
        const engine::MeshData& mesh = drawn->GetMesh()->Data();
        const engine::Triangles& triangles = mesh.subMeshes.front();
        int probed = 0;
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3 * 7) {
            const Vec3 middle =
                (mesh.positions[triangles[i]] + mesh.positions[triangles[i + 1]] + mesh.positions[triangles[i + 2]]) /
                3.f;
            // On the surface, over the bed and not on a bank.
            const Vec3 surface = water->ToWorldPoint(middle);
            if (Site().ground.GroundHeight(surface) > surface.y - 0.1f) continue;
            ++probed;
            EXPECT_FALSE(Stopped(Site(), surface)) << Where(*water, surface);
        }
        EXPECT_GT(probed, 0);
    }
}

// Under a tree's low crown and a house's eaves, where they hang over his head, the owner walks on; the van, whose box
// reaches higher, meets what hangs lower than its top.
TEST_F(SolidityTest, TheOwnerWalksUnderALowCrownAndTheEaves) {
    const auto& physics = village_->scene.System<engine::Physics>();
    for (const std::string_view kind : {"Pohon lokal", "RUMAH WARGA"}) {
        SCOPED_TRACE(kind);
        int spots = 0;
        village_->world.Root().ForEachBelow<engine::BoxCollider>([&](const engine::BoxCollider& upper) {
            const engine::Node& node = upper.Owner();
            const Bounds over = upper.WorldBounds();
            const float ground = Site().ground.GroundHeight(over.Center());
            if (spots == 4 || node.Name() != kind || over.min.y < ground + reach::OverTheOwner - 0.1f) return;
            // Beside everything below it, on the side where the upper box reaches out the farthest.
            Bounds below;
            for (const auto* box : node.AllBelow<engine::BoxCollider>()) {
                if (box->WorldBounds().min.y < ground + reach::KneeHeight) below.Include(box->WorldBounds());
            }
            if (below.Empty()) return;
            // Under it, as near to what stands below as the owner goes; a piece of a crown may hang apart from it.
            constexpr float Beside = 0.35f + 0.05f;  // the owner's radius, and a little room
            constexpr float Inside = 0.05f;
            const Vec3 middle = over.Center();
            const float left = std::min(below.min.x - Beside, over.max.x - Inside);
            const float right = std::max(below.max.x + Beside, over.min.x + Inside);
            const float back = std::min(below.min.z - Beside, over.max.z - Inside);
            const float front = std::max(below.max.z + Beside, over.min.z + Inside);
            const std::array<std::pair<float, Vec3>, 4> sides{{
                {left - over.min.x, Vec3(left, 0, middle.z)},
                {over.max.x - right, Vec3(right, 0, middle.z)},
                {back - over.min.z, Vec3(middle.x, 0, back)},
                {over.max.z - front, Vec3(middle.x, 0, front)},
            }};
            const auto [room, spot] = *std::ranges::max_element(sides, {}, &std::pair<float, Vec3>::first);
            if (room < 0.1f) return;
            const Vec3 feet = Site().ground.OnGround(spot);
            std::array<engine::Collider*, 32> found;
            const auto meets = [&](std::size_t count) {
                return std::ranges::any_of(std::span(found).first(count), [&](const engine::Collider* collider) {
                    return &collider->Owner() == &node;
                });
            };
            // The owner's capsule, 2.1 m tall, and the van's box from over his head up to its top at 2.6 m.
            const std::size_t owner =
                physics.OverlapCapsule(feet + Axis::Up * 0.35f, feet + Axis::Up * 1.75f, 0.35f, found);
            EXPECT_FALSE(meets(owner)) << Where(node, feet);
            constexpr float VanTop = 2.6f;
            const std::size_t van = physics.OverlapCapsule(feet + Axis::Up * (reach::OverTheOwner + 0.05f),
                                                           feet + Axis::Up * (VanTop - 0.05f), 0.05f, found);
            EXPECT_EQ(meets(van), over.min.y < feet.y + VanTop) << Where(node, feet);
            ++spots;
        });
        EXPECT_EQ(spots, 4);
    }
}

// Through the doors into the kitchen and the cooperative walks the owner, under the van's barriers; the van stays out.
TEST_F(SolidityTest, TheOuterDoorwaysLetTheOwnerInButNotTheVan) {
    std::vector<std::pair<Vec3, float>> doorways;  // the middle of the sill, and the heading through
    ASSERT_FALSE(Site().sealed.empty());
    for (const auto& corners : Site().sealed.front().openings) {
        const Vec3 sill = (corners[0] + corners[1]) / 2.f;
        doorways.emplace_back(sill + Axis::Up * 0.07f, YawOf(Cross(Axis::Up, corners[1] - corners[0])));
    }
    for (const char* frame : {"Pintu masuk koperasi • kusen atas", "Pintu bongkar koperasi • kusen atas"}) {
        const engine::Node* top = village_->world.Root().FindDescendant(frame);
        ASSERT_NE(top, nullptr) << frame;
        doorways.emplace_back(top->Position() + Axis::Down * 2.78f, YawOf(top->Forward()));
    }
    ASSERT_EQ(doorways.size(), 5u);
    for (const auto& [sill, heading] : doorways) {
        SCOPED_TRACE(testing::Message() << sill.x << ", " << sill.z);
        EXPECT_TRUE(village_->world.Positions().PlayerPositionClear(sill, false));
        EXPECT_FALSE(village_->world.Positions().VehicleHeadingClear(sill, heading));
        EXPECT_FALSE(village_->world.Positions().VehicleHeadingClear(sill, heading + 180));
    }
}

}  // namespace
}  // namespace lumora
