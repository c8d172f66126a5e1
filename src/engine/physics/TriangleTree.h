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

/// Triangles in world space, sorted into a tree of boxes. Both of their sides are solid.
class TriangleTree {
public:
    /// `indices` holds three per triangle and at least one triangle.
    TriangleTree(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices);
    ~TriangleTree();

    /// The first triangle within `length` along the unit `direction`.
    std::optional<Contact> Raycast(const glm::dvec3& origin, const glm::dvec3& direction, double length) const;

    /// Appends the triangles that may reach into `region`.
    void Collect(const Aabb& region, std::vector<Convex>& triangles) const;

private:
    std::vector<glm::vec3> vertices_;
    std::vector<std::uint32_t> indices_;
    std::unique_ptr<btTriangleIndexVertexArray> view_;
    std::unique_ptr<btBvhTriangleMeshShape> tree_;
};

}  // namespace lumora::engine
