#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/batching/Simplify.h"
#include "engine/render/gl/GpuMesh.h"

namespace lumora::engine {

/// Triangles over a compact list of a mesh's vertices.
struct Patch {
    std::vector<std::uint32_t> vertices;  ///< Indices into the mesh's lists.
    Triangles triangles;                  ///< Indices into `vertices`.
    std::optional<GpuMesh> uploaded;      ///< Made when the patch is first drawn by itself.
};

/// Something narrower than this many pixels from corner to corner is not worth drawing.
inline constexpr float SmallestVisibleSpan = 2.5f;

/// Neighbouring triangles of one sub-mesh, which are culled together, and their coarser versions.
class Cluster {
public:
    /// A triangle, with what it shares with all that are connected to it: its island.
    struct Face {
        std::array<std::uint32_t, 3> corners;
        Vec3 anchor;       ///< Faces with one anchor stay in one cluster.
        float vanishesAt;  ///< The pixel size from which the island is too small or too thin to see.
        int islandTriangles;
    };

    Cluster(const MeshData& mesh, int subMesh, std::span<const Face> faces);

    const MeshData& Source() const { return *mesh_; }
    int SubMesh() const { return subMesh_; }
    const Bounds& LocalBounds() const { return bounds_; }

    /// A version that looks right where a pixel covers `pixelSize` of the mesh's units; 0 gives every triangle.
    /// With a fixed rim, what stays keeps its outline.
    Patch& At(float pixelSize, Rim rim = Rim::Free);
    /// Every triangle of its plain parts, and its rounded ones simplified for `pixelSize`: nothing is left out.
    Patch& Rounded(float pixelSize);

private:
    struct Island {
        float vanishesAt;
        int triangles;
    };

    /// Leaves out what vanishes at `pixelSize` unless `keepAll`, and simplifies what is rounded.
    Patch Reduce(float pixelSize, bool keepAll, Rim rim) const;

    const MeshData* mesh_;
    int subMesh_;
    Bounds bounds_;
    Patch full_;
    std::vector<Island> islands_;       // by triangle
    float firstLoss_ = Infinity;        // below this pixel size `full_` is all there is
    bool rounded_ = false;              // it has islands that can be simplified
    std::map<int, Patch> coarse_;       // by the pixel size's binary exponent
    std::map<int, Patch> outlined_;     // the same, with a fixed rim
    std::map<int, Patch> roundedOnly_;  // the same
};

/// A mesh cut into clusters.
struct MeshClusters {
    explicit MeshClusters(MeshPtr source);

    MeshPtr mesh;
    std::vector<Cluster> clusters;
};

}  // namespace lumora::engine
