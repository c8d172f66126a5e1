#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Convex.h"
#include "engine/physics/Query.h"
#include "engine/scene/Component.h"

struct btDbvtNode;

namespace lumora::engine {

/// A shape that queries find and character controllers stop at, for as long as the component runs. Its measures are
/// in its node's space and follow the node's pose and scale at once.
class Collider : public Component {
public:
    /// A trigger stops nothing, and only queries that ask for triggers find it.
    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger) { trigger_ = trigger; }

    Bounds WorldBounds() const;
    /// Whether it sits on that node or below it; false for no node.
    bool IsUnder(const NodeRef& node) const { return node && Owner().IsUnder(*node); }

    /// Casts a ray at this collider alone; nothing while it does not run.
    std::optional<Hit> Raycast(const Ray& ray, float maxDistance);

protected:
    /// To be called after any change of shape.
    void Reshaped();

    void OnEnable() override { Reshaped(); }
    void OnDisable() override;
    void OnMoved() override { Reshaped(); }

private:
    friend class Broadphase;
    friend class Physics;

    virtual Aabb Extent() const = 0;
    /// Appends the convex pieces that may reach into `region`.
    virtual void CollectSolids(const Aabb& region, std::vector<Convex>& solids) const = 0;
    virtual std::optional<Contact> Trace(const glm::dvec3& origin, const glm::dvec3& direction,
                                         double length) const = 0;

    btDbvtNode* leaf_ = nullptr;  // its entry in the broadphase
    bool queued_ = false;         // the entry is out of date
    bool trigger_ = false;
};

/// A collider of one piece. A ray that starts inside it does not hit it.
class ConvexCollider : public Collider {
public:
    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center);
    Vec3 WorldCenter() const { return Owner().ToWorldPoint(center_); }

    /// The shape as it stands in the world.
    virtual Convex Solid() const = 0;

protected:
    explicit ConvexCollider(Vec3 center) : center_(center) {}

private:
    Aabb Extent() const final { return Solid().Bounds(); }
    void CollectSolids(const Aabb&, std::vector<Convex>& solids) const final { solids.push_back(Solid()); }
    std::optional<Contact> Trace(const glm::dvec3& origin, const glm::dvec3& direction, double length) const final;

    Vec3 center_;
};

class BoxCollider final : public ConvexCollider {
public:
    explicit BoxCollider(Vec3 center = Vec3(0), Vec3 size = Vec3(1)) : ConvexCollider(center), size_(size) {}

    Vec3 Size() const { return size_; }
    void SetSize(Vec3 size);

    Convex Solid() const override;

private:
    Vec3 size_;
};

/// Its radius grows with the largest of its node's three scales.
class SphereCollider final : public ConvexCollider {
public:
    explicit SphereCollider(Vec3 center = Vec3(0), float radius = 0.5f) : ConvexCollider(center), radius_(radius) {}

    float Radius() const { return radius_; }

    Convex Solid() const override;

private:
    float radius_;
};

/// Stands along its node's y axis. The height includes both caps; below two radii it makes a sphere.
class CapsuleCollider : public ConvexCollider {
public:
    explicit CapsuleCollider(Vec3 center = Vec3(0), float radius = 0.5f, float height = 2)
        : ConvexCollider(center), radius_(radius), height_(height) {}

    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);

    Convex Solid() const final;

private:
    float radius_;
    float height_;
};

}  // namespace lumora::engine
