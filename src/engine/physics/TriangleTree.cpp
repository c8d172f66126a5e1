/*
 * Puts a Bullet triangle mesh shape over vertex and index arrays that this class owns. Bullet does
 * not copy them: `view_` points into the vectors and `tree_` refers to `view_`, so the vectors
 * must not change after construction, and the order of the members destroys the tree first. Both
 * queries pass Bullet a callback object that lives for that one call and gathers the result.
 */
#include "engine/physics/TriangleTree.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <utility>

#include "engine/physics/BulletMath.h"

namespace lumora::engine {
namespace {

/// Bullet's compact tree nodes have this many bits left for a triangle's number.
constexpr int CompactTreeLimit = 1 << (31 - MAX_NUM_PARTS_IN_BITS);

// Bullet takes the returned fraction as the new end of the ray, so farther triangles are no longer
// reported and the last report is the nearest. Without flags it also hits back faces and turns the
// normal toward the ray's start.
struct NearestTriangle final : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
        normal = FromBullet(hitNormal);
        return fraction;
    }

    std::optional<glm::dvec3> normal;
};

struct TriangleCollector final : btTriangleCallback {
    TriangleCollector(const glm::dmat4& placed, const Aabb& within, std::vector<Convex>& into)
        : toWorld(placed), region(within), triangles(into) {}

    void processTriangle(btVector3* corners, int, int) override {
        const auto placed = [&](int corner) {
            return glm::dvec3(toWorld * glm::dvec4(FromBullet(corners[corner]), 1));
        };
        const auto triangle = Convex::Triangle(placed(0), placed(1), placed(2));
        // Bullet offers triangles by their boxes in the tree's space, which may be too many. This
        // drops those whose world box misses the region.
        if (triangle.Bounds().Meets(region)) triangles.push_back(triangle);
    }

    const glm::dmat4& toWorld;
    const Aabb& region;
    std::vector<Convex>& triangles;
};

}  // namespace

TriangleTree::TriangleTree(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)),
      indices_(std::move(indices)),
      view_(std::make_unique<btTriangleIndexVertexArray>()) {
    btIndexedMesh mesh;
    mesh.m_numTriangles = static_cast<int>(indices_.size() / 3);
    mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices_.data());
    mesh.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    mesh.m_numVertices = static_cast<int>(vertices_.size());
    mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices_.data());
    mesh.m_vertexStride = sizeof(glm::vec3);
    // Must match glm::vec3, as a Bullet built for doubles would otherwise assume doubles.
    mesh.m_vertexType = PHY_FLOAT;
    view_->addIndexedMesh(mesh);

    // Left to itself, Bullet walks all the triangles six times to find this box.
    Aabb bounds{vertices_.front(), vertices_.front()};
    for (const glm::dvec3 vertex : vertices_) bounds = {glm::min(bounds.min, vertex), glm::max(bounds.max, vertex)};
    // Has to be set before the shape below is made, since its constructor reads the box.
    view_->setPremadeAabb(ToBullet(bounds.min), ToBullet(bounds.max));
    // The flag asks for compact nodes, which larger meshes must do without. With 10 bits for parts
    // the limit is 1 << 21, or 2,097,152 triangles.
    tree_ = std::make_unique<btBvhTriangleMeshShape>(view_.get(), mesh.m_numTriangles < CompactTreeLimit);
}

// Defined here, where the Bullet types that the header only declares are complete.
TriangleTree::~TriangleTree() = default;

std::optional<Contact> TriangleTree::Raycast(const glm::dvec3& origin, const glm::dvec3& direction,
                                             double length) const {
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + direction * length);
    NearestTriangle nearest(from, to);
    tree_->performRaycast(&nearest, from, to);
    if (!nearest.normal) return {};
    // The fraction runs from 0 to 1 along the ray: 0.25 of a length of 8 is 2.
    const double distance = nearest.m_hitFraction * length;
    return Contact{.distance = distance, .point = origin + direction * distance, .normal = *nearest.normal};
}

void TriangleTree::Collect(const Aabb& region, const glm::dmat4& toWorld, const Aabb& worldRegion,
                           std::vector<Convex>& triangles) const {
    TriangleCollector collector(toWorld, worldRegion, triangles);
    tree_->processAllTriangles(&collector, ToBullet(region.min), ToBullet(region.max));
}

}  // namespace lumora::engine
