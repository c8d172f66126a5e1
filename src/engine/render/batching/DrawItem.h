#pragma once

#include <vector>

#include "engine/render/batching/Culling.h"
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
    bool nearShadows = false;  ///< Within the shadow map.
};

/// The draws of one picture.
struct DrawItems {
    std::vector<DrawItem> seen;
    std::vector<DrawItem> casters;

    /// Files the item with the passes that need it, if any.
    void Add(DrawItem item, const Sight& sight) {
        item.distance = sight.DistanceTo(item.bounds);
        item.nearShadows = sight.shadow && sight.shadow->Meets(item.bounds);
        if (sight.view.Meets(item.bounds)) seen.push_back(item);
        if (item.nearShadows && item.casterTriangles > 0) casters.push_back(item);
    }
};

}  // namespace lumora::engine
