#include "world/Solidity.h"

#include "engine/canvas/WorldText.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "world/PersonAnimation.h"
#include "world/WorldSite.h"

namespace lumora {

std::optional<InTheWay> StandsInTheWay(const WorldSite& site, const engine::MeshRenderer& part) {
    const engine::Node& node = part.Owner();
    if (!part.Running() || !part.GetMesh() || part.GetMesh()->IsSkinned() ||
        dynamic_cast<const engine::WorldText*>(&part))
        return std::nullopt;
    if (node.GetAbove<SoftPart>() || node.GetAbove<MergedParts>() || node.GetAbove<PersonAnimation>())
        return std::nullopt;
    const WorldActors& actors = site.actors;
    const auto under = [&](const engine::NodeRef& mover) { return mover && node.IsUnder(*mover); };
    if (under(actors.player) || under(actors.van) || under(actors.courier)) return std::nullopt;
    if (const auto* own = node.Get<engine::Collider>(); own && site.ground.IsGround(*own)) return std::nullopt;

    const Mat4 toWorld = node.WorldMatrix();
    const Bounds drawn = part.LocalBounds().Transformed(toWorld);
    if (drawn.Empty()) return std::nullopt;
    // A model stands on its origin, which on a slope may lie lower than the ground under its middle.
    const float ground = std::min(site.ground.GroundHeight(drawn.Center()), site.ground.GroundHeight(node.Position()));
    const float low = ground + reach::KneeHeight, high = ground + reach::Headroom;
    if (drawn.max.y <= low || drawn.min.y >= high) return std::nullopt;

    const engine::MeshData& mesh = part.GetMesh()->Data();
    std::vector<float> heights;
    heights.reserve(mesh.positions.size());
    for (const Vec3 position : mesh.positions) heights.push_back((toWorld * Vec4(position, 1)).y);
    Bounds within, body;
    for (const engine::Triangles& triangles : mesh.subMeshes) {
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const std::array<std::uint32_t, 3> corner{triangles[i], triangles[i + 1], triangles[i + 2]};
            const std::array<Vec3, 3> local{mesh.positions[corner[0]], mesh.positions[corner[1]],
                                            mesh.positions[corner[2]]};
            const std::array<float, 3> height{heights[corner[0]], heights[corner[1]], heights[corner[2]]};
            within.Include(reach::SliceBetween(local, height, low, high));
            body.Include(reach::SliceBetween(local, height, -Infinity, high));
        }
    }
    if (within.Empty()) return std::nullopt;
    return InTheWay{Vec3(toWorld * Vec4(within.Center(), 1)), body};
}

bool Stopped(const WorldSite& site, Vec3 point) {
    const auto& physics = site.kit.Root().GetScene().System<engine::Physics>();
    std::array<engine::Collider*, 16> found;
    const std::size_t count = physics.OverlapSphere(point, 0.01f, found);
    return std::ranges::any_of(std::span(found).first(count),
                               [&](const engine::Collider* collider) { return !site.ground.IsGround(*collider); });
}

Sequence StandWhatIsDrawnIncrementally(WorldSite& site) {
    std::vector<engine::Handle<engine::MeshRenderer>> parts;
    site.kit.Root().ForEachBelow<engine::MeshRenderer>([&](engine::MeshRenderer& part) {
        if (!part.Owner().Get<engine::Collider>()) parts.emplace_back(part);
    });
    TimeSlice slice;
    for (const auto& part : parts) {
        if (!part) continue;
        const std::optional<InTheWay> way = StandsInTheWay(site, *part);
        if (way && !Stopped(site, way->point))
            part->Owner().Add<engine::BoxCollider>(way->body.Center(), way->body.Size());
        if (slice.Spent()) co_yield Pause::Slice;
    }
}

void StandWhatIsDrawn(WorldSite& site) {
    for (Sequence stand = StandWhatIsDrawnIncrementally(site); stand.Step();) {
    }
}

}  // namespace lumora
