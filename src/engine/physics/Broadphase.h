#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/Collider.h"

namespace lumora::engine {

/// The scene's running colliders in a tree of boxes. Changes are noted when they happen and applied by the next search.
class Broadphase {
public:
    Broadphase();
    ~Broadphase();

    /// The collider is new, has moved or has changed shape.
    void Refresh(Collider& collider);
    void Remove(Collider& collider);

    /// The colliders whose boxes `region` may touch while it makes `move`. Valid until the next search.
    std::span<Collider* const> Find(const Aabb& region, const glm::dvec3& move, const QueryFilter& filter);

private:
    struct Tree;

    void ApplyChanges();

    std::unique_ptr<Tree> tree_;
    std::vector<Handle<Collider>> changed_;
    std::vector<Collider*> found_;
};

}  // namespace lumora::engine
