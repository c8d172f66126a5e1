#include "world/LowParts.h"

#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "world/Solidity.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

/// How far under a part's top the body that carries it may end, and how far above it the probe starts (metres).
constexpr float ProbeReach = 0.05f;
/// What is no thicker than this lies on what is under it as paint does: a painted line, a marker's disc (metres).
constexpr float MarkingThickness = 0.075f;
/// A part at least this many times as wide, across its narrower side, as it is high lies flat.
constexpr float FlatRatio = 3;
/// How much of the ground that a flat part's box spans it must cover, seen from above, for the box to be its body.
constexpr float SlabCover = 0.6f;

/// How much of the ground its own box spans, `spanned` square metres, a part covers seen from above: about all for a
/// slab, little for the lines of a street's markings drawn as one.
float CoverSeenFromAbove(const engine::MeshRenderer& part, float spanned) {
    const Mat4 toWorld = part.Owner().WorldMatrix();
    const engine::MeshData& mesh = part.GetMesh()->Data();
    double covered = 0;
    for (const engine::Triangles& triangles : mesh.subMeshes) {
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            std::array<Vec2, 3> corners;
            for (int k = 0; k < 3; ++k) corners[k] = XZ(Vec3(toWorld * Vec4(mesh.positions[triangles[i + k]], 1)));
            const Vec2 a = corners[1] - corners[0], b = corners[2] - corners[0];
            // Only the faces turned up: a slab's underside and sides would count it twice.
            covered += std::max(0.f, a.y * b.x - a.x * b.y) / 2;
        }
    }
    return spanned > 0 ? static_cast<float>(covered / spanned) : 1;
}

}  // namespace

std::optional<LowBody> StoodOn(const WorldSite& site, const engine::MeshRenderer& part) {
    const engine::Node& node = part.Owner();
    if (!StillPartOfTheVillage(site, part) || node.GetAbove<SoftPart>() || node.GetAbove<MergedParts>())
        return std::nullopt;

    const Bounds drawn = part.LocalBounds().Transformed(node.WorldMatrix());
    if (drawn.Empty()) return std::nullopt;
    // A marking is walked and driven over as what it is painted on.
    if (drawn.Size().y <= MarkingThickness) return std::nullopt;
    // A model stands on its origin, which on a slope may lie lower than the ground under its middle.
    const float ground = std::min(site.ground.GroundHeight(drawn.Center()), site.ground.GroundHeight(node.Position()));
    if (drawn.max.y <= ground + FlushWithGround || drawn.max.y > ground + reach::KneeHeight) return std::nullopt;
    // A slab, a terrace, a plinth or a dike is stood on by its box however wide it is; what lies flat but spans much
    // ground that it does not cover, as the strips of a street's sidewalks and kerbs drawn as one, by its triangles.
    const Vec3 size = part.LocalBounds().Size() * glm::abs(node.WorldScale());
    const bool sprawls =
        size.y * FlatRatio < std::min(size.x, size.z) && CoverSeenFromAbove(part, size.x * size.z) < SlabCover;
    return LowBody{part.LocalBounds(), sprawls};
}

bool Carried(const WorldSite& site, Vec3 top) {
    const auto& physics = site.kit.Root().GetScene().System<engine::Physics>();
    std::array<engine::Hit, 16> hits;
    const std::size_t count = physics.Raycast({top + Axis::Up * ProbeReach, Axis::Down}, 2 * ProbeReach, hits);
    return engine::Physics::AnyInTheWay(hits, count,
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
        const std::optional<LowBody> body = StoodOn(site, part);
        if (!body) return;
        if (body->ownTriangles) {
            part.Owner().Add<engine::MeshCollider>(part.GetMesh()).Prepare();
            return;
        }
        const Bounds& box = body->box;
        const Vec3 top = part.Owner().ToWorldPoint(WithY(box.Center(), box.max.y));
        if (!Carried(site, top)) part.Owner().Add<engine::BoxCollider>(box.Center(), box.Size());
    });
}

}  // namespace lumora
