#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/Color.h"
#include "core/Math.h"

namespace lumora::engine {

/// The most bones that one skinned mesh can follow.
inline constexpr int MaxBones = 48;

/// Up to four bones that move a vertex. The weights add up to 1.
struct SkinWeights {
    std::array<std::uint8_t, 4> bones{};
    Vec4 weights{1, 0, 0, 0};
};

/// Three vertex indices a triangle; its front is along (b - a) x (c - a).
using Triangles = std::vector<std::uint32_t>;

/// Geometry being put together. Each vertex list but `positions` is either empty or as long as `positions`.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Pixel> colors;  ///< sRGB; they multiply the material's colour.
    std::vector<SkinWeights> skin;
    std::vector<Mat4> bindPoses;       ///< Per bone, from the mesh's space to the bone's at rest.
    std::vector<Triangles> subMeshes;  ///< Each is drawn with the renderer's material of the same index.

    /// Averages the normals of the triangles that share each vertex.
    void RecalculateNormals();

    /// Adds one sub-mesh of `source`, moved by `matrix`, to the sub-mesh `target`. Only the vertices it uses are
    /// taken; a mirroring matrix keeps the fronts outside. Skin weights are dropped.
    void Append(const MeshData& source, int subMesh, const Mat4& matrix, int target = 0);
};

/// Finished geometry. It never changes, so renderers and colliders share it freely; to alter one, copy its `Data()`
/// into a new mesh.
class Mesh {
public:
    /// Missing normals are calculated. Throws `std::invalid_argument` when the lists differ in length, an index or
    /// a bone is out of range, or a position is not finite.
    Mesh(std::string name, MeshData data);

    const std::string& Name() const { return name_; }
    const MeshData& Data() const { return data_; }
    const Bounds& LocalBounds() const { return bounds_; }
    int VertexCount() const { return static_cast<int>(data_.positions.size()); }
    int SubMeshCount() const { return static_cast<int>(data_.subMeshes.size()); }
    int TriangleCount() const;
    bool IsSkinned() const { return !data_.skin.empty(); }

private:
    std::string name_;
    MeshData data_;
    Bounds bounds_;
};

using MeshPtr = std::shared_ptr<const Mesh>;

MeshPtr MakeMesh(std::string name, MeshData data);
/// A mesh of one sub-mesh with calculated normals.
MeshPtr MakeMesh(std::string name, std::vector<Vec3> positions, Triangles triangles, std::vector<Vec2> uvs = {});

/// One sub-mesh of a mesh and where it goes in a combined one.
struct MeshPlacement {
    MeshPtr mesh;
    Mat4 matrix{1};
    int subMesh = 0;
};

/// All of `parts` as one mesh with one sub-mesh.
MeshPtr CombineMeshes(std::string name, std::span<const MeshPlacement> parts);

/// Whether the matrix turns triangles inside out.
bool Mirrors(const Mat4& matrix);
/// Turns normals as `matrix` turns surfaces, but does not keep their length. Flattening scales are fine.
glm::mat3 NormalMatrix(const Mat4& matrix);

}  // namespace lumora::engine
