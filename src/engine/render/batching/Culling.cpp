#include "engine/render/batching/Culling.h"

namespace lumora::engine {

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[axis * 2] = rows[3] + rows[axis];
        planes_[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Meets(const Bounds& bounds) const {
    const Vec3 center = bounds.Center();
    const Vec3 extents = bounds.Extents();
    return std::ranges::all_of(planes_, [&](Vec4 plane) {
        return Dot(Vec3(plane), center) + plane.w + Dot(glm::abs(Vec3(plane)), extents) >= 0;
    });
}

int DetailAt(float distance) {
    int detail = 0;
    while (detail < CoarsestDetail && distance >= DetailDistance(detail + 1)) ++detail;
    return detail;
}

}  // namespace lumora::engine
