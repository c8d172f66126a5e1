#include "world/LowParts.h"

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
};

// Whatever is drawn hard and low, a bed's edging, a doorstep, a house's terrace, a plinth, a lot's paving, a sidewalk,
// the van's wheels and the owner's feet stand on at about its top rather than sink into it. The parts are chosen by
// what they draw, and judged where they draw it, at the faces they turn up: only a marking as thin as paint may lie
// lower than its top.
TEST_F(LowPartsTest, EveryLowHardPartIsStoodOnAtItsTop) {
    constexpr float Paint = 0.075f;
    constexpr std::size_t FacesJudged = 24;
    std::vector<std::string> sunk;
    int judged = 0;
    village_->world.Root().ForEachBelow<engine::MeshRenderer>([&](const engine::MeshRenderer& part) {
        const engine::Node& node = part.Owner();
        if (!StillPartOfTheVillage(Site(), part) || node.GetAbove<SoftPart>() || node.GetAbove<MergedParts>()) return;
        const Mat4 toWorld = node.WorldMatrix();
        const Bounds drawn = part.LocalBounds().Transformed(toWorld);
        // Low as a whole: what stands taller gets its body by the bands of what stops what moves.
        if (drawn.Empty() || drawn.max.y > Site().ground.GroundHeight(drawn.Center()) + reach::KneeHeight) return;
        // A marking, as thin as paint, lies on what it is painted on.
        if (drawn.Size().y <= Paint) return;
        const engine::MeshData& mesh = part.GetMesh()->Data();
        std::vector<Vec3> tops;
        for (const engine::Triangles& triangles : mesh.subMeshes) {
            for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
                std::array<Vec3, 3> corner;
                for (int k = 0; k < 3; ++k) corner[k] = Vec3(toWorld * Vec4(mesh.positions[triangles[i + k]], 1));
                const Vec3 normal = glm::cross(corner[1] - corner[0], corner[2] - corner[0]);
                // A front face is wound clockwise as seen, so the cross product of one turned up points up.
                if (normal.y > 0.5f * glm::length(normal) && glm::length(normal) > 1e-4f)
                    tops.push_back((corner[0] + corner[1] + corner[2]) / 3.f);
            }
        }
        const std::size_t stride = std::max<std::size_t>(1, tops.size() / FacesJudged);
        for (std::size_t i = 0; i < tops.size(); i += stride) {
            const Vec3 top = tops[i];
            const float ground = Site().ground.GroundHeight(top);
            if (top.y <= ground + Paint || top.y > ground + reach::KneeHeight) continue;
            ++judged;
            if (StandingHeight(Site(), top) < top.y - Paint) sunk.push_back(Where(node.Path(), top));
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
