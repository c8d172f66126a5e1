/*
 * Answers ray and region queries against a mesh by taking them into the mesh's space and bringing
 * the results back to the world. Both kinds first ask Tree(), which finds or builds the shared
 * tree, and find nothing when the mesh has no triangles. The shared map holds weak pointers, so a
 * tree lives only as long as someone else, such as a collider, keeps it.
 */
#include "engine/physics/MeshCollider.h"

#include <limits>
#include <unordered_map>

#include "engine/physics/TriangleTree.h"

namespace lumora::engine {
namespace {

/// The trees of the meshes that some collider uses: a village places one model many times.
std::unordered_map<const Mesh*, std::weak_ptr<const TriangleTree>>& SharedTrees() {
    static std::unordered_map<const Mesh*, std::weak_ptr<const TriangleTree>> trees;
    return trees;
}

// The box around all eight corners once placed. The bits of `corner` choose them: 5 is binary 101
// and takes max x, min y and max z.
Aabb Transformed(const Aabb& box, const glm::dmat4& by) {
    Aabb moved{glm::dvec3(std::numeric_limits<double>::max()), glm::dvec3(std::numeric_limits<double>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        const glm::dvec3 point(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                               corner & 4 ? box.max.z : box.min.z);
        const glm::dvec3 placed(by * glm::dvec4(point, 1));
        moved = {glm::min(moved.min, placed), glm::max(moved.max, placed)};
    }
    return moved;
}

}  // namespace

MeshCollider::MeshCollider(MeshPtr mesh) : mesh_(std::move(mesh)) {}

MeshCollider::~MeshCollider() = default;

void MeshCollider::OnMoved() {
    Reshaped();
}

Aabb MeshCollider::Extent() const {
    const Bounds& local = mesh_->LocalBounds();
    const Bounds world = (local.Empty() ? Bounds{Vec3(0), Vec3(0)} : local).Transformed(Owner().WorldMatrix());
    return {world.min, world.max};
}

void MeshCollider::CollectSolids(const Aabb& region, std::vector<Convex>& solids) const {
    const TriangleTree* tree = Tree();
    if (!tree) return;
    const glm::dmat4 toWorld(Owner().WorldMatrix());
    // The region's box in mesh space may be larger than the region itself, so the world region
    // goes along for a second test.
    tree->Collect(Transformed(region, glm::inverse(toWorld)), toWorld, region, solids);
}

std::optional<Contact> MeshCollider::Trace(const glm::dvec3& origin, const glm::dvec3& direction, double length) const {
    const TriangleTree* tree = Tree();
    if (!tree) return std::nullopt;
    const glm::dmat4 toWorld(Owner().WorldMatrix());
    const glm::dmat4 toMesh = glm::inverse(toWorld);
    const glm::dvec3 from(toMesh * glm::dvec4(origin, 1));
    const glm::dvec3 way(toMesh * glm::dvec4(direction * length, 0));
    const double meshLength = glm::length(way);
    if (meshLength <= 0) return std::nullopt;
    const std::optional<Contact> found = tree->Raycast(from, way / meshLength, meshLength);
    if (!found) return std::nullopt;
    // The matrix may scale, but a fraction of the ray is the same in both spaces. At scale 2 a 10
    // m ray is 5 long in the mesh, and a hit at 2 there lies 2 / 5 * 10 = 4 m along.
    const double distance = found->distance / meshLength * length;
    // The inverse transpose keeps the normal at right angles to the surface under uneven scale.
    const glm::dvec3 normal = glm::transpose(glm::dmat3(toMesh)) * found->normal;
    return Contact{.distance = distance, .point = origin + direction * distance, .normal = glm::normalize(normal)};
}

const TriangleTree* MeshCollider::Tree() const {
    if (tree_ || mesh_->TriangleCount() == 0) return tree_.get();

    std::weak_ptr<const TriangleTree>& shared = SharedTrees()[mesh_.get()];
    tree_ = shared.lock();
    if (tree_) return tree_.get();
    Triangles indices;
    for (const Triangles& part : mesh_->Data().subMeshes) indices.insert(indices.end(), part.begin(), part.end());
    tree_ = std::make_shared<const TriangleTree>(mesh_->Data().positions, std::move(indices));
    shared = tree_;
    return tree_.get();
}

}  // namespace lumora::engine
