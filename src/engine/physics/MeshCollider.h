#pragma once

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace lumora::engine {

class TriangleTree;

/// The triangles of a mesh, solid from both sides. Their tree is sorted in the mesh's own space when a query first
/// reaches it, once for every collider of that mesh, wherever each stands.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(MeshPtr mesh);
    ~MeshCollider() override;

    const MeshPtr& GetMesh() const { return mesh_; }
    /// Sorts the triangles now rather than when a query first reaches them.
    void Prepare() const { Tree(); }

private:
    void OnMoved() override;
    Aabb Extent() const override;
    void CollectSolids(const Aabb& region, std::vector<Convex>& solids) const override;
    std::optional<Contact> Trace(const glm::dvec3& origin, const glm::dvec3& direction, double length) const override;

    /// Null for a mesh without triangles.
    const TriangleTree* Tree() const;

    MeshPtr mesh_;
    mutable std::shared_ptr<const TriangleTree> tree_;
};

}  // namespace lumora::engine
