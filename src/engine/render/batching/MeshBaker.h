#pragma once

#include "engine/render/Material.h"
#include "engine/render/batching/MeshClusters.h"

namespace lumora::engine {

/// The numbers of a material that ride in vertices. A mesh drawn by itself is baked with these defaults and
/// multiplied by its own finish in the shader; a merged one the other way round.
struct Finish {
    Vec4 color{1};    ///< Linear.
    Vec4 surface{1};  ///< As `GpuVertex::surface`.
    Vec2 tiling{1};

    static Finish Of(const Material& material, bool receivesShadows);
};

/// Gathers patches into one mesh for the graphics device. It keeps its memory from one mesh to the next.
class MeshBaker {
public:
    void Add(const MeshData& mesh, const Patch& patch, const Mat4& matrix, const Finish& finish);
    int TriangleCount() const { return static_cast<int>(indices_.size() / 3); }
    /// Hands over all that was added, and starts afresh.
    GpuMesh Take();

    /// The patch by itself, in its mesh's space and with its skin.
    const GpuMesh& Alone(const MeshData& mesh, Patch& patch);

private:
    std::vector<GpuVertex> vertices_;
    std::vector<SkinWeights> skin_;
    Triangles indices_;
};

}  // namespace lumora::engine
