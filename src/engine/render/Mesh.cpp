/*
 * Puts geometry together and checks it before it is frozen into a `Mesh`. `MeshData` is the
 * editable stage: `Append` gathers moved sub-meshes in it and `RecalculateNormals` shades it. Both
 * use indices unchecked, so their data must already be in range. The `Mesh` constructor takes the
 * data over, rejects faults, fills in missing normals and measures the bounds; `MakeMesh` and
 * `CombineMeshes` both end there.
 */
#include "engine/render/Mesh.h"

#include <stdexcept>

namespace lumora::engine {
namespace {

// Marks a source vertex that has no new number yet.
constexpr std::uint32_t Unused = std::numeric_limits<std::uint32_t>::max();
constexpr Pixel WhitePixel{255, 255, 255, 255};

/// Adds the source's values of the `taken` vertices to a list that had `count` vertices, padding the side without any.
template <class T>
void AppendOptional(std::vector<T>& list, std::size_t count, const std::vector<T>& source,
                    std::span<const std::uint32_t> taken, T padding) {
    if (list.empty() && source.empty()) return;
    // An empty list grows to `count` paddings first, so old vertices keep their places. With 4
    // uncoloured vertices and 3 taken from a coloured source, the list becomes 4 whites and then
    // the 3 colours.
    list.resize(count, padding);
    for (const std::uint32_t vertex : taken) list.push_back(source.empty() ? padding : source[vertex]);
}

/// What is wrong with the data, or null.
const char* FindFault(const MeshData& data) {
    const std::size_t count = data.positions.size();
    for (const std::size_t size : {data.normals.size(), data.uvs.size(), data.colors.size(), data.skin.size()}) {
        if (size != 0 && size != count) return "its vertex lists differ in length";
    }
    if (!std::ranges::all_of(data.positions, IsFinite)) return "a position is not finite";
    for (const Triangles& triangles : data.subMeshes) {
        if (triangles.size() % 3 != 0) return "a triangle is incomplete";
        // The test for emptiness must come first, since `std::ranges::max` needs at least one
        // element.
        if (!triangles.empty() && std::ranges::max(triangles) >= count) return "an index is out of range";
    }
    if (data.bindPoses.size() > MaxBones) return "it has too many bones";
    for (const SkinWeights& skin : data.skin) {
        // All four bone numbers count, even those of zero weight, so a skinned mesh needs at least
        // one bind pose.
        if (std::ranges::max(skin.bones) >= data.bindPoses.size()) return "a bone is out of range";
    }
    return nullptr;
}

/// Unlike `Normalized`, it keeps the direction of the tiny vectors that small triangles and large scales give.
Vec3 UnitOrUp(Vec3 direction) {
    const float length = Length(direction);
    return length > 0 ? direction / length : Axis::Up;
}

}  // namespace

void MeshData::RecalculateNormals() {
    normals.assign(positions.size(), Vec3(0));
    for (const Triangles& triangles : subMeshes) {
        for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
            const std::uint32_t* corner = &triangles[first];
            const Vec3 origin = positions[corner[0]];
            // Left at its full length, which is twice the triangle's area, so large triangles sway
            // a shared normal more than small ones.
            const Vec3 front = Cross(positions[corner[1]] - origin, positions[corner[2]] - origin);
            for (int i = 0; i < 3; ++i) normals[corner[i]] += front;
        }
    }
    // Vertices that no triangle uses, or only triangles without area, still hold zero here and get
    // `Axis::Up`.
    for (Vec3& normal : normals) normal = UnitOrUp(normal);
}

void MeshData::Append(const MeshData& source, int subMesh, const Mat4& matrix, int target) {
    if (std::ssize(subMeshes) <= target) subMeshes.resize(target + 1);
    Triangles& triangles = subMeshes[target];
    const std::size_t firstIndex = triangles.size();
    // Taken before any vertex is added: it is the number of the first new vertex and the length to
    // which `AppendOptional` pads.
    const std::size_t count = positions.size();

    std::vector<std::uint32_t> renumbered(source.positions.size(), Unused);
    std::vector<std::uint32_t> taken;
    // Numbers vertices in order of first use. With 10 vertices present, the source indices 7, 5,
    // 9, 7 become 10, 11, 12, 10, and `taken` holds 7, 5, 9. A `subMesh` out of range throws.
    for (const std::uint32_t vertex : source.subMeshes.at(subMesh)) {
        if (renumbered[vertex] == Unused) {
            renumbered[vertex] = static_cast<std::uint32_t>(count + taken.size());
            taken.push_back(vertex);
        }
        triangles.push_back(renumbered[vertex]);
    }
    if (Mirrors(matrix)) {
        // Swapping two corners reverses the winding that the mirror reversed. It starts at
        // `firstIndex` to leave the earlier triangles alone.
        for (std::size_t i = firstIndex; i < triangles.size(); i += 3) std::swap(triangles[i + 1], triangles[i + 2]);
    }

    for (const std::uint32_t vertex : taken) positions.push_back(TransformPoint(matrix, source.positions[vertex]));
    AppendOptional(normals, count, source.normals, taken, Axis::Up);
    AppendOptional(uvs, count, source.uvs, taken, Vec2(0));
    AppendOptional(colors, count, source.colors, taken, WhitePixel);
    const glm::mat3 turn = NormalMatrix(matrix);
    // Turns the new normals only. When neither side has normals the list is empty and nothing runs
    // here; the `Mesh` constructor calculates them later.
    for (std::size_t i = count; i < normals.size(); ++i) normals[i] = UnitOrUp(turn * normals[i]);
}

Mesh::Mesh(std::string name, MeshData data) : name_(std::move(name)), data_(std::move(data)) {
    if (const char* fault = FindFault(data_)) throw std::invalid_argument(fmt::format("Mesh {}: {}", name_, fault));
    // Must follow the check, because the calculation indexes `positions` without testing.
    if (data_.normals.empty()) data_.RecalculateNormals();
    for (const Vec3 position : data_.positions) bounds_.Include(position);
}

int Mesh::TriangleCount() const {
    std::size_t indices = 0;
    for (const Triangles& triangles : data_.subMeshes) indices += triangles.size();
    return static_cast<int>(indices / 3);
}

MeshPtr MakeMesh(std::string name, MeshData data) {
    return std::make_shared<Mesh>(std::move(name), std::move(data));
}

MeshPtr MakeMesh(std::string name, std::vector<Vec3> positions, Triangles triangles, std::vector<Vec2> uvs) {
    MeshData data{.positions = std::move(positions), .uvs = std::move(uvs)};
    data.subMeshes.push_back(std::move(triangles));
    return MakeMesh(std::move(name), std::move(data));
}

MeshPtr CombineMeshes(std::string name, std::span<const MeshPlacement> parts) {
    MeshData data;
    data.subMeshes.resize(1);
    for (const MeshPlacement& part : parts) data.Append(part.mesh->Data(), part.subMesh, part.matrix);
    return MakeMesh(std::move(name), std::move(data));
}

bool Mirrors(const Mat4& matrix) {
    return glm::determinant(glm::mat3(matrix)) < 0;
}

glm::mat3 NormalMatrix(const Mat4& matrix) {
    const Vec3 x = matrix[0];
    const Vec3 y = matrix[1];
    const Vec3 z = matrix[2];
    // The cofactor matrix is the inverse transpose times the determinant, found without dividing,
    // so a flattening scale of determinant 0 works too. Scaling x by 2 gives the diagonal (1, 2,
    // 2): the normal (1, 1, 0) becomes (1, 2, 0) and leans away from the stretched axis.
    const glm::mat3 cofactors(Cross(y, z), Cross(z, x), Cross(x, y));
    // A mirror's negative determinant would turn the normals inward; the minus undoes that.
    return Mirrors(matrix) ? -cofactors : cofactors;
}

}  // namespace lumora::engine
