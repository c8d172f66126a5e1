#pragma once

#include <string>
#include <vector>

#include "core/Math.h"
#include "engine/scene/Handle.h"

namespace lumora::engine {
class MeshRenderer;
class Node;
}  // namespace lumora::engine

namespace lumora::test {

class TestGame;

/// Looks at the camera as a player would see it, by what is drawn rather than by colliders: a surface that cuts the
/// near plane or stands between the eye and what it looks at, or a closed part that holds the eye.
class EyeSight {
public:
    explicit EyeSight(TestGame& play) : play_(play) {}

    /// Notes where every drawn part stands. Parts that move later are looked at where they stood then, but for the
    /// van's, which are always looked at where they are.
    void Survey();

    /// The names of the drawn parts in the way, none of them under `ignored`; empty when the view is clean. Only the
    /// soft kinds, which the owner and the van pass through, are left out.
    std::string Faults(Vec3 target, const std::vector<const engine::Node*>& ignored) const;
    /// The same for the van's drawn parts alone, its doors as they stand.
    std::string VanFaults(Vec3 target) const;

    /// The same by colliders: those that the near plane's reach around the eye overlaps or that a ray from `target`
    /// to the eye meets.
    std::string SolidFaults(Vec3 target, const std::vector<const engine::Node*>& ignored) const;

    /// Whether the eye, with the reach of its near plane, is in the van's box.
    bool InVan() const;

private:
    struct Triangle {
        Vec3 a, b, c;
        Bounds bounds;
    };
    struct Part {
        engine::Handle<engine::MeshRenderer> renderer;
        Bounds world;
        std::vector<Triangle> triangles;  // in world space, once first needed
        bool measured = false;
    };

    /// What a part must reach into to be in the way: the eye, the target and the near plane round both.
    Bounds Reach(Vec3 eye, Vec3 target) const;
    std::string FaultsOf(const engine::MeshRenderer& renderer, const std::vector<Triangle>& triangles, Vec3 eye,
                         Vec3 target, const Bounds& reach) const;

    TestGame& play_;
    mutable std::vector<Part> parts_;
};

}  // namespace lumora::test
