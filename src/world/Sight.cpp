/*
 * Gives drawn parts invisible trigger shapes on the sight layer and answers whether a line from
 * the eye to a point is clear of them and of solid bodies. The sequence collects the parts first,
 * filters each through `Seen`, and adds a child node with a mesh collider to those that pass.
 * `Sees` then queries with the sight filter and leaves out hits through `KeepsOutTheEye`, the same
 * rule that decides what counts as blocking.
 */
#include "world/Sight.h"

#include <array>

#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "world/Solidity.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

constexpr const char* SightName = "Bentuk terlihat";

/// Whether a box on the part's node or above it holds all that the part draws, so that the eye already keeps out.
bool Boxed(const engine::MeshRenderer& part, const Bounds& drawn) {
    constexpr float Slack = 0.01f;  // metres
    // One box must hold the whole part; two that cover it only together do not count. The
    // comparison is made in each box's own space, so a turned box is judged by its true sides.
    for (const engine::Node* node = &part.Owner(); node; node = node->Parent()) {
        const auto* box = node->Get<engine::BoxCollider>();
        if (!box || !box->Enabled() || box->IsTrigger()) continue;
        const Mat4 toBox = glm::inverse(node->WorldMatrix()) * part.Owner().WorldMatrix();
        const Bounds held = drawn.Transformed(toBox);
        const Bounds around = Bounds::Around(box->Center(), box->Size());
        if (glm::all(glm::greaterThanEqual(held.min, around.min - Slack)) &&
            glm::all(glm::lessThanEqual(held.max, around.max + Slack)))
            return true;
    }
    return false;
}

bool Seen(const WorldSite& site, const engine::MeshRenderer& part) {
    const engine::Node& node = part.Owner();
    if (!StillPartOfTheVillage(site, part) || part.ForcedOff() || part.GetMesh()->TriangleCount() == 0) return false;
    // The eye looks over low plants and through the steam that rises and sinks over the pots.
    if (const SoftPart* soft = node.GetAbove<SoftPart>();
        soft && (soft->Kind() == SoftKind::LowPlant || soft->Kind() == SoftKind::Steam))
        return false;
    // A child on the sight layer means the part already has its shape, so running the sequence
    // again adds no second one.
    if (std::ranges::any_of(node.Children(), [](const auto& child) { return child->Layer() == SightLayer; }))
        return false;

    const Bounds local = part.LocalBounds();
    const Bounds drawn = local.Transformed(node.WorldMatrix());
    if (drawn.Empty() || drawn.max.y <= site.ground.GroundHeight(drawn.Center()) + reach::KneeHeight) return false;
    // Takes the local bounds, as `Boxed` applies the part's world matrix itself.
    return !Boxed(part, local);
}

}  // namespace

// A trigger blocks the eye only on the sight layer; other triggers, which the filter also finds,
// are looked through.
bool KeepsOutTheEye(const engine::Collider& collider) {
    return !collider.IsTrigger() || collider.Owner().Layer() == SightLayer;
}

bool Sees(const WorldSite& site, Vec3 eye, Vec3 point) {
    const engine::Physics& physics = site.kit.Root().GetScene().System<engine::Physics>();
    std::array<engine::Collider*, 16> found;
    const std::size_t holding = physics.OverlapSphere(point, 0.01f, found, SightFilter);
    // A full buffer may have left holders out, and a missing one would count as an obstacle, so
    // the answer is no.
    if (holding == found.size()) return false;
    const auto holders = std::span(found).first(holding);
    std::array<engine::Hit, 64> hits;
    return physics.WayClear(
        eye, point, 0, hits,
        [&](const engine::Hit& hit) {
            const engine::Collider& collider = *hit.collider;
            return !KeepsOutTheEye(collider) || collider.IsUnder(site.actors.player) ||
                   std::ranges::any_of(holders, [&](const engine::Collider* holder) {
                       return KeepsOutTheEye(*holder) && collider.Owner().IsUnder(holder->Owner());
                   });
        },
        SightFilter);
}

Sequence SeeWhatIsDrawnIncrementally(WorldSite& site) {
    // Handles rather than pointers, because a part may be destroyed during a pause; the check in
    // the loop then skips it. Collecting first also keeps the new children out of the walk.
    std::vector<engine::Handle<engine::MeshRenderer>> parts;
    site.kit.Root().ForEachBelow<engine::MeshRenderer>([&](engine::MeshRenderer& part) { parts.emplace_back(part); });
    TimeSlice slice;
    for (const auto& part : parts) {
        if (part && Seen(site, *part)) {
            engine::Node& shape = part->Owner().CreateChild(SightName, Vec3(0));
            shape.SetLayer(SightLayer);
            // Sorted now, while the village is built, so that the memory they take does not grow as the eye
            // reaches them.
            engine::MeshCollider& collider = shape.Add<engine::MeshCollider>(part->GetMesh());
            collider.SetTrigger(true);
            collider.Prepare();
        }
        if (slice.Spent()) co_yield Pause::Slice;
    }
}

}  // namespace lumora
