#include "engine/render/batching/MeshClusters.h"

#include <numeric>

#include "engine/render/batching/Simplify.h"

namespace lumora::engine {
namespace {

using Face = Cluster::Face;

constexpr std::size_t ClusterTriangles = 1024;
/// Things scattered over a wide area are cut finer, or the far ones would be drawn as finely as the nearest.
constexpr std::size_t ScatteredClusterTriangles = 128;
/// A mesh no wider than this stays in one piece, however many triangles it has.
constexpr float CompactWidth = 16;
/// Larger islands (the land, a road) may be cut.
constexpr int WholeIslandTriangles = 512;
/// Up to here an island is a box or a pane. Simplified, it could sink into the wall that it lies on.
constexpr int PlainIslandTriangles = 24;
/// How far a simplified surface may stray, in pixels.
constexpr float AllowedError = 0.5f;
/// The width, in pixels, below which a strip is not worth drawing.
constexpr float ThinnestVisibleStrip = 0.35f;

/// For each vertex, a number that it shares with all that are connected to it by triangles or by their position.
std::vector<std::uint32_t> LabelIslands(const MeshData& mesh, const Triangles& triangles) {
    std::vector<std::uint32_t> labels = WeldPositions(mesh.positions);
    std::vector<std::uint32_t> parents(labels.size());
    std::iota(parents.begin(), parents.end(), 0);
    const auto rootOf = [&](std::uint32_t label) {
        while (parents[label] != label) label = parents[label] = parents[parents[label]];
        return label;
    };
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const std::uint32_t root = rootOf(labels[triangles[i]]);
        parents[rootOf(labels[triangles[i + 1]])] = root;
        parents[rootOf(labels[triangles[i + 2]])] = root;
    }
    for (std::uint32_t& label : labels) label = rootOf(label);
    return labels;
}

std::vector<Face> FacesOf(const MeshData& mesh, const Triangles& triangles) {
    struct Measure {
        Bounds bounds;
        float area = 0;
        int triangles = 0;
        Vec3 facing{0};    // twice the sum of its faces' areas, each along its normal
        float volume = 0;  // six times what it encloses

        /// A leaf with a face on each side has no rim to hold it open, so simplifying would fold it away.
        bool IsTwoSidedSheet() const { return Length(facing) + std::abs(volume) < 0.001f * area; }
        /// Of a closed body only one side is ever seen.
        float VisibleArea() const { return Length(facing) < 0.2f * area ? area / 3 : area; }
    };
    const std::vector<std::uint32_t> labels = LabelIslands(mesh, triangles);
    std::vector<Measure> islands(labels.size());
    std::vector<Face> faces(triangles.size() / 3);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        std::copy_n(&triangles[i * 3], 3, faces[i].corners.begin());
        const Vec3 a = mesh.positions[faces[i].corners[0]];
        const Vec3 b = mesh.positions[faces[i].corners[1]];
        const Vec3 c = mesh.positions[faces[i].corners[2]];
        Measure& island = islands[labels[faces[i].corners[0]]];
        for (const Vec3 corner : {a, b, c}) island.bounds.Include(corner);
        island.area += Length(Cross(b - a, c - a)) / 2;
        island.facing += Cross(b - a, c - a);
        island.volume += Dot(a, Cross(b, c));
        ++island.triangles;
        faces[i].anchor = (a + b + c) / 3.f;
    }
    for (Face& face : faces) {
        const Measure& island = islands[labels[face.corners[0]]];
        const float span = std::max(Length(island.bounds.Size()), 1e-6f);
        face.vanishesAt = std::min(span / SmallestVisibleSpan, island.VisibleArea() / span / ThinnestVisibleStrip);
        face.islandTriangles = island.IsTwoSidedSheet() ? PlainIslandTriangles : island.triangles;
        if (island.triangles <= WholeIslandTriangles) face.anchor = island.bounds.Center();
    }
    return faces;
}

/// Halves the ground plan until each part is small.
void Cut(const MeshData& mesh, int subMesh, std::span<Face> faces, std::vector<Cluster>& clusters) {
    Bounds anchors;
    for (const Face& face : faces) anchors.Include(face.anchor);
    const int axis = anchors.Size().x > anchors.Size().z ? 0 : 2;
    const float middle = anchors.Center()[axis];
    const bool scattered =
        std::ranges::all_of(faces, [](const Face& face) { return face.islandTriangles <= WholeIslandTriangles; });
    const std::size_t most = scattered ? ScatteredClusterTriangles : ClusterTriangles;
    if (faces.size() <= most || anchors.Size()[axis] <= CompactWidth || !(middle > anchors.min[axis]) ||
        !(middle < anchors.max[axis])) {
        clusters.emplace_back(mesh, subMesh, faces);
        return;
    }
    const auto upper =
        std::ranges::stable_partition(faces, [&](const Face& face) { return face.anchor[axis] < middle; });
    Cut(mesh, subMesh, {faces.begin(), upper.begin()}, clusters);
    Cut(mesh, subMesh, upper, clusters);
}

/// The patch of triangles that are given by indices into the mesh's lists.
Patch Compact(Triangles triangles) {
    Patch patch{.triangles = std::move(triangles)};
    if (patch.triangles.empty()) return patch;
    constexpr std::uint32_t Unseen = std::numeric_limits<std::uint32_t>::max();
    const auto [lowest, highest] = std::ranges::minmax(patch.triangles);
    std::vector<std::uint32_t> renumbered(highest - lowest + 1, Unseen);
    for (std::uint32_t& corner : patch.triangles) {
        std::uint32_t& number = renumbered[corner - lowest];
        if (number == Unseen) {
            number = static_cast<std::uint32_t>(patch.vertices.size());
            patch.vertices.push_back(corner);
        }
        corner = number;
    }
    return patch;
}

}  // namespace

Cluster::Cluster(const MeshData& mesh, int subMesh, std::span<const Face> faces) : mesh_(&mesh), subMesh_(subMesh) {
    Triangles triangles;
    triangles.reserve(faces.size() * 3);
    islands_.reserve(faces.size());
    for (const Face& face : faces) {
        triangles.insert(triangles.end(), face.corners.begin(), face.corners.end());
        islands_.push_back({face.vanishesAt, face.islandTriangles});
        firstLoss_ = std::min(firstLoss_, face.islandTriangles > PlainIslandTriangles ? 0 : face.vanishesAt);
        rounded_ |= face.islandTriangles > PlainIslandTriangles;
    }
    full_ = Compact(std::move(triangles));
    for (const std::uint32_t vertex : full_.vertices) bounds_.Include(mesh.positions[vertex]);
}

Patch& Cluster::At(float pixelSize, Rim rim) {
    if (!(pixelSize > firstLoss_)) return full_;
    const int exponent = std::ilogb(pixelSize);
    const auto [entry, added] = (rim == Rim::Fixed ? outlined_ : coarse_).try_emplace(exponent);
    if (added) entry->second = Reduce(std::ldexp(1.f, exponent), false, rim);
    return entry->second;
}

Patch& Cluster::Rounded(float pixelSize) {
    if (!rounded_ || !(pixelSize > 0)) return full_;
    const int exponent = std::ilogb(pixelSize);
    const auto [entry, added] = roundedOnly_.try_emplace(exponent);
    if (added) entry->second = Reduce(std::ldexp(1.f, exponent), true, Rim::Free);
    return entry->second;
}

Patch Cluster::Reduce(float pixelSize, bool keepAll, Rim rim) const {
    Triangles kept;
    Triangles rounded;
    bool cut = false;
    for (std::size_t face = 0; face < islands_.size(); ++face) {
        const Island& island = islands_[face];
        if (!keepAll && island.vanishesAt < pixelSize) continue;
        cut |= island.triangles > WholeIslandTriangles && mesh_->subMeshes[subMesh_].size() > full_.triangles.size();
        Triangles& list = island.triangles > PlainIslandTriangles ? rounded : kept;
        for (int corner = 0; corner < 3; ++corner) list.push_back(full_.vertices[full_.triangles[face * 3 + corner]]);
    }
    // The rim of a cut island must go on meeting its other parts.
    if (cut) rim = Rim::Fixed;
    const Triangles simplified = Simplify(*mesh_, rounded, pixelSize * AllowedError, rim);
    kept.insert(kept.end(), simplified.begin(), simplified.end());
    return Compact(std::move(kept));
}

MeshClusters::MeshClusters(MeshPtr source) : mesh(std::move(source)) {
    for (int subMesh = 0; subMesh < mesh->SubMeshCount(); ++subMesh) {
        const Triangles& triangles = mesh->Data().subMeshes[subMesh];
        if (triangles.empty()) continue;
        std::vector<Face> faces = FacesOf(mesh->Data(), triangles);
        Cut(mesh->Data(), subMesh, faces, clusters);
    }
}

}  // namespace lumora::engine
