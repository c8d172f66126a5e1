/*
 * Tests the game camera's view against drawn triangles, or against colliders, and returns the
 * faults as one string of names. Survey lists the still parts outside the van with their boxes;
 * Faults goes through that list, fetching a part's triangles when first needed, and then looks at
 * the van afresh. Both Faults and VanFaults leave the geometry to FaultsOf, after Reach has ruled
 * out distant parts. SolidFaults and InVan do not use the list and work without a Survey.
 */
#include "support/game/EyeSight.h"

#include <algorithm>
#include <array>

#include <glm/gtx/intersect.hpp>

#include "engine/canvas/WorldText.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "support/game/TestGame.h"
#include "world/PositionResolver.h"
#include "world/Solidity.h"

namespace lumora::test {
namespace {

using engine::MeshRenderer;

// Null entries in the list are passed over, so a caller may hand in a node that does not exist.
bool Ignored(const engine::Node& node, const std::vector<const engine::Node*>& ignored) {
    return std::ranges::any_of(ignored, [&](const engine::Node* above) { return above && node.IsUnder(*above); });
}

// The distance from the eye to a corner of the near plane, the farthest the plane gets from the
// eye. With a near distance of 0.1 and half extents of 0.08 and 0.045 it is about 0.136.
float NearReach(const engine::Camera& camera) {
    const Vec2 half = camera.HalfExtentsAt(camera.nearPlane, camera.Aspect());
    return Length(Vec3(half, camera.nearPlane));
}

struct Segment {
    Vec3 from, to;
};

/// Shown and still, and not of a kind that the owner and the van pass through.
bool Drawn(const MeshRenderer& renderer) {
    return renderer.Enabled() && !renderer.Owner().GetAbove<SoftPart>() && !renderer.ForcedOff() &&
           renderer.Owner().ActiveInHierarchy() && renderer.GetMesh() && !renderer.IsSkinned() &&
           !renderer.Owner().Get<engine::WorldText>() &&
           std::ranges::any_of(renderer.Materials(), [](const auto& material) { return material != nullptr; });
}

// A template because the triangle type is private to EyeSight: this free function cannot name it,
// but a member can pass it in.
template <class Triangle>
std::vector<Triangle> WorldTriangles(const MeshRenderer& renderer) {
    std::vector<Triangle> triangles;
    const engine::MeshData& data = renderer.GetMesh()->Data();
    const Mat4& matrix = renderer.Owner().WorldMatrix();
    for (std::size_t sub = 0; sub < data.subMeshes.size(); ++sub) {
        // A submesh without a material adds no triangles, so it cannot count as being in the way.
        if (sub >= renderer.Materials().size() || !renderer.Materials()[sub]) continue;
        const engine::Triangles& indices = data.subMeshes[sub];
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            // The bounds start out empty and grow by the three corners, to give later tests a
            // cheap box to try first.
            Triangle triangle{TransformPoint(matrix, data.positions[indices[i]]),
                              TransformPoint(matrix, data.positions[indices[i + 1]]),
                              TransformPoint(matrix, data.positions[indices[i + 2]]),
                              {}};
            triangle.bounds.Include(triangle.a);
            triangle.bounds.Include(triangle.b);
            triangle.bounds.Include(triangle.c);
            triangles.push_back(triangle);
        }
    }
    return triangles;
}

bool Crosses(const Segment& segment, Vec3 a, Vec3 b, Vec3 c) {
    const float length = Distance(segment.from, segment.to);
    // A segment with hardly any length has no usable direction, and dividing by that length would
    // spoil the ray.
    if (length < 1e-5f) return false;
    Vec2 barycentric;
    float distance = 0;
    // The direction is divided by its length, so the distance found is in world units and can be
    // held against the segment's length to drop hits past its end.
    return glm::intersectRayTriangle(segment.from, (segment.to - segment.from) / length, a, b, c, barycentric,
                                     distance) &&
           distance >= 0 && distance <= length;
}

}  // namespace

void EyeSight::Survey() {
    parts_.clear();
    play_.App().CurrentScene().Root().ForEachBelow<MeshRenderer>([&](MeshRenderer& renderer) {
        // The van is left out because it moves: its triangles are worked out anew at each look.
        if (Drawn(renderer) && !renderer.Owner().IsUnder(play_.World().Van()))
            parts_.push_back({renderer, renderer.WorldBounds()});
    });
}

std::string EyeSight::Faults(Vec3 target, const std::vector<const engine::Node*>& ignored) const {
    const Vec3 eye = play_.World().Camera().Owner().Position();
    const Bounds reach = Reach(eye, target);
    std::string names;
    const auto note = [&](const std::string& fault) {
        // Two parts with the same name and the same fault are listed once.
        if (!fault.empty() && names.find(fault) == std::string::npos) names += fault + "; ";
    };
    for (Part& part : parts_) {
        // The stored box is tried first because it is cheapest. The handle is tested before it is
        // followed, since the part may be gone, and Drawn is asked again because a part may have
        // been hidden since the Survey.
        if (!part.world.Intersects(reach) || !part.renderer || !Drawn(*part.renderer) ||
            Ignored(part.renderer->Owner(), ignored))
            continue;
        // The exchange sets the flag and returns its old value, so triangles are built at the
        // first look and kept until the next Survey, even when there are none.
        if (!std::exchange(part.measured, true)) part.triangles = WorldTriangles<Triangle>(*part.renderer);
        note(FaultsOf(*part.renderer, part.triangles, eye, target, reach));
    }
    play_.World().Van().ForEachBelow<MeshRenderer>([&](const MeshRenderer& renderer) {
        if (Drawn(renderer) && !Ignored(renderer.Owner(), ignored) && renderer.WorldBounds().Intersects(reach))
            note(FaultsOf(renderer, WorldTriangles<Triangle>(renderer), eye, target, reach));
    });
    return names;
}

std::string EyeSight::VanFaults(Vec3 target) const {
    const Vec3 eye = play_.World().Camera().Owner().Position();
    const Bounds reach = Reach(eye, target);
    std::string names;
    // Nothing is cached here, so a door that has swung since the last call is tested where it now
    // stands.
    play_.World().Van().ForEachBelow<MeshRenderer>([&](const MeshRenderer& renderer) {
        if (!Drawn(renderer) || !renderer.WorldBounds().Intersects(reach)) return;
        const std::string fault = FaultsOf(renderer, WorldTriangles<Triangle>(renderer), eye, target, reach);
        if (!fault.empty() && names.find(fault) == std::string::npos) names += fault + "; ";
    });
    return names;
}

Bounds EyeSight::Reach(Vec3 eye, Vec3 target) const {
    Bounds reach;
    reach.Include(eye);
    reach.Include(target);
    // The box around eye and target grows by three near distances on each side, to take in the
    // near plane around the eye: at 0.1 the margin is 0.3.
    const float margin = play_.World().Camera().nearPlane * 3;
    return {reach.min - Vec3(margin), reach.max + Vec3(margin)};
}

std::string EyeSight::SolidFaults(Vec3 target, const std::vector<const engine::Node*>& ignored) const {
    const engine::Camera& camera = play_.World().Camera();
    const Vec3 eye = camera.Owner().Position();
    const auto& physics = play_.App().CurrentScene().System<engine::Physics>();
    std::string names;
    const auto note = [&](const engine::Collider& collider, std::string_view how) {
        if (Ignored(collider.Owner(), ignored)) return;
        const std::string fault = collider.Owner().Name() + std::string(how);
        if (names.find(fault) == std::string::npos) names += fault + "; ";
    };
    std::array<engine::Collider*, 32> found;
    // The sphere reaches the near plane's corners, so it covers the whole near plane whichever way
    // the camera is turned.
    const std::size_t count = physics.OverlapSphere(eye, NearReach(camera), found);
    for (const engine::Collider* collider : std::span(found).first(count)) note(*collider, " is at the eye");
    std::array<engine::Hit, 32> hits;
    // With the target at the eye there is no direction to normalize, so the ray is left out.
    if (Distance(target, eye) > 1e-4f) {
        const std::size_t met = physics.Raycast({target, Normalized(eye - target)}, Distance(target, eye), hits);
        for (const engine::Hit& hit : std::span(hits).first(met)) note(*hit.collider, " stands before the eye");
    }
    return names;
}

bool EyeSight::InVan() const {
    const engine::Camera& camera = play_.World().Camera();
    engine::Node& van = play_.World().Van();
    const Bounds body = play_.World().Positions().VehicleBounds(van);
    // The body box is in the van's local space, so the reach is divided by the scale: 0.14 at a
    // scale of 2 becomes 0.07. The absolute value copes with mirrored axes, and the floor of 0.001
    // prevents division by zero.
    const Vec3 reach = Vec3(NearReach(camera)) / glm::max(glm::abs(van.WorldScale()), Vec3(0.001f));
    return Bounds{body.min - reach, body.max + reach}.Contains(van.ToLocalPoint(camera.Owner().Position()));
}

// Looks for three faults in one part and reports the gravest found: holding the eye, then cutting
// the near plane, then standing between eye and target.
std::string EyeSight::FaultsOf(const MeshRenderer& renderer, const std::vector<Triangle>& triangles, Vec3 eye,
                               Vec3 target, const Bounds& reach) const {
    const engine::Camera& camera = play_.World().Camera();
    const engine::Node& view = camera.Owner();
    const Vec2 half = camera.HalfExtentsAt(camera.nearPlane, camera.Aspect());
    const Vec3 middle = eye + view.Forward() * camera.nearPlane;
    const Vec3 right = view.Right() * half.x, upward = view.Up() * half.y;
    // The corners go round the plane from bottom left, so 0-2 and 1-3 are its diagonals and
    // neighbours in the array share an edge.
    const std::array corners{middle - right - upward, middle + right - upward, middle + right + upward,
                             middle - right + upward};

    // Eleven segments stand for the space between eye and near plane: one to the middle, two
    // diagonals, four to the corners and four edges. A triangle that crosses one of them cuts into
    // the view.
    std::vector<Segment> cuts{{eye, middle}, {corners[0], corners[2]}, {corners[1], corners[3]}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        cuts.push_back({eye, corners[i]});
        cuts.push_back({corners[i], corners[(i + 1) % corners.size()]});
    }
    bool cut = false, between = false;
    // A closed part holds the eye where a ray from it crosses its surface an odd number of times whichever way it
    // goes: up and down alone would take the open air under a porch's roof, over its floor, for the inside.
    constexpr float Far = 1000;  // metres
    // The order matters: pairs of ways run along y, then x, then z, and the axis is worked out
    // below from the index.
    const std::array<Vec3, 6> ways{Axis::Up, Axis::Down, Axis::Right, Axis::Left, Axis::Forward, Axis::Back};
    std::array<int, 6> crossings{};
    const auto cross = [&](std::size_t from, std::size_t to) {
        for (const Triangle& triangle : triangles) {
            const auto& [a, b, c, bounds] = triangle;
            const auto spans = [&](int axis) { return bounds.min[axis] <= eye[axis] && bounds.max[axis] >= eye[axis]; };
            for (std::size_t way = from; way < to; ++way) {
                // The ray runs along one axis: the triangle must span the eye's place on the other two.
                const int along = way < 2 ? 1 : way < 4 ? 0 : 2;
                // For the way up the axis is 1, so the triangle's box must span the eye in z and
                // x. This spares most triangles the full ray test.
                if (spans((along + 1) % 3) && spans((along + 2) % 3))
                    crossings[way] += Crosses({eye, eye + ways[way] * Far}, a, b, c);
            }
        }
    };
    const auto odd = [&](std::size_t from, std::size_t to) {
        return std::all_of(crossings.begin() + static_cast<std::ptrdiff_t>(from),
                           crossings.begin() + static_cast<std::ptrdiff_t>(to),
                           [](int count) { return count % 2 == 1; });
    };
    bool held = false;
    // A part whose box does not contain the eye cannot hold it, so no rays are counted.
    if (renderer.WorldBounds().Contains(eye)) {
        // Up and down go first, and the other four ways are counted if both are odd. Inside a
        // plain box each way crosses once, so the eye is held. Between a roof and a floor of
        // single sheets, up and down give 1 each but sideways gives 0, so it is not.
        cross(0, 2);
        if (odd(0, 2)) cross(2, ways.size());
        held = odd(0, ways.size());
    }
    for (const Triangle& triangle : triangles) {
        const auto& [a, b, c, bounds] = triangle;
        // This filter suits the short segments tested here. The crossing count above must see the
        // part's far triangles too, as its rays run well beyond the reach.
        if (!bounds.Intersects(reach)) continue;
        // Once a cut is found, the eleven tests are skipped for the remaining triangles.
        cut = cut || std::ranges::any_of(cuts, [&](const Segment& segment) { return Crosses(segment, a, b, c); });
        between = between || Crosses({target, eye}, a, b, c);
    }
    const std::string& name = renderer.Owner().Name();
    if (held) return name + " holds the eye";
    if (cut) return name + " cuts the near plane";
    if (between) return name + " stands before the eye";
    return "";
}

}  // namespace lumora::test
