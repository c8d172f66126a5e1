#include "world/LowParts.h"

#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "support/village/PlayersVillage.h"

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

// Whatever is drawn hard and low, a bed's edging, a doorstep, a grate, the van's wheels and the owner's feet stand on
// at about its top rather than sink into it.
TEST_F(LowPartsTest, EveryLowHardPartIsStoodOnAtItsTop) {
    std::vector<std::string> sunk;
    int judged = 0;
    village_->world.Root().ForEachBelow<engine::MeshRenderer>([&](const engine::MeshRenderer& part) {
        const std::optional<Bounds> box = StoodOn(Site(), part);
        if (!box) return;
        ++judged;
        const Vec3 top = part.Owner().ToWorldPoint(WithY(box->Center(), box->max.y));
        const std::optional<float> body = BodyUnder(top);
        if (!body || std::abs(*body - top.y) > 0.05f) sunk.push_back(Where(part.Owner().Path(), top));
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

// What lies flat, a floor, a terrace, a marker's disc, and what is soft, as the plants of a bed, gets no body of this
// rule: the rule stands the van on what rises from the ground, and lets through what gives way.
TEST_F(LowPartsTest, FlatAndSoftPartsAreNotStoodOn) {
    int flat = 0, soft = 0;
    village_->world.Root().ForEachBelow<engine::MeshRenderer>([&](const engine::MeshRenderer& part) {
        const engine::Node& node = part.Owner();
        if (!part.Running() || !part.GetMesh()) return;
        const std::string_view name = node.Name();
        if (name.starts_with("Teras ") || name.starts_with("Penanda ") || name.starts_with("Pondasi ")) {
            ++flat;
            EXPECT_FALSE(StoodOn(Site(), part)) << node.Path();
        }
        if (node.GetAbove<SoftPart>()) {
            ++soft;
            EXPECT_FALSE(StoodOn(Site(), part)) << node.Path();
        }
    });
    EXPECT_GT(flat, 500);
    EXPECT_GT(soft, 0);
}

}  // namespace
}  // namespace lumora
