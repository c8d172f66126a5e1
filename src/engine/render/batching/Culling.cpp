/*
 * Decides what can be left out of a picture, by testing boxes against sets of planes whose inner
 * side is positive. A frustum is six such planes; an enclosed sight adds, for each opening of a
 * room, the pyramid from the eye through it. The tests err towards keeping: a box may pass though
 * it is out of sight.
 */
#include "engine/render/batching/Culling.h"

#include "engine/render/Environment.h"

namespace lumora::engine {
namespace {

/// An eye nearer than this to the plane of an opening, or to a face of the room, sees too widely to reckon with.
constexpr float LeastClearance = 0.05f;

bool MeetsPlane(Vec4 plane, const Bounds& bounds) {
    // This measures the box corner furthest along the normal. For the plane x >= 0, a box centred
    // at x = -1 with extent 2 gives -1 + 2 = 1 and passes.
    return Dot(Vec3(plane), bounds.Center()) + plane.w + Dot(glm::abs(Vec3(plane)), bounds.Extents()) >= 0;
}

bool Holds(const Bounds& outer, const Bounds& inner) {
    return glm::all(glm::lessThanEqual(outer.min, inner.min)) && glm::all(glm::lessThanEqual(inner.max, outer.max));
}

}  // namespace

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        // A point is in view when -w <= x <= w in clip space, and likewise for y and z; each plane
        // is one of these inequalities. They are not normalised, which is enough for testing
        // signs.
        planes_[axis * 2] = rows[3] + rows[axis];
        planes_[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Meets(const Bounds& bounds) const {
    return std::ranges::all_of(planes_, [&](Vec4 plane) { return MeetsPlane(plane, bounds); });
}

bool Frustum::MeetsSwept(const Bounds& bounds, Vec3 offset) const {
    return std::ranges::all_of(planes_, [&](Vec4 plane) {
        // Only movement along the normal can bring the box inside, so the plane is eased by that
        // much and never tightened.
        return MeetsPlane(plane + Vec4(0, 0, 0, std::max(Dot(Vec3(plane), offset), 0.f)), bounds);
    });
}

Bounds Swept(const Bounds& bounds, Vec3 offset) {
    if (bounds.Empty()) return bounds;
    return {bounds.min + glm::min(offset, Vec3(0)), bounds.max + glm::max(offset, Vec3(0))};
}

void EnclosedSight::Aim(const Enclosure& enclosure, Vec3 eye, const Frustum& view) {
    room_ = enclosure.room;
    hidesAny_ = true;
    openings_.clear();
    const Bounds inner = room_.Grown(-LeastClearance);
    inside_ = inner.Contains(eye);
    if (!inside_ && room_.Grown(LeastClearance).Contains(eye)) hidesAny_ = false;
    for (const std::array<Vec3, 4>& corners : enclosure.openings) {
        const Vec3 center = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
        const Vec3 facing = Normalized(Cross(corners[1] - corners[0], corners[2] - corners[0]));
        const float clearance = Dot(facing, eye - center);
        // Written as a negation so that a clearance that is not a number also turns hiding off.
        if (!(std::abs(clearance) > LeastClearance)) hidesAny_ = false;
        std::array<Vec4, 11>& planes = openings_.emplace_back();
        for (int i = 0; i < 4; ++i) {
            Vec3 normal = Cross(corners[i] - eye, corners[(i + 1) % 4] - eye);
            // The corners may run either way round, so each side plane is turned towards the
            // middle of the opening.
            if (Dot(normal, center - eye) < 0) normal = -normal;
            planes[i] = Vec4(normal, -Dot(normal, eye));
        }
        const Vec3 beyond = clearance > 0 ? -facing : facing;
        planes[4] = Vec4(beyond, -Dot(beyond, center));
        std::ranges::copy(view.Planes(), planes.begin() + 5);
    }
}

bool EnclosedSight::Hides(const Bounds& bounds) const {
    if (!hidesAny_ || bounds.Empty()) return false;
    // From inside, whatever touches the room may be in plain view; from outside, only a box wholly
    // within the room is surely behind its walls.
    if (inside_ ? room_.Intersects(bounds) : !Holds(room_, bounds)) return false;
    // A box is seen if it meets all 11 planes of one opening: four sides, the far side of the
    // opening and six of the view. A room without openings hides everything that gets this far.
    return std::ranges::none_of(openings_, [&](const std::array<Vec4, 11>& planes) {
        return std::ranges::all_of(planes, [&](Vec4 plane) { return MeetsPlane(plane, bounds); });
    });
}

// True means only that sunlight cannot be ruled out. For a box within a shading room, some opening
// must let light in and the shaft it casts along the light must meet the box.
bool MaySunReach(const Enclosure& enclosure, Vec3 light, const Bounds& bounds) {
    if (!enclosure.shadesWithin || bounds.Empty() || !Holds(enclosure.room, bounds)) return true;
    return std::ranges::any_of(enclosure.openings, [&](const std::array<Vec3, 4>& corners) {
        const Vec3 center = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
        Vec3 inward = Normalized(Cross(corners[1] - corners[0], corners[2] - corners[0]));
        if (Dot(inward, enclosure.room.Center() - center) < 0) inward = -inward;
        if (!(Dot(inward, light) > 0)) return false;
        if (!MeetsPlane(Vec4(inward, -Dot(inward, center)), bounds)) return false;
        for (int i = 0; i < 4; ++i) {
            Vec3 normal = Cross(corners[(i + 1) % 4] - corners[i], light);
            if (Dot(normal, center - corners[i]) < 0) normal = -normal;
            if (!MeetsPlane(Vec4(normal, -Dot(normal, corners[i])), bounds)) return false;
        }
        return true;
    });
}

bool AnyHides(std::span<const EnclosedSight> sights, const Bounds& bounds) {
    return std::ranges::any_of(sights, [&](const EnclosedSight& sight) { return sight.Hides(bounds); });
}

// A threshold belongs to the coarser side: at exactly DetailDistance(1) the answer is 1, if
// CoarsestDetail allows it.
int DetailAt(float distance) {
    int detail = 0;
    while (detail < CoarsestDetail && distance >= DetailDistance(detail + 1)) ++detail;
    return detail;
}

}  // namespace lumora::engine
