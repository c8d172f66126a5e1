#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Convex.h"

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace lumora::engine {

/// Triangles in a space of their own, sorted into a tree of boxes. Both of their sides are solid.
class TriangleTree {
public:
    /// `indices` holds three per triangle and at least one triangle.
    TriangleTree(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices);
    ~TriangleTree();

    /// The first triangle within `length` along the unit `direction`, in the tree's space.
    std::optional<Contact> Raycast(const glm::dvec3& origin, const glm::dvec3& direction, double length) const;

    /// Appends the triangles that may reach into `region` of the tree's space, placed in the world by `toWorld`,
    /// that reach into `worldRegion` there.
    void Collect(const Aabb& region, const glm::dmat4& toWorld, const Aabb& worldRegion,
                 std::vector<Convex>& triangles) const;

private:
    std::vector<glm::vec3> vertices_;
    std::vector<std::uint32_t> indices_;
    std::unique_ptr<btTriangleIndexVertexArray> view_;
    std::unique_ptr<btBvhTriangleMeshShape> tree_;
};

}  // namespace lumora::engine
