#include "world/LowParts.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "world/Solidity.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

/// How far under a part's top the body that carries it may end, and how far above it the probe starts (metres).
constexpr float ProbeReach = 0.05f;
/// A part at least this many times as wide, across its narrower side, as it is high lies flat.
constexpr float FlatRatio = 3;

}  // namespace

std::optional<Bounds> StoodOn(const WorldSite& site, const engine::MeshRenderer& part) {
    const engine::Node& node = part.Owner();
    if (!StillPartOfTheVillage(site, part) || node.GetAbove<SoftPart>() || node.GetAbove<MergedParts>())
        return std::nullopt;

    const Bounds drawn = part.LocalBounds().Transformed(node.WorldMatrix());
    if (drawn.Empty()) return std::nullopt;
    // What lies flat is walked and driven on as the ground is: a slab, a floor, a terrace, a dike, a marker's disc.
    const Vec3 size = part.LocalBounds().Size() * glm::abs(node.WorldScale());
    if (size.y * FlatRatio < std::min(size.x, size.z)) return std::nullopt;
    // A model stands on its origin, which on a slope may lie lower than the ground under its middle.
    const float ground = std::min(site.ground.GroundHeight(drawn.Center()), site.ground.GroundHeight(node.Position()));
    if (drawn.max.y <= ground + FlushWithGround || drawn.max.y > ground + reach::KneeHeight) return std::nullopt;
    return part.LocalBounds();
}

bool Carried(const WorldSite& site, Vec3 top) {
    const auto& physics = site.kit.Root().GetScene().System<engine::Physics>();
    std::array<engine::Hit, 16> hits;
    const std::size_t count = physics.Raycast({top + Axis::Up * ProbeReach, Axis::Down}, 2 * ProbeReach, hits);
    return std::ranges::any_of(std::span(hits).first(count),
                               [&](const engine::Hit& hit) { return !site.ground.IsGround(*hit.collider); });
}

float StandingHeight(const WorldSite& site, Vec3 point) {
    const auto& physics = site.kit.Root().GetScene().System<engine::Physics>();
    const float ground = site.ground.GroundHeight(point);
    std::array<engine::Hit, 16> hits;
    const std::size_t count =
        physics.Raycast({WithY(point, ground + reach::KneeHeight), Axis::Down}, reach::KneeHeight, hits);
    const WorldActors& actors = site.actors;
    float height = ground;
    for (const engine::Hit& hit : std::span(hits).first(count)) {
        const engine::Collider& body = *hit.collider;
        if (site.ground.IsGround(body) || body.IsUnder(actors.player) || body.IsUnder(actors.van) ||
            body.IsUnder(actors.courier))
            continue;
        height = std::max(height, hit.point.y);
    }
    return height;
}

Sequence StandOnLowPartsIncrementally(WorldSite& site) {
    return JudgeUnboundPartsIncrementally(site, [&site = site](engine::MeshRenderer& part) {
        const std::optional<Bounds> box = StoodOn(site, part);
        if (!box) return;
        const Vec3 top = part.Owner().ToWorldPoint(WithY(box->Center(), box->max.y));
        if (!Carried(site, top)) part.Owner().Add<engine::BoxCollider>(box->Center(), box->Size());
    });
}

}  // namespace lumora
