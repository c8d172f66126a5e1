#include "world/Solidity.h"

#include "engine/canvas/WorldText.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "world/PersonAnimation.h"
#include "world/Placement.h"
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

namespace {

/// The boxes that stand about a part, for telling which of what it draws they hold: the box colliders that meet what it
/// draws but the ground's, triggers and what moves (a car or the van standing by now is gone later), each with the way
/// from the part's body, scaled to metres, into its own space.
class StandingAbout {
public:
    StandingAbout(const WorldSite& site, const engine::MeshRenderer& part) {
        const auto& physics = site.kit.Root().GetScene().System<engine::Physics>();
        const Bounds drawn = part.WorldBounds();
        // A house's bounds take in its own body's boxes and those of its yard, its neighbours and the street's.
        std::array<engine::Collider*, 256> found;
        const std::size_t count = physics.OverlapBox(drawn.Center(), drawn.Extents(), NoRotation, found);
        const Mat4 fromBody = part.Owner().WorldMatrix() * glm::scale(Mat4(1), Vec3(1) / part.Owner().WorldScale());
        for (const engine::Collider* collider : std::span(found).first(count)) {
            const auto* box = dynamic_cast<const engine::BoxCollider*>(collider);
            if (!box || box->IsTrigger() || site.ground.IsGround(*box) || UrbanTransientCollider(site, *box)) continue;
            boxes_.push_back({glm::inverse(box->Owner().WorldMatrix()) * fromBody,
                              Bounds::Around(box->Center(), box->Size()).Grown(Rounding)});
        }
    }

    bool Any() const { return !boxes_.empty(); }

    /// Whether the boxes hold the whole slice, a box in the body's space, but for a hair at its top and foot: one of
    /// them all of it, or its corners, the middles of its edges and faces and its own middle each lie in one, as a
    /// slice across two boxes of a model's body that meet.
    bool Holds(Bounds slice) const {
        const float hair = std::min(Hair, slice.Extents().y);
        slice.min.y += hair;
        slice.max.y -= hair;
        const auto in = [&](const Standing& standing, Vec3 point) {
            return standing.box.Contains(Vec3(standing.toBox * Vec4(point, 1)));
        };
        const auto point = [&](int index) {
            const Vec3 step(index % 3, index / 3 % 3, index / 9);
            return slice.min + step * slice.Extents();
        };
        constexpr std::array<int, 8> Corners{0, 2, 6, 8, 18, 20, 24, 26};
        if (std::ranges::any_of(boxes_, [&](const Standing& standing) {
                return std::ranges::all_of(Corners, [&](int corner) { return in(standing, point(corner)); });
            }))
            return true;
        for (int index = 0; index < 27; ++index) {
            if (std::ranges::none_of(boxes_, [&](const Standing& standing) { return in(standing, point(index)); }))
                return false;
        }
        return true;
    }

private:
    /// A model's body is cut at heights over its origin and a part's over the ground under it, which may lie a little
    /// higher or lower: a box holds what reaches this much over or under it at a band's edge (metres).
    static constexpr float Hair = 0.05f;
    /// A box cut round what a model draws holds the same faces drawn by its parts, moved a little differently.
    static constexpr float Rounding = 1e-3f;
    struct Standing {
        Mat4 toBox;
        Bounds box;
    };
    std::vector<Standing> boxes_;
};

/// As `StandsInTheWay`; `amongStanding` leaves out of its body what the boxes that stand about it already hold, so
/// that the rest is boxed as it is drawn and not over the gaps between them, as a model's trim beside its body.
std::optional<InTheWay> CutInTheWay(const WorldSite& site, const engine::MeshRenderer& part, bool amongStanding) {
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
    std::optional<StandingAbout> standing;
    if (amongStanding) standing.emplace(site, part);
    const reach::BandedBody::Cut cut = standing && standing->Any()
                                           ? body.Boxes([&](const Bounds& slice) { return standing->Holds(slice); })
                                           : body.Boxes();
    if (!cut.middle) return std::nullopt;
    return InTheWay{Vec3(toWorld * Vec4(*cut.middle / scale, 1)), Unscaled(cut.boxes, scale)};
}

}  // namespace

std::optional<InTheWay> StandsInTheWay(const WorldSite& site, const engine::MeshRenderer& part) {
    return CutInTheWay(site, part, false);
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
    return engine::Physics::AnyInTheWay(
        found, count, [&](const engine::Collider* collider) { return !site.ground.IsGround(*collider); });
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
        // Where bodies about it hold some of what it draws, as a model's body its trim, it is cut from the rest alone:
        // a box of all it draws would stand over the gaps between those bodies, where nothing is drawn.
        const std::optional<InTheWay> way = CutInTheWay(site, part, true);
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
