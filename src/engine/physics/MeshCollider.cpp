#include "engine/physics/MeshCollider.h"

#include "engine/physics/TriangleTree.h"

namespace lumora::engine {

MeshCollider::MeshCollider(MeshPtr mesh) : mesh_(std::move(mesh)) {}

MeshCollider::~MeshCollider() = default;

void MeshCollider::OnMoved() {
    tree_.reset();
    Reshaped();
}

Aabb MeshCollider::Extent() const {
    const Bounds& local = mesh_->LocalBounds();
    const Bounds world = (local.Empty() ? Bounds{Vec3(0), Vec3(0)} : local).Transformed(Owner().WorldMatrix());
    return {world.min, world.max};
}

void MeshCollider::CollectSolids(const Aabb& region, std::vector<Convex>& solids) const {
    if (const TriangleTree* tree = Tree()) tree->Collect(region, solids);
}

std::optional<Contact> MeshCollider::Trace(const glm::dvec3& origin, const glm::dvec3& direction, double length) const {
    const TriangleTree* tree = Tree();
    return tree ? tree->Raycast(origin, direction, length) : std::nullopt;
}

const TriangleTree* MeshCollider::Tree() const {
    if (tree_ || mesh_->TriangleCount() == 0) return tree_.get();

    std::vector<Vec3> vertices = mesh_->Data().positions;
    for (Vec3& vertex : vertices) vertex = Owner().ToWorldPoint(vertex);
    Triangles indices;
    for (const Triangles& part : mesh_->Data().subMeshes) indices.insert(indices.end(), part.begin(), part.end());
    tree_ = std::make_unique<TriangleTree>(std::move(vertices), std::move(indices));
    return tree_.get();
}

}  // namespace lumora::engine
