#include "world/LowParts.h"

#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "support/village/PlayersVillage.h"
#include "world/Solidity.h"

namespace lumora {
namespace {

class LowPartsTest : public test::PlayersVillage {
protected:
    /// The top of the body that a probe from knee height straight down to the ground meets first; nothing when it
    /// meets only the ground.
    static std::optional<float> BodyUnder(Vec3 point) {
        const auto& physics = village_->scene.System<engine::Physics>();
        const float ground = Site().ground.GroundHeight(point);
        const Vec3 from = WithY(point, ground + reach::KneeHeight + 0.05f);
        std::array<engine::Hit, 16> hits;
        const std::size_t count = physics.Raycast({from, Axis::Down}, from.y - ground, hits);
        std::optional<float> top;
        for (const engine::Hit& hit : std::span(hits).first(count)) {
            if (!Site().ground.IsGround(*hit.collider)) top = std::max(top.value_or(-Infinity), hit.point.y);
        }
        return top;
    }

    /// Up to `FacesJudged` of the faces that a part turns up between paint and knee height over the ground, in the
    /// world.
    static std::vector<Vec3> LowFacesTurnedUp(const engine::MeshRenderer& part) {
        constexpr std::size_t FacesJudged = 24;
        const Mat4 toWorld = part.Owner().WorldMatrix();
        const engine::MeshData& mesh = part.GetMesh()->Data();
        std::vector<Vec3> tops;
        for (const engine::Triangles& triangles : mesh.subMeshes) {
            for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
                std::array<Vec3, 3> corner;
                for (int k = 0; k < 3; ++k) corner[k] = Vec3(toWorld * Vec4(mesh.positions[triangles[i + k]], 1));
                const Vec3 normal = glm::cross(corner[1] - corner[0], corner[2] - corner[0]);
                // A front face is wound clockwise as seen, so the cross product of one turned up points up.
                if (normal.y <= 0.5f * glm::length(normal) || glm::length(normal) <= 1e-4f) continue;
                const Vec3 top = (corner[0] + corner[1] + corner[2]) / 3.f;
                const float ground = Site().ground.GroundHeight(top);
                if (top.y > ground + Paint && top.y <= ground + reach::KneeHeight) tops.push_back(top);
            }
        }
        std::vector<Vec3> judged;
        const std::size_t stride = std::max<std::size_t>(1, tops.size() / FacesJudged);
        for (std::size_t i = 0; i < tops.size(); i += stride) judged.push_back(tops[i]);
        return judged;
    }

    /// Whether a wheel or a foot there stands lower than the face's top.
    static bool SunkInto(Vec3 top) { return StandingHeight(Site(), top) < top.y - Paint; }

    /// What is no thicker than this lies on what it is painted on (metres).
    static constexpr float Paint = 0.075f;
};

// Whatever is drawn hard and low, a bed's edging, a doorstep, a house's terrace, a plinth, a lot's paving, a sidewalk,
// the van's wheels and the owner's feet stand on at about its top rather than sink into it. The parts are chosen by
// what they draw, and judged where they draw it, at the faces they turn up: only a marking as thin as paint may lie
// lower than its top.
TEST_F(LowPartsTest, EveryLowHardPartIsStoodOnAtItsTop) {
    std::vector<std::string> sunk;
    int judged = 0;
    village_->world.Root().ForEachBelow<engine::MeshRenderer>([&](const engine::MeshRenderer& part) {
        const engine::Node& node = part.Owner();
        if (!StillPartOfTheVillage(Site(), part) || node.GetAbove<SoftPart>() || node.GetAbove<MergedParts>()) return;
        const Bounds drawn = part.LocalBounds().Transformed(node.WorldMatrix());
        // Low as a whole: what stands taller gets its body by the bands of what stops what moves.
        if (drawn.Empty() || drawn.max.y > Site().ground.GroundHeight(drawn.Center()) + reach::KneeHeight) return;
        // A marking, as thin as paint, lies on what it is painted on.
        if (drawn.Size().y <= Paint) return;
        for (const Vec3 top : LowFacesTurnedUp(part)) {
            ++judged;
            if (SunkInto(top)) sunk.push_back(Where(node.Path(), top));
        }
    });
    // The beds' edgings are drawn merged with the props of their sector: each side of each bed is probed where its
    // kerb runs, just inside the bed's outer edge.
    for (const VillageGardenBed& bed : village_->world.Dressing().GardenSurfaces().GardenBeds()) {
        if (!bed.edged) continue;
        const DressingFootprint& outline = bed.footprint;
        for (const Vec2 side : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)}) {
            const Vec2 inset = side * (outline.size / 2.f - 0.05f);
            const Vec3 kerb = outline.center + outline.rotation * Vec3(inset.x, 0, inset.y);
            ++judged;
            const float ground = Site().ground.GroundHeight(kerb);
            const std::optional<float> body = BodyUnder(kerb);
            if (!body || *body < ground + FlushWithGround) sunk.push_back(Where(bed.title, kerb));
        }
    }
    EXPECT_GT(judged, 500);
    EXPECT_THAT(sunk, testing::IsEmpty()) << sunk.size() << " of " << judged << " low parts are sunk into";
}

/// The model a part is drawn for, whose body holds it: the nearest node above it, or itself, that carries a collider;
/// itself where none does.
const engine::Node& ModelOf(const engine::MeshRenderer& part) {
    for (const engine::Node* node = &part.Owner(); node; node = node->Parent()) {
        if (node->Get<engine::Collider>()) return *node;
    }
    return part.Owner();
}

/// What a model draws above knee height and up to the owner's head, seen from above: the boxes of its triangles' slices
/// there, in the model's space.
std::vector<Bounds> DrawnStanding(const WorldSite& site, const engine::Node& model) {
    std::vector<Bounds> standing;
    const Mat4 toModel = glm::inverse(model.WorldMatrix());
    model.ForEachBelow<engine::MeshRenderer>([&](const engine::MeshRenderer& part) {
        if (!StillPartOfTheVillage(site, part) || part.Owner().GetAbove<SoftPart>()) return;
        const Mat4 toWorld = part.Owner().WorldMatrix();
        const engine::MeshData& mesh = part.GetMesh()->Data();
        for (const engine::Triangles& triangles : mesh.subMeshes) {
            for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
                std::array<Vec3, 3> corners;
                std::array<float, 3> heights;
                for (int k = 0; k < 3; ++k) {
                    const Vec3 world(toWorld * Vec4(mesh.positions[triangles[i + k]], 1));
                    corners[k] = Vec3(toModel * Vec4(world, 1));
                    heights[k] = world.y - site.ground.GroundHeight(world);
                }
                const Bounds slice = reach::SliceBetween(corners, heights, reach::KneeHeight, reach::OverTheOwner);
                if (!slice.Empty()) standing.push_back(slice);
            }
        }
    });
    return standing;
}

// A part tall as a whole may draw low faces beside what stands higher: a house's front steps, a porch's landing. The
// owner's feet and the van's wheels stand on them at about their top, neither sunk into them nor stopped at their edge
// by a wall that is not drawn there. What lies within a hand of something drawn higher may be held by its body, and a
// building that stands in one box of its lot from the ground up, as the lots and the city blocks are laid out, holds
// its steps in it.
TEST_F(LowPartsTest, TheLowFacesBesideEveryTallHardPartAreStoodOnAtTheirTop) {
    constexpr float Hand = 0.3f;  // metres, seen from above
    const auto& physics = village_->scene.System<engine::Physics>();
    std::vector<std::string> wrong;
    std::map<std::string, int> wrongByModel;
    int judged = 0;
    std::map<const engine::Node*, std::vector<Bounds>> standingOf;
    village_->world.Root().ForEachBelow<engine::MeshRenderer>([&](const engine::MeshRenderer& part) {
        const engine::Node& node = part.Owner();
        if (!StillPartOfTheVillage(Site(), part) || node.GetAbove<SoftPart>() || node.GetAbove<MergedParts>()) return;
        const Bounds drawn = part.LocalBounds().Transformed(node.WorldMatrix());
        if (drawn.Empty() || drawn.max.y <= Site().ground.GroundHeight(drawn.Center()) + reach::KneeHeight) return;
        const engine::Node& model = ModelOf(part);
        auto found = standingOf.find(&model);
        if (found == standingOf.end()) found = standingOf.emplace(&model, DrawnStanding(Site(), model)).first;
        const std::vector<Bounds>& standing = found->second;
        for (const Vec3 top : LowFacesTurnedUp(part)) {
            const Vec3 local = model.ToLocalPoint(top);
            if (std::ranges::any_of(standing, [&](const Bounds& slice) {
                    const Bounds near = slice.Grown(Hand);
                    return local.x >= near.min.x && local.x <= near.max.x && local.z >= near.min.z &&
                           local.z <= near.max.z;
                }))
                continue;
            // Within a building, what stands higher lies round it on three sides at least, the door's side left open.
            const auto walledOn = [&](int across, float side) {
                const int along = 2 - across;
                return std::ranges::any_of(standing, [&](const Bounds& slice) {
                    return local[along] >= slice.min[along] && local[along] <= slice.max[along] &&
                           (side > 0 ? slice.min[across] > local[across] : slice.max[across] < local[across]);
                });
            };
            const int sides = walledOn(0, -1) + walledOn(0, 1) + walledOn(2, -1) + walledOn(2, 1);
            if (sides >= 3) continue;
            const float ground = Site().ground.GroundHeight(top);
            std::array<engine::Collider*, 16> holders;
            const std::size_t count = physics.OverlapSphere(top + Axis::Up * 0.05f, 0.01f, holders);
            const auto oneBoxOfItsLot = [&](const engine::Collider* holder) {
                const Bounds box = holder->WorldBounds();
                return box.min.y < ground + reach::KneeHeight && box.max.y > ground + reach::Headroom;
            };
            if (std::ranges::any_of(std::span(holders).first(count), oneBoxOfItsLot)) continue;
            ++judged;
            if (!SunkInto(top) && !Stopped(Site(), top + Axis::Up * 0.05f)) continue;
            wrong.push_back(Where(node.Path(), top));
            std::string name(model.Name());
            std::erase_if(name, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
            ++wrongByModel[name];
        }
    });
    std::string models;
    for (const auto& [name, count] : wrongByModel) models += fmt::format("{} {}\n", count, name);
    EXPECT_GT(judged, 100);
    EXPECT_THAT(wrong, testing::IsEmpty())
        << wrong.size() << " of " << judged << " low faces are sunk into or walled in, by model:\n"
        << models;
}

// What is as thin as paint, a marker's disc, and what is soft, as the plants of a bed, gets no body of this rule: the
// rule stands the van on what rises from the ground, and lets through what gives way.
TEST_F(LowPartsTest, MarkingsAndSoftPartsAreNotStoodOn) {
    int markings = 0, soft = 0;
    village_->world.Root().ForEachBelow<engine::MeshRenderer>([&](const engine::MeshRenderer& part) {
        const engine::Node& node = part.Owner();
        if (!part.Running() || !part.GetMesh()) return;
        const std::string_view name = node.Name();
        if (name.starts_with("Penanda ") || name.starts_with("Inti penanda")) {
            ++markings;
            EXPECT_FALSE(StoodOn(Site(), part).has_value()) << node.Path();
        }
        if (node.GetAbove<SoftPart>()) {
            ++soft;
            EXPECT_FALSE(StoodOn(Site(), part).has_value()) << node.Path();
        }
    });
    EXPECT_GT(markings, 10);
    EXPECT_GT(soft, 0);
}

}  // namespace
}  // namespace lumora
