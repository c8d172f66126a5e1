#pragma once

#include <vector>

#include "engine/render/batching/MeshBaker.h"

namespace lumora::engine {

class SkinnedMeshRenderer;

/// One draw of this frame.
struct DrawItem {
    const GpuMesh* mesh = nullptr;
    int casterTriangles = 0;  ///< So many of the first cast shadows.
    const Material* material = nullptr;
    Finish finish;
    const Mat4* matrix = nullptr;  ///< Null when the vertices are in world space.
    const SkinnedMeshRenderer* skin = nullptr;
    Bounds bounds;
    float distance = 0;  ///< From the eye.
    int detail = 0;
};

using DrawItems = std::vector<DrawItem>;

}  // namespace lumora::engine
