#include "world/Solidity.h"

#include "engine/canvas/WorldText.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "world/PersonAnimation.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

/// Takes in what the part draws, moved by `toBody` into the body's space, by its height over the ground at `ground`.
void IncludeDrawn(reach::BandedBody& body, const engine::MeshRenderer& part, const Mat4& toBody, float ground) {
    const Mat4 toWorld = part.Owner().WorldMatrix();
    const engine::MeshData& mesh = part.GetMesh()->Data();
    std::vector<float> heights;
    heights.reserve(mesh.positions.size());
    for (const Vec3 position : mesh.positions) heights.push_back((toWorld * Vec4(position, 1)).y - ground);
    const bool moved = toBody != Mat4(1);
    for (const engine::Triangles& triangles : mesh.subMeshes) {
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            std::array<Vec3, 3> corners;
            std::array<float, 3> height;
            for (int k = 0; k < 3; ++k) {
                const Vec3 position = mesh.positions[triangles[i + k]];
                corners[k] = moved ? Vec3(toBody * Vec4(position, 1)) : position;
                height[k] = heights[triangles[i + k]];
            }
            body.Include(corners, height);
        }
    }
}

/// Boxes cut in a space scaled by `scale`, in the space before it.
std::vector<Bounds> Unscaled(const std::vector<Bounds>& boxes, Vec3 scale) {
    std::vector<Bounds> unscaled;
    for (const Bounds& box : boxes) {
        Bounds back;
        for (const Vec3 corner : {box.min, box.max}) back.Include(corner / scale);
        unscaled.push_back(back);
    }
    return unscaled;
}

}  // namespace

bool StillPartOfTheVillage(const WorldSite& site, const engine::MeshRenderer& part) {
    const engine::Node& node = part.Owner();
    if (!part.Running() || !part.GetMesh() || part.GetMesh()->IsSkinned() ||
        dynamic_cast<const engine::WorldText*>(&part) || node.GetAbove<PersonAnimation>())
        return false;
    const WorldActors& actors = site.actors;
    const auto under = [&](const engine::NodeRef& mover) { return mover && node.IsUnder(*mover); };
    if (under(actors.player) || under(actors.van) || under(actors.courier)) return false;
    const auto* own = node.Get<engine::Collider>();
    return !own || !site.ground.IsGround(*own);
}

std::optional<InTheWay> StandsInTheWay(const WorldSite& site, const engine::MeshRenderer& part) {
    const engine::Node& node = part.Owner();
    if (!StillPartOfTheVillage(site, part) || node.GetAbove<SoftPart>() || node.GetAbove<MergedParts>())
        return std::nullopt;

    const Mat4 toWorld = node.WorldMatrix();
    const Bounds drawn = part.LocalBounds().Transformed(toWorld);
    if (drawn.Empty()) return std::nullopt;
    // A model stands on its origin, which on a slope may lie lower than the ground under its middle.
    const float ground = std::min(site.ground.GroundHeight(drawn.Center()), site.ground.GroundHeight(node.Position()));
    if (drawn.max.y <= ground + reach::KneeHeight || drawn.min.y >= ground + reach::Headroom) return std::nullopt;

    // Cut in metres across, and then brought back into the part's space.
    const Vec3 scale = node.WorldScale();
    reach::BandedBody body;
    IncludeDrawn(body, part, glm::scale(Mat4(1), scale), ground);
    const reach::BandedBody::Cut cut = body.Boxes();
    if (!cut.middle) return std::nullopt;
    return InTheWay{Vec3(toWorld * Vec4(*cut.middle / scale, 1)), Unscaled(cut.boxes, scale)};
}

void FitBodyToScale(engine::Node& copy, float ground) {
    const std::vector<engine::BoxCollider*> carried = copy.AllBelow<engine::BoxCollider>();
    if (carried.empty() || (copy.WorldScale() == Vec3(1) && ground <= copy.Position().y)) return;
    for (engine::BoxCollider* box : carried) box->DestroyNow();
    // Cut in metres across, in the copy's space but for its size, and then brought back into it.
    const Vec3 scale = copy.WorldScale();
    const Mat4 toCopy = glm::scale(Mat4(1), scale) * glm::inverse(copy.WorldMatrix());
    reach::BandedBody body;
    copy.ForEachBelow<engine::MeshRenderer>([&](const engine::MeshRenderer& part) {
        if (part.GetMesh()) IncludeDrawn(body, part, toCopy * part.Owner().WorldMatrix(), ground);
    });
    for (const Bounds& box : Unscaled(body.Boxes().boxes, scale))
        copy.Add<engine::BoxCollider>(box.Center(), box.Size());
}

bool Stopped(const WorldSite& site, Vec3 point) {
    const auto& physics = site.kit.Root().GetScene().System<engine::Physics>();
    std::array<engine::Collider*, 16> found;
    const std::size_t count = physics.OverlapSphere(point, 0.01f, found);
    return std::ranges::any_of(std::span(found).first(count),
                               [&](const engine::Collider* collider) { return !site.ground.IsGround(*collider); });
}

Sequence JudgeUnboundPartsIncrementally(WorldSite& site, std::function<void(engine::MeshRenderer&)> judge) {
    std::vector<engine::Handle<engine::MeshRenderer>> parts;
    site.kit.Root().ForEachBelow<engine::MeshRenderer>([&](engine::MeshRenderer& part) {
        if (!part.Owner().Get<engine::Collider>()) parts.emplace_back(part);
    });
    TimeSlice slice;
    for (const auto& part : parts) {
        if (part) judge(*part);
        if (slice.Spent()) co_yield Pause::Slice;
    }
}

bool Held(const WorldSite& site, const engine::Node& part, const Bounds& box) {
    // Its corners, the middles of its edges and faces and its own middle, a hair inside, so that a box laid against
    // another is not taken for held by it, nor one over a gap between two, as a lintel over a door between walls.
    constexpr float Inside = 0.02f;
    const Vec3 scale = glm::abs(part.WorldScale());
    const Vec3 half = glm::max(box.Extents() - Vec3(Inside) / scale, Vec3(0));
    for (int point = 0; point < 27; ++point) {
        const Vec3 step(point % 3 - 1, point / 3 % 3 - 1, point / 9 - 1);
        if (!Stopped(site, part.ToWorldPoint(box.Center() + step * half))) return false;
    }
    return true;
}

Sequence StandWhatIsDrawnIncrementally(WorldSite& site) {
    return JudgeUnboundPartsIncrementally(site, [&site = site](engine::MeshRenderer& part) {
        const std::optional<InTheWay> way = StandsInTheWay(site, part);
        if (!way) return;
        // Box by box: a part drawn in a building that stands in one box, or in a model's body, adds nothing, but what
        // it draws out past them, a garden's edging before a town's house or a lamp by its porch, stops all the same.
        std::vector<Bounds> unheld;
        for (const Bounds& box : way->bodies) {
            if (!Held(site, part.Owner(), box)) unheld.push_back(box);
        }
        for (const Bounds& box : unheld) part.Owner().Add<engine::BoxCollider>(box.Center(), box.Size());
    });
}

}  // namespace lumora
